// Changing the language at run time changes every text at once.
#include "app/translator.h"
#include "blocs/localization/localization_bloc.h"
#include "repositories/storage/storage_repository.h"
#include "shared/config/app_values.h"
#include <QCoroTask>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace nv;

namespace {

// qtTrId returns the id itself when no installed catalogue defines it, so a raw id in a result
// means the lookup failed.
QString tr(const char* id)
{
    return qtTrId(id);
}

class Switching : public ::testing::Test {
protected:
    // The translator is one object for the whole process, so the language is put back to English;
    // otherwise the next test would start in the one left here.
    void TearDown() override { Translator::instance()->setLanguage(QStringLiteral("en")); }
    Translator& translator() { return *Translator::instance(); }
};

// Switches between languages without a reset in between, so a text left over from the previous one
// would show up.
TEST_F(Switching, QtTrIdFollowsTheLanguage)
{
    struct Case { const char* code; const char* addPlaylist; const char* exit; };
    const Case cases[] = {
        {"de", "Playlist hinzufügen", "BEENDEN"},
        {"fr", "Ajouter une playlist", "QUITTER"},
        {"en", "Add Playlist", "EXIT"},
        {"ru", "Добавить плейлист", "ВЫХОД"},
        {"zh", "添加播放列表", "退出"},
        {"ar", "إضافة قائمة تشغيل", "خروج"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(translator().setLanguage(QString::fromLatin1(c.code)));
        EXPECT_EQ(tr("add_playlist"), QString::fromUtf8(c.addPlaylist)) << c.code;
        EXPECT_EQ(tr("exit"), QString::fromUtf8(c.exit)) << c.code;
        EXPECT_EQ(translator().languageCode(), QString::fromLatin1(c.code));
    }
}

TEST_F(Switching, BrazilianPortugueseFallsBackToPortugal)
{
    ASSERT_TRUE(translator().setLanguage(QStringLiteral("pt")));
    EXPECT_EQ(tr("search"), u"Pesquisar");
    EXPECT_EQ(tr("settings"), u"Definições");
    // Kept from the European catalogue for comparison after the switch, where this id has to fall
    // through to the same text.
    const QString portugalHome = tr("home");

    ASSERT_TRUE(translator().setLanguage(QStringLiteral("pt_br")));
    EXPECT_EQ(translator().languageCode(), u"pt_br");
    EXPECT_EQ(translator().locale(), QLocale(QLocale::Portuguese, QLocale::Brazil));
    EXPECT_EQ(tr("search"), u"Buscar");
    EXPECT_EQ(tr("settings"), u"Configurações");
    // Not defined by the Brazilian set: the Portugal text, not English.
    EXPECT_EQ(tr("home"), portugalHome);
    EXPECT_EQ(tr("home"), u"Início");
    // Kept English in every language.
    EXPECT_EQ(tr("watch_now"), u"Watch Now");
}

// Starts from German so that leftover German texts would be noticed. An unknown code returns false
// but still changes the language, to English.
TEST_F(Switching, UnknownLanguageShowsEnglishNeverRawIds)
{
    ASSERT_TRUE(translator().setLanguage(QStringLiteral("de")));
    EXPECT_FALSE(translator().setLanguage(QStringLiteral("xx")));
    EXPECT_EQ(translator().languageCode(), u"en");
    EXPECT_EQ(tr("home"), u"Home");
    // The id is spelled as in the catalogues; correcting it in one place alone would break the
    // lookup.
    EXPECT_EQ(tr("resume_plyaback_from_ast_position"), u"Resume playback from last position?");
}

// The signal is expected once for each change, three in all, even from Hebrew to Arabic where the
// direction stays the same.
TEST_F(Switching, RightToLeftFollowsTheLanguage)
{
    QSignalSpy changed(&translator(), &Translator::languageChanged);
    translator().setLanguage(QStringLiteral("he"));
    EXPECT_TRUE(translator().isRightToLeft());
    EXPECT_EQ(translator().layoutDirection(), Qt::RightToLeft);
    // A default-constructed QLocale is the application's default, so switching must set that as
    // well.
    EXPECT_EQ(QLocale().language(), QLocale::Hebrew);
    translator().setLanguage(QStringLiteral("ar"));
    EXPECT_TRUE(translator().isRightToLeft());
    translator().setLanguage(QStringLiteral("de"));
    EXPECT_FALSE(translator().isRightToLeft());
    EXPECT_EQ(translator().layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(changed.count(), 3);
}

TEST_F(Switching, QmlBindingsAreRetranslatedAtOnce)
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    // A qsTrId binding has no property to watch, so it updates only when its engine is told to
    // retranslate; the translator therefore has to know the engine.
    translator().attachEngine(&engine);
    translator().setLanguage(QStringLiteral("en"));
    QQmlComponent component(&engine);
    component.setData(R"(import QtQml
import Nuvarro
QtObject {
    property string title: qsTrId("settings")
    property string rtl: Translator.rightToLeft ? "rtl" : "ltr"
})",
                      QUrl(QStringLiteral("qrc:/Nuvarro/L10nProbe.qml")));
    std::unique_ptr<QObject> probe(component.create());
    ASSERT_TRUE(probe) << component.errorString().toStdString();
    EXPECT_EQ(probe->property("title").toString(), u"Settings");

    // The object is not created again: its existing bindings must change within the call, as no
    // event loop runs before the checks.
    translator().setLanguage(QStringLiteral("it"));
    EXPECT_EQ(probe->property("title").toString(), u"Impostazioni");
    translator().setLanguage(QStringLiteral("he"));
    EXPECT_EQ(probe->property("title").toString(), u"הגדרות");
    EXPECT_EQ(probe->property("rtl").toString(), u"rtl");
}

TEST_F(Switching, InterfaceFollowsTheBloc)
{
    QTemporaryDir dir;
    // Has to be set before the store is opened, which reads its location from these global values.
    appValues().storagePath = dir.path();
    StorageRepository storage;
    ASSERT_TRUE(QCoro::waitFor(storage.initCoreStorage()));
    LocalizationBloc bloc(storage);

    translator().setStartLanguage(QStringLiteral("de"));
    // The bloc has no selection yet, so following it leaves the start language on show.
    translator().follow(bloc);
    EXPECT_EQ(translator().languageCode(), u"de");
    EXPECT_EQ(tr("home"), u"Startseite");

    // The choice reaches the translator through the bloc within this call, and in lower case.
    bloc.selectLanguage(QStringLiteral("SV"));
    EXPECT_EQ(translator().languageCode(), u"sv");
    EXPECT_EQ(tr("home"), u"Hem");
    // Written out while the temporary folder still exists.
    storage.flush();
}

}  // namespace
