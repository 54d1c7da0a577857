#pragma once
#include <QLocale>
#include <QString>
#include <QStringList>
#include <array>
#include <string_view>

namespace nv::l10n {

// The interface languages in the order the language panel lists them. Each
// code names a translation catalogue ":/i18n/app_<code>.qm"; Brazilian
// Portuguese is layered over European Portuguese.
inline constexpr std::array<std::string_view, 25> kLanguageCodes = {
    "ar", "fr", "pt_BR", "es", "th", "tr", "el", "sk", "da", "en", "it", "sr", "hi",
    "de", "he", "pl", "pt", "sq", "bg", "uk", "nl", "id", "ru", "sv", "zh",
};

QStringList languageCodes();

// The code of the table that `code` names, compared without regard to case
// ("PT_br" -> "pt_BR"); empty when it names none.
QString canonicalLanguageCode(const QString& code);

// The language of a system locale name such as "de_DE.UTF-8", "iw_IL" or
// "pt-BR": retired codes are replaced by their current ones ("iw" -> "he",
// "in" -> "id"), the region is ignored (a Brazilian locale gives "pt"), and a
// language outside the
// table (or an unreadable name, "C", "POSIX") gives "en". Lower case, the way
// the choice is stored.
QString languageForSystemLocale(const QString& localeName);

// The language the interface shows: the user's choice of this run when there
// is one, else the code chosen at start. Codes that name no language of the
// table (written by something else) show English.
QString interfaceLanguage(const QString& selectedCode, const QString& initialCode);

// The locale handed to Qt for a language code: "pt_br" is Portuguese (Brazil),
// "pt" Portuguese (Portugal), any other code just its language.
QLocale localeForLanguage(const QString& code);

// Catalogue base names to install for a language, base first: English always
// sits underneath, so an id missing from a catalogue never shows raw.
QStringList catalogsForLanguage(const QString& code);

// Arabic and Hebrew lay the screens out from right to left.
bool isRightToLeft(const QString& code);

}  // namespace nv::l10n
