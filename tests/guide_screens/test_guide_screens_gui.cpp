// The guide's screens in the real application, in a real window under X,
// against the bundled server: the provider account's whole guide imported at
// the catalogue load, then, with the keyboard alone, the guide sources panel
// and the guide offset of the settings, a programme found by the search and
// opened on the live screen, and that channel's guide channel chosen by hand.
// Screens visited are saved as screenshots/<step>-<lang>.png in the build
// folder.
#include "blocs/content/content_bloc.h"
#include "channels/channels_controller.h"
#include "guide/guide_service.h"
#include "guide_sources/guide_channel_chooser.h"
#include "guide_sources/guide_sources_controller.h"
#include "main/app_main.h"
#include "qt_window_shell.h"
#include "repositories/settings/settings_repository.h"
#include "repositories/util/util_repository.h"
#include "search/search_controller.h"
#include "settings/choice_panel_model.h"
#include "settings/setting_controller.h"
#include "shared/config/service_registry.h"
#include "shared/widgets/dialogs.h"
#include "support/local_server.h"
#include "support/window_capture.h"
#include "views/app/app_context.h"
#include "views/app/app_controller.h"
#include <algorithm>
#include <QDateTime>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace nv;

class TestGuideScreensGui : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<test::LocalServer> m_server;
    std::unique_ptr<QtWindowShell> m_shell;
    QTemporaryDir m_home;

    AppContext* context() const { return AppContext::of(qmlEngine()); }
    AppController* app() const { return context()->app(); }
    QQuickWindow* window() const { return nv::test::appWindow(qmlEngine()); }
    guide::GuideService* guide() const { return context()->services().guide; }

    QList<QObject*> all() const
    {
        QSet<QObject*> seen;
        QList<QObject*> out;
        nv::test::collectObjects(window(), seen, out);
        return out;
    }

    template <class T>
    T* findType() const
    {
        for (QObject* o : all())
            if (auto* t = qobject_cast<T*>(o))
                return t;
        return nullptr;
    }

    QQuickItem* visibleItem(const QString& name) const
    {
        for (QObject* o : all())
            if (auto* i = qobject_cast<QQuickItem*>(o);
                i && o->objectName() == name && i->isVisible() && i->opacity() > 0.99)
                return i;
        return nullptr;
    }

    // Whether the item and all that hold it are drawn fully (a dialog's
    // frame fades in).
    static bool opaque(const QQuickItem* item)
    {
        for (; item; item = item->parentItem())
            if (!item->isVisible() || item->opacity() < 0.99)
                return false;
        return true;
    }

    // Shoots once `name` is drawn fully.
    void shootWhenShown(const QString& step, const QString& name)
    {
        QTRY_VERIFY(opaque(visibleItem(name)));
        shoot(step);
    }

    void shoot(const QString& step)
    {
        const QString path = QStringLiteral(NV_SCREENSHOT_DIR "/%1-%2.png").arg(step, app()->languageCode());
        QVERIFY2(test::captureWindow(window(), path), qPrintable(path));
    }

    void clickNamed(const QString& name)
    {
        QQuickItem* item = nullptr;
        QTRY_VERIFY2_WITH_TIMEOUT((item = visibleItem(name)), qPrintable(name), 10000);
        nv::test::clickAtRest(item);
    }

    void key(Qt::Key k) { QTest::keyClick(window(), k); }
    void typeText(const QString& text)
    {
        for (QChar c : text)
            QTest::keyClick(window(), c.toLatin1());
    }

    QQuickItem* currentPage() const
    {
        QQuickItem* slot = visibleItem(QStringLiteral("pageSlot"));
        return slot ? slot->property("currentItem").value<QQuickItem*>() : nullptr;
    }

    void writeEnv()
    {
        QFile env(QCoreApplication::applicationDirPath() + QStringLiteral("/.env"));
        QVERIFY(env.open(QIODevice::WriteOnly | QIODevice::Truncate));
        env.write(QStringLiteral("API_URL=%1\nTMDB_KEY=%2\nAPP_VERSION=1.0.0\nTMDB_API_URL=%3\nTMDB_IMAGE_URL=%4\n")
                      .arg(m_server->apiUrl(), QString::fromLatin1(test::LocalServer::kTmdbKey),
                           m_server->tmdbApiUrl(), m_server->tmdbImageUrl())
                      .toUtf8());
    }

    // Opens a settings entry with the keyboard alone: Down from the first
    // entry, then Enter.
    void openSettingByKeyboard(int entry)
    {
        clickNamed(QStringLiteral("menuEntry_settings"));
        QTRY_VERIFY(currentPage() && currentPage()->objectName() == QLatin1String("settingScreen"));
        auto* screen = currentPage()->findChild<SettingController*>();
        QVERIFY(screen);
        // The pointer rests on the title bar, off the menu and the tiles: the
        // grid scrolls to its last rows, and a tile moving under a resting
        // pointer takes the highlight as a hover would.
        QTest::mouseMove(window(), QPoint(window()->width() / 2, 8));
        screen->setFocusedIndex(0);
        QTRY_VERIFY(visibleItem(QStringLiteral("settingEntry0")) && visibleItem(QStringLiteral("settingEntry0"))->hasActiveFocus());
        for (int i = 0; i < entry; ++i) {
            key(Qt::Key_Down);
            QTRY_COMPARE(screen->focusedIndex(), i + 1);
        }
        QTRY_VERIFY(visibleItem(QStringLiteral("settingEntry%1").arg(entry))->hasActiveFocus());
        key(Qt::Key_Return);
    }

    // Letters the test keyboard has keys for: the titles also carry Cyrillic,
    // Japanese and accented words, which QTest cannot type.
    static bool isTypable(const QString& word)
    {
        return std::all_of(word.begin(), word.end(), [](QChar c) {
            return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
        });
    }

    // A word of a programme on air now on a channel that is not adult.
    QString wordOnAir() const
    {
        const ContentState& s = context()->contentBloc()->state();
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        for (const ChannelPtr& c : s.channels) {
            if (UtilRepository::isAdult(c->name().toString()))
                continue;
            bool adultCategory = false;
            for (const CategoryPtr& cat : s.channelCategories)
                if (cat->id() == c->categoryId() && UtilRepository::isAdult(cat->title().toString()))
                    adultCategory = true;
            if (adultCategory)
                continue;
            if (const auto p = guide()->onAir(c->id().toString(), now))
                for (const QString& w : p->title.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                    if (w.size() >= 4 && isTypable(w))
                        return w.toLower();
        }
        return {};
    }

private slots:
    void initTestCase()
    {
        prepareProcess();
        QVERIFY(m_home.isValid());
        qputenv("XDG_CACHE_HOME", (m_home.path() + QStringLiteral("/cache")).toUtf8());
        qputenv("XDG_DATA_HOME", (m_home.path() + QStringLiteral("/data")).toUtf8());
        qputenv("LANG", "en_US.UTF-8");
        m_server = std::make_unique<test::LocalServer>();
        QVERIFY2(m_server->isRunning(), m_server->log().constData());
        writeEnv();
        m_shell = std::make_unique<QtWindowShell>();
        QCOMPARE(QCoro::waitFor(startApplication(*m_shell)), 0);
        QVERIFY(window());
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        app()->setExitHandler([](int) {});
        QTRY_VERIFY_WITH_TIMEOUT(visibleItem(QStringLiteral("homeScreen")), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(!visibleItem(QStringLiteral("splashScreen")), 10000);
        QTRY_VERIFY(visibleItem(QStringLiteral("screenStack"))
                    && !visibleItem(QStringLiteral("screenStack"))->property("busy").toBool());
        QVERIFY(guide());
        // The provider's whole guide comes with the first catalogue load.
        QTRY_VERIFY_WITH_TIMEOUT(guide()->database().generation() > 0 && !guide()->isImporting(), 120000);
    }

    void cleanupTestCase()
    {
        nv::test::releaseEngine(qmlEngine());
        ServiceRegistry::instance().reset();
        m_shell.reset();
    }

    void cleanup()
    {
        while (Dialogs::instance()->openCount() > 0)
            Dialogs::instance()->closeTop();
    }

    void byKeyboard_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << "en";
        QTest::newRow("ar") << "ar";
    }
    void byKeyboard()
    {
        QFETCH(QString, language);
        app()->setSelectedLanguage(language);
        QTRY_COMPARE(app()->languageCode(), language);

        // --- the guide sources panel
        openSettingByKeyboard(SettingController::GuideSources);
        QTRY_VERIFY(visibleItem(QStringLiteral("guideSourcesPanel")));
        GuideSourcesController* sources = findType<GuideSourcesController>();
        QVERIFY(sources);
        QCOMPARE(sources->count(), 1);  // the provider's xmltv.php
        QCOMPARE(sources->index(0).data(GuideSourcesController::OriginRole).toString(), QStringLiteral("provider"));
        QVERIFY(!sources->index(0).data(GuideSourcesController::AddressRole).toString().contains(QStringLiteral("demo1234")));
        QVERIFY(sources->index(0).data(GuideSourcesController::MatchedRole).toInt() > 0);
        QVERIFY(!visibleItem(QStringLiteral("guideStatus"))->property("text").toString().isEmpty());
        shootWhenShown(QStringLiteral("guide-sources"), QStringLiteral("guideSourcesPanel"));
        key(Qt::Key_Space);  // off
        QTRY_VERIFY(!sources->index(0).data(GuideSourcesController::EnabledRole).toBool());
        key(Qt::Key_Return);  // on again
        QTRY_VERIFY(sources->index(0).data(GuideSourcesController::EnabledRole).toBool());
        // Tab to the field: an address of no use is refused in words.
        key(Qt::Key_Tab);
        QTRY_VERIFY(visibleItem(QStringLiteral("guideSourceAddress"))->findChild<QQuickItem*>(QStringLiteral("inputField"))->hasActiveFocus());
        typeText(QStringLiteral("nothing"));
        key(Qt::Key_Return);
        QTRY_VERIFY(!sources->addError().isEmpty());
        QCOMPARE(sources->count(), 1);
        shootWhenShown(QStringLiteral("guide-sources-refused"), QStringLiteral("guideSourcesPanel"));
        // On to "refresh guide now".
        key(Qt::Key_Tab);
        key(Qt::Key_Tab);
        QSignalSpy imported(guide(), &guide::GuideService::importFinished);
        key(Qt::Key_Return);
        QVERIFY(imported.wait(120000));
        QVERIFY(imported.last().at(0).value<guide::ImportResult>().ok);
        cleanup();

        // --- the guide offset
        openSettingByKeyboard(SettingController::GuideOffset);
        QTRY_VERIFY(visibleItem(QStringLiteral("panelOk")));
        ChoicePanelModel* offsets = findType<ChoicePanelModel>();
        QVERIFY(offsets);
        QCOMPARE(offsets->kind(), int(ChoicePanelModel::GuideOffset));
        QCOMPARE(offsets->rowCount(), 53);
        QTRY_COMPARE(offsets->highlighted(), 24);  // ±00:00, the stored value
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        key(Qt::Key_Return);
        QTRY_COMPARE(offsets->chosenRow(), 27);
        shootWhenShown(QStringLiteral("guide-offset"), QStringLiteral("choiceRows"));
        key(Qt::Key_Tab);
        key(Qt::Key_Return);
        QTRY_COMPARE(context()->settings()->guideOffsetMinutes(), 90);
        QTRY_COMPARE(guide()->globalOffsetSeconds(), qint64(90 * 60));
        context()->settings()->setGuideOffsetMinutes(0);
        QTRY_COMPARE(guide()->globalOffsetSeconds(), qint64(0));
        cleanup();

        // --- a programme found by the search opens its channel
        const QString word = wordOnAir();
        QVERIFY(!word.isEmpty());
        clickNamed(QStringLiteral("menuEntry_home"));
        QTRY_VERIFY(visibleItem(QStringLiteral("searchScreen")));
        SearchController* search = findType<SearchController>();
        QVERIFY(search);
        QQuickItem* box = visibleItem(QStringLiteral("searchBox"));
        QTRY_VERIFY((box = visibleItem(QStringLiteral("searchBox"))));
        // The page hands the keys to its search box a moment after it opens.
        QTRY_VERIFY(window()->activeFocusItem() && box->isAncestorOf(window()->activeFocusItem()));
        typeText(word);
        QTRY_COMPARE(search->text(), word);
        QTRY_VERIFY(search->programmes()->count() > 0);
        for (int i = 0; i < 4 && search->selectedRow() != int(SearchController::Programmes); ++i) {
            const int before = search->selectedRow();
            key(Qt::Key_Down);
            QTRY_VERIFY(search->selectedRow() != before);
        }
        QTRY_COMPARE(search->selectedRow(), int(SearchController::Programmes));
        QTRY_VERIFY(visibleItem(QStringLiteral("programmeResults")));
        shoot(QStringLiteral("search-programmes"));
        const QString channelId = search->programmes()->channelIdAt(search->selectedIndex());
        key(Qt::Key_Return);
        QTRY_VERIFY(currentPage() && currentPage()->objectName() == QLatin1String("channelsScreen"));
        auto* live = currentPage()->findChild<ChannelsController*>();
        QVERIFY(live);
        QTRY_COMPARE(live->channelId(), channelId);

        // --- its guide channel chosen by hand: Tab reaches the button
        // The screen first puts the focus on its category list.
        QTRY_VERIFY(visibleItem(QStringLiteral("categoryList")));
        QTRY_VERIFY(visibleItem(QStringLiteral("categoryList"))->isAncestorOf(window()->activeFocusItem()));
        QQuickItem* button = nullptr;
        QTRY_VERIFY((button = visibleItem(QStringLiteral("guideChannelButton"))));
        for (int i = 0; i < 12 && !button->hasActiveFocus(); ++i)
            key(Qt::Key_Tab);
        QTRY_VERIFY(button->hasActiveFocus());
        shoot(QStringLiteral("live-guide-channel-button"));
        key(Qt::Key_Return);
        QTRY_VERIFY(visibleItem(QStringLiteral("guideChannelPanel")));
        GuideChannelChooser* chooser = findType<GuideChannelChooser>();
        QVERIFY(chooser);
        QCOMPARE(chooser->channelId(), channelId);
        QTRY_VERIFY(chooser->count() > 2);
        const QString other = chooser->index(2).data(GuideChannelChooser::XmltvIdRole).toString();
        QVERIFY(!other.isEmpty());
        typeText(other.toLower());
        QTRY_COMPARE(chooser->filter().toLower(), other.toLower());
        shootWhenShown(QStringLiteral("guide-channel"), QStringLiteral("guideChannelPanel"));
        const int row = [&] {
            for (int i = 1; i < chooser->count(); ++i)
                if (chooser->index(i).data(GuideChannelChooser::XmltvIdRole).toString() == other)
                    return i;
            return -1;
        }();
        QVERIFY(row > 0);
        key(Qt::Key_Down);  // into the list
        for (int i = 0; i < row; ++i)
            key(Qt::Key_Down);
        QTRY_COMPARE(chooser->highlighted(), row);
        imported.clear();
        key(Qt::Key_Return);
        QTRY_VERIFY(!visibleItem(QStringLiteral("guideChannelPanel")));
        QCOMPARE(guide()->database().manualMappings().value(channelId).second, other);
        QVERIFY(imported.wait(120000));
        // Back to automatic for the next language.
        QVERIFY(guide()->database().clearManualMapping(channelId));
    }
};

QTEST_MAIN(TestGuideScreensGui)
#include "test_guide_screens_gui.moc"
