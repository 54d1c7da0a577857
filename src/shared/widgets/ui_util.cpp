#include "ui_util.h"
#include <QSet>

namespace nv {

bool UiUtil::isSvgFile(const QString& name) { return name.toLower().endsWith(QLatin1String(".svg")); }

bool UiUtil::isValidURL(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && !url.scheme().isEmpty() && !url.host().isEmpty();
}

bool UiUtil::isEqualLists(const QStringList& a, const QStringList& b)
{
    return QSet<QString>(a.begin(), a.end()) == QSet<QString>(b.begin(), b.end());
}

QUrl UiUtil::asset(const QString& name)
{
    return QUrl(QStringLiteral("qrc:/Nuvarro/assets/images/") + name);
}

}  // namespace nv
