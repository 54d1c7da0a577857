/*
 * Stateless helpers for the controls: checks on names, addresses and lists, and lookups from ids
 * to text ids and picture addresses.
 */
#include "ui_util.h"
#include "shared/utils/adult_text.h"
#include <QSet>

namespace nv {

// Only the end of the whole text counts: "logo.SVG" matches, "logo.svg?v=2" does not.
bool UiUtil::isSvgFile(const QString& name) { return name.toLower().endsWith(QLatin1String(".svg")); }

bool UiUtil::isValidURL(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    // isValid() alone is not enough, since "logo.png" parses as a valid relative address.
    return url.isValid() && !url.scheme().isEmpty() && !url.host().isEmpty();
}

QStringList UiUtil::contentOrderTextIds()
{
    // order_by_added is 0 and sort_z_a is 4; an entry inserted between them shifts the later
    // indexes.
    return {QStringLiteral("order_by_added"), QStringLiteral("order_by_number"), QStringLiteral("order_by_rating"),
            QStringLiteral("sort_a_z"), QStringLiteral("sort_z_a")};
}

bool UiUtil::isEqualLists(const QStringList& a, const QStringList& b)
{
    // As sets, a, a, b and b, a are equal.
    return QSet<QString>(a.begin(), a.end()) == QSet<QString>(b.begin(), b.end());
}

bool UiUtil::isAdult(const QString& text) { return isAdultText(text); }

QString UiUtil::categoryTextId(const QString& categoryId)
{
    if (categoryId == QLatin1String("all"))
        return QStringLiteral("all");
    if (categoryId == QLatin1String("recent"))
        return QStringLiteral("recently_viewed");
    if (categoryId == QLatin1String("continue-watching"))
        return QStringLiteral("resume_to_watch");
    if (categoryId == QLatin1String("favorites"))
        return QStringLiteral("favorite");
    // An ordinary category has no text id.
    return {};
}

QUrl UiUtil::asset(const QString& name)
{
    return QUrl(QStringLiteral("qrc:/Nuvarro/assets/images/") + name);
}

}  // namespace nv
