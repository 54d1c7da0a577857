// Which language the interface shows: first start, the user's choice, the
// locale handed to Qt.
#include "blocs/localization/localization_bloc.h"
#include "blocs/localization/start_language.h"
#include "repositories/storage/storage_repository.h"
#include "shared/config/app_values.h"
#include "shared/utils/languages.h"
#include <QCoroTask>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace nv;

namespace {

// A real core store in a fresh folder.
class CoreStore : public ::testing::Test {
protected:
    // The storage path is a global value, so it is set before the repository is created and
    // opened. Opening is a coroutine; waitFor blocks until it is done, and the tests can use the
    // store directly.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        appValues().storagePath = m_dir.path();
        m_storage = std::make_unique<StorageRepository>();
        ASSERT_TRUE(QCoro::waitFor(m_storage->initCoreStorage()));
    }
    // Flushes and closes the store while its folder still exists; the folder goes when the fixture
    // is destroyed.
    void TearDown() override
    {
        m_storage->flush();
        m_storage.reset();
    }
    StorageRepository& storage() { return *m_storage; }

private:
    // Declared before the repository, because members are destroyed in reverse order and the
    // folder has to outlast the store.
    QTemporaryDir m_dir;
    std::unique_ptr<StorageRepository> m_storage;
};

// What follows the language is dropped: region, script, encoding and modifier, with "_" or "-" as
// separator, and case does not matter. "de_AT@euro" gives "de" and "AR_eg" gives "ar". The old
// codes iw and in become he and id. Unsupported languages, "C", "POSIX" and an empty name give
// English.
TEST(SystemLocale, GivesTheLanguageOfTheFirstStart)
{
    struct Case { const char* locale; const char* code; };
    const Case cases[] = {
        {"de_DE", "de"},           {"de_DE.UTF-8", "de"},   {"de_AT@euro", "de"},
        {"ja_JP", "en"},           {"ja_JP.UTF-8", "en"},   {"iw_IL", "he"},
        {"he_IL", "he"},           {"in_ID", "id"},         {"in", "id"},
        {"pt_BR", "pt"},           {"pt-BR", "pt"},      {"pt_PT", "pt"},
        {"pt", "pt"},              {"pt_AO", "pt"},         {"zh_CN", "zh"},
        {"zh_Hant_TW", "zh"},      {"sr_RS@latin", "sr"},   {"en_US", "en"},
        {"AR_eg", "ar"},           {"C", "en"},             {"POSIX", "en"},
        {"", "en"},                {"_", "en"},             {"nb_NO", "en"},
        {"pt_BR.UTF-8", "pt"},     {"es_MX", "es"},         {"fr_CA", "fr"},
        {"zh_TW", "zh"},           {"en_GB", "en"},         {"sr_ME", "sr"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(l10n::languageForSystemLocale(QString::fromLatin1(c.locale)).toStdString(), c.code) << c.locale;
}

// The two calls pass different locales on purpose: only a stored "de" can explain the second
// result.
TEST_F(CoreStore, FirstStartStoresTheSystemLanguageAndLaterStartsKeepIt)
{
    EXPECT_EQ(determineStartLanguage(storage(), QStringLiteral("de_DE")), u"de");
    EXPECT_EQ(storage().getCoreData(QStringLiteral("language-code")), u"de");
    // The system changed meanwhile: the stored choice wins.
    EXPECT_EQ(determineStartLanguage(storage(), QStringLiteral("fr_FR")), u"de");
}

TEST_F(CoreStore, RegionalSystemLocalesStoreTheirLanguageOnly)
{
    // A Brazilian system is a Portuguese one: the first start stores "pt",
    // which the language panel shows as Portuguese, not Brazilian.
    EXPECT_EQ(determineStartLanguage(storage(), QStringLiteral("pt_BR.UTF-8")), u"pt");
    EXPECT_EQ(storage().getCoreData(QStringLiteral("language-code")), u"pt");
}

// The fallback is stored like a real match, so later starts read "en" instead of looking at the
// system again.
TEST_F(CoreStore, UnsupportedSystemLanguageStartsInEnglish)
{
    EXPECT_EQ(determineStartLanguage(storage(), QStringLiteral("ja_JP")), u"en");
    EXPECT_EQ(storage().getCoreData(QStringLiteral("language-code")), u"en");
}

// Storing "iw" would leave a code that the rest of the program does not list, so the mapping
// happens before the write.
TEST_F(CoreStore, RetiredSystemCodesAreStoredInTheirCurrentForm)
{
    EXPECT_EQ(determineStartLanguage(storage(), QStringLiteral("iw_IL")), u"he");
    EXPECT_EQ(storage().getCoreData(QStringLiteral("language-code")), u"he");
}

// A code selected in this run beats the start code, and an empty selection means none was made. An
// unknown selection leads to English, not back to the start code: "klingon" over "de" shows "en".
// Results are in lower case.
TEST(InterfaceLanguage, ChoiceOfThisRunWinsOverTheStartCode)
{
    struct Case { const char* selected; const char* initial; const char* shown; };
    const Case cases[] = {
        {"", "de", "de"},      {"fr", "de", "fr"},    {"", "pt_br", "pt_br"}, {"", "pt_BR", "pt_br"},
        {"", "pt", "pt"},      {"PT_BR", "en", "pt_br"}, {"", "xx", "en"},    {"", "", "en"},
        {"klingon", "de", "en"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(l10n::interfaceLanguage(QString::fromLatin1(c.selected), QString::fromLatin1(c.initial)).toStdString(),
                  c.shown)
            << c.selected << " / " << c.initial;
}

TEST(InterfaceLanguage, LocaleHandedToQt)
{
    EXPECT_EQ(l10n::localeForLanguage(QStringLiteral("pt_br")), QLocale(QLocale::Portuguese, QLocale::Brazil));
    // The region matters here, as Qt by itself takes plain Portuguese to mean Brazil.
    EXPECT_EQ(l10n::localeForLanguage(QStringLiteral("pt")), QLocale(QLocale::Portuguese, QLocale::Portugal));
    // The remaining codes are compared by language alone, which leaves the region to Qt.
    EXPECT_EQ(l10n::localeForLanguage(QStringLiteral("de")).language(), QLocale::German);
    EXPECT_EQ(l10n::localeForLanguage(QStringLiteral("he")).language(), QLocale::Hebrew);
    EXPECT_EQ(l10n::localeForLanguage(QStringLiteral("zh")).language(), QLocale::Chinese);
    EXPECT_EQ(l10n::localeForLanguage(QStringLiteral("SR")).language(), QLocale::Serbian);
}

// Order is significant: English comes first as the base and each later catalogue overrides the
// ones before it. Brazilian Portuguese therefore needs three layers, and an unknown code is left
// with the base alone.
TEST(InterfaceLanguage, CataloguesAreLayeredOverEnglish)
{
    EXPECT_EQ(l10n::catalogsForLanguage(QStringLiteral("en")), QStringList{u"app_en"_qs});
    // The extra parentheses keep the commas of the list from being read as separate macro
    // arguments.
    EXPECT_EQ(l10n::catalogsForLanguage(QStringLiteral("de")), (QStringList{u"app_en"_qs, u"app_de"_qs}));
    EXPECT_EQ(l10n::catalogsForLanguage(QStringLiteral("pt")), (QStringList{u"app_en"_qs, u"app_pt"_qs}));
    EXPECT_EQ(l10n::catalogsForLanguage(QStringLiteral("pt_br")),
              (QStringList{u"app_en"_qs, u"app_pt"_qs, u"app_pt_BR"_qs}));
    EXPECT_EQ(l10n::catalogsForLanguage(QStringLiteral("xx")), QStringList{u"app_en"_qs});
}

// Goes through the whole list of codes, so a new right-to-left language makes this fail until it
// is added here.
TEST(InterfaceLanguage, OnlyArabicAndHebrewRunRightToLeft)
{
    for (const QString& code : l10n::languageCodes()) {
        const bool rtl = code == u"ar" || code == u"he";
        EXPECT_EQ(l10n::isRightToLeft(code), rtl) << code.toStdString();
    }
}

TEST_F(CoreStore, SelectingPassesSelectThenSelectedAndStoresLowerCase)
{
    LocalizationBloc bloc(storage());
    EXPECT_EQ(bloc.state(), LocalizationState{});
    // Created after the bloc and before the first choice, so it records just the changes that
    // selecting causes.
    QSignalSpy spy(&bloc, &LocalizationBloc::stateChanged);

    bloc.selectLanguage(QStringLiteral("pt_BR"));
    // Stops here if a signal is missing, since the lines below index into the recorded ones.
    ASSERT_EQ(spy.count(), 2);
    const auto select = spy[0][0].value<LocalizationState>();
    const auto selected = spy[1][0].value<LocalizationState>();
    EXPECT_EQ(select.status, LocalizationProcessStatus::SELECT);
    // The first step still carries the previous code, here none; the new one arrives with the
    // second step.
    EXPECT_EQ(select.selectedCode, QString());
    EXPECT_EQ(selected.status, LocalizationProcessStatus::SELECTED);
    EXPECT_EQ(selected.selectedCode, u"pt_br");
    EXPECT_EQ(storage().getCoreData(QStringLiteral("language-code")), u"pt_br");
    // The next start reads the stored choice.
    EXPECT_EQ(determineStartLanguage(storage(), QStringLiteral("de_DE")), u"pt_br");

    // Choosing the shown language again still goes through both steps.
    spy.clear();
    // The spelling differs from the stored one, which shows that both become "pt_br". This time
    // the first step already carries that code, because it was selected before.
    bloc.selectLanguage(QStringLiteral("PT_BR"));
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy[0][0].value<LocalizationState>(),
              (LocalizationState{LocalizationProcessStatus::SELECT, QStringLiteral("pt_br")}));
    EXPECT_EQ(bloc.state(), (LocalizationState{LocalizationProcessStatus::SELECTED, QStringLiteral("pt_br")}));
}

// copyWith replaces what it is given and keeps the rest: nullopt leaves the status alone, and a
// call without arguments yields an equal value. The original stays as it was.
TEST(LocalizationStateValue, EqualityAndCopyWith)
{
    const LocalizationState a;
    const auto b = a.copyWith(LocalizationProcessStatus::SELECTED, QStringLiteral("de"));
    EXPECT_NE(a, b);
    EXPECT_EQ(b.copyWith(), b);
    EXPECT_EQ(b.copyWith(std::nullopt, QStringLiteral("fr")).status, LocalizationProcessStatus::SELECTED);
    EXPECT_EQ(a.selectedCode, QString());
}

}  // namespace
