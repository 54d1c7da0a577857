/*
 * Settles the interface language once and remembers it: the one-argument overload supplies the
 * system locale name, and the other looks in storage before it turns to that name.
 */
#include "blocs/localization/start_language.h"
#include "blocs/localization/localization_bloc.h"
#include "repositories/storage/storage_repository.h"
#include "shared/utils/languages.h"
#include <QLocale>

namespace nv {

QString determineStartLanguage(StorageRepository& storage, const QString& systemLocaleName)
{
    const QString stored = storage.getCoreData(LocalizationBloc::kLanguageCodeKey);
    if (!stored.isEmpty())
        return stored;
    const QString code = l10n::languageForSystemLocale(systemLocaleName);
    // Stored although it was only derived, so a later call finds it and skips the locale.
    storage.saveCoreData(LocalizationBloc::kLanguageCodeKey, code);
    return code;
}

QString determineStartLanguage(StorageRepository& storage)
{
    // Qt already maps retired codes of the environment ("iw_IL" -> "he_IL").
    return determineStartLanguage(storage, QLocale::system().name());
}

}  // namespace nv
