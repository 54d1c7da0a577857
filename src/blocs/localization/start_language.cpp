/*
 * Settles the interface language at startup: the overload without a locale name passes the
 * system's to the other, which consults the settings before the locale.
 */
#include "blocs/localization/start_language.h"
#include "blocs/localization/localization_bloc.h"
#include "repositories/settings/settings_repository.h"
#include "repositories/storage/storage_repository.h"
#include "shared/utils/languages.h"
#include <QLocale>

namespace nv {

QString determineStartLanguage(StorageRepository& storage, const QString& systemLocaleName)
{
    SettingsRepository settings(storage);
    const QString stored = settings.languageCode();
    // An empty code counts as none stored.
    if (!stored.isEmpty())
        return stored;
    const QString code = l10n::languageForSystemLocale(systemLocaleName);
    // LocalizationBloc writes the same setting, so a detected language later looks just like a
    // picked one.
    settings.setLanguageCode(code);
    return code;
}

QString determineStartLanguage(StorageRepository& storage)
{
    // Qt already maps retired codes of the environment ("iw_IL" -> "he_IL").
    return determineStartLanguage(storage, QLocale::system().name());
}

}  // namespace nv
