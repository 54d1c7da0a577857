#pragma once
#include <QString>

namespace nv {

class StorageRepository;

// The interface language of this start: the stored "language-code" when there
// is one; otherwise the system locale's language (see
// l10n::languageForSystemLocale), which is then stored so later starts keep it
// even if the system changes.
QString determineStartLanguage(StorageRepository& storage, const QString& systemLocaleName);

// The same, reading the system locale from the environment.
QString determineStartLanguage(StorageRepository& storage);

}  // namespace nv
