#pragma once
#include <QLatin1StringView>
#include <QStringView>

namespace nv {

// Adult content sits behind the PIN: the text contains "adult", "xxx" or
// "porn" in any case, also inside a longer word. The one rule for titles,
// category names and search results alike.
inline bool isAdultText(QStringView text)
{
    static constexpr QLatin1StringView words[] = {QLatin1StringView("adult"), QLatin1StringView("xxx"),
                                                  QLatin1StringView("porn")};
    for (const QLatin1StringView w : words) {
        if (text.contains(w, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

}  // namespace nv
