/*
 * Formats the current time as clock text in the default locale, using the pattern that the stored
 * setting selects.
 */
#include "time_format.h"
#include "repositories/storage/storage_repository.h"
#include "shared/config/service_registry.h"
#include <QDateTime>
#include <QLocale>

namespace nv {

QString TimeFormat::pattern(const QString& setting, bool withDate)
{
    // Only the exact text "24-hour" selects that form; anything else, including the empty setting
    // left when no storage is registered, gives 12-hour.
    const bool h24 = setting == QLatin1String("24-hour");
    const QString time = h24 ? QStringLiteral("HH:mm") : QStringLiteral("hh:mm AP");
    return withDate ? QStringLiteral("MMM dd . ") + time : time;
}

QString TimeFormat::now(int tick)
{
    Q_UNUSED(tick);
    QString setting;
    if (ServiceRegistry::instance().isRegistered<StorageRepository>())
        setting = service<StorageRepository>().getCoreData(QStringLiteral("time-format"));
    return QLocale().toString(QDateTime::currentDateTime(), pattern(setting, false));
}

}  // namespace nv
