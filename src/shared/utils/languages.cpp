/*
 * Maps language codes between the system's locale names, the stored choice, the table's spelling,
 * Qt locales and catalogue names. canonicalLanguageCode() is the gate that the system locale, the
 * interface language and the catalogue list pass through, and what it does not find becomes
 * English. The table spells one code with capitals ("pt_BR") while interfaceLanguage() returns
 * lower case, so codes must be compared without regard to case.
 */
#include "shared/utils/languages.h"

namespace nv::l10n {

namespace {

const QString kEnglish = QStringLiteral("en");

// Language codes retired by ISO 639 that systems still report.
QString replaceRetiredLanguage(const QString& language)
{
    if (language == u"iw")
        return QStringLiteral("he");
    if (language == u"in")
        return QStringLiteral("id");
    if (language == u"ji")
        return QStringLiteral("yi");
    return language;
}

}  // namespace

QStringList languageCodes()
{
    QStringList codes;
    codes.reserve(int(kLanguageCodes.size()));
    for (std::string_view c : kLanguageCodes)
        codes.append(QString::fromLatin1(c.data(), qsizetype(c.size())));
    return codes;
}

QString canonicalLanguageCode(const QString& code)
{
    const QString wanted = code.trimmed();
    for (std::string_view c : kLanguageCodes) {
        const QString candidate = QString::fromLatin1(c.data(), qsizetype(c.size()));
        if (candidate.compare(wanted, Qt::CaseInsensitive) == 0)
            return candidate;
    }
    return {};
}

QString languageForSystemLocale(const QString& localeName)
{
    // "ll[_-]RR[.encoding][@modifier]"
    QString name = localeName.trimmed();
    // Encoding and modifier go first, then both separators become one: "iw_IL.UTF-8" gives
    // "iw_IL", the parts "iw" and "IL", and finally "he".
    name = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    const QStringList parts = name.split(QLatin1Char('_'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return kEnglish;
    // Only the language counts, not the region: a Brazilian system ("pt_BR")
    // starts in "pt" like any other Portuguese one. Brazilian Portuguese is
    // the user's choice in the language panel.
    const QString language = replaceRetiredLanguage(parts.first().toLower());
    // A replaced code must still be in the table: "ji" becomes "yi", which is not listed, so it
    // ends as English.
    if (!canonicalLanguageCode(language).isEmpty())
        return language;
    return kEnglish;
}

QString interfaceLanguage(const QString& selectedCode, const QString& initialCode)
{
    // The initial code counts only when the choice is empty. An unknown choice does not fall back
    // to it: "xx" with initial "de" gives "en".
    const QString code = selectedCode.isEmpty() ? initialCode : selectedCode;
    const QString canonical = canonicalLanguageCode(code);
    return canonical.isEmpty() ? kEnglish : canonical.toLower();
}

QLocale localeForLanguage(const QString& code)
{
    const QString lower = code.toLower();
    if (lower == u"pt_br")
        return QLocale(QLocale::Portuguese, QLocale::Brazil);
    if (lower == u"pt")
        return QLocale(QLocale::Portuguese, QLocale::Portugal);
    return QLocale(lower);
}

QStringList catalogsForLanguage(const QString& code)
{
    // Restores the table's spelling, because catalogue names are built from it: "pt_br" gives
    // app_en, app_pt, app_pt_BR. Qt searches the translator installed last first, so this order
    // lets the most specific text win.
    const QString canonical = canonicalLanguageCode(code);
    QStringList catalogs{QStringLiteral("app_en")};
    if (canonical.isEmpty() || canonical == kEnglish)
        return catalogs;
    if (canonical == u"pt_BR")
        catalogs.append(QStringLiteral("app_pt"));
    catalogs.append(QStringLiteral("app_") + canonical);
    return catalogs;
}

bool isRightToLeft(const QString& code)
{
    const QString lower = code.toLower();
    return lower == u"ar" || lower == u"he";
}

}  // namespace nv::l10n
