// Arabic and Hebrew words drawn by the interface's text styles in a real
// window: Arabic letters take their joined forms from a face that has them,
// and nothing is added between letters that join; Hebrew comes from a face
// that covers it. Needs an X server (run under xvfb-run).
#include "app/translator.h"
#include "shared/theme/app_fonts.h"
#include <QGlyphRun>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRawFont>
#include <QtMath>
#include <QTest>
#include <QTextLayout>
#include <memory>

using namespace nv;

namespace {

// "Muhammad": four letters that all join to their neighbours.
const QString kJoinedWord = QString::fromUtf8("محمد");
// "Shalom".
const QString kHebrewWord = QString::fromUtf8("שלום");

const char* kScene = R"(import QtQuick
import Nuvarro

Rectangle {
    width: 600
    height: 300
    color: "black"
    property alias word: title.text
    Column {
        anchors.centerIn: parent
        Text { id: title; objectName: "title"; color: "white"; font: AppFonts.titleLarge }
        Text { objectName: "body"; text: title.text; color: "white"; font: AppFonts.bodyLarge }
        Text { objectName: "sized"; text: title.text; color: "white"; font: AppFonts.sized(AppFonts.HeadlineMedium, 40) }
    }
}
)";

struct Shaped {
    QList<quint32> glyphs;
    QString family;
    qreal width = 0;  // the laid-out line
};

Shaped shape(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    Shaped out;
    out.width = layout.lineAt(0).naturalTextWidth();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        out.glyphs += run.glyphIndexes();
        out.family = run.rawFont().familyName();
    }
    return out;
}

// The glyphs of each letter drawn on its own: the isolated forms.
QList<quint32> isolatedGlyphs(const QString& text, const QFont& font)
{
    QList<quint32> out;
    for (const QChar c : text)
        out += shape(QString(c), font).glyphs;
    return out;
}

}  // namespace

class TestScriptText : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QString platform = QGuiApplication::platformName();
        if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
            QSKIP("needs a window (run under xvfb-run)");
        AppFonts::loadRoboto();
        m_engine = std::make_unique<QQmlEngine>();
        m_engine->addImportPath(QStringLiteral("qrc:/"));
        Translator::instance()->attachEngine(m_engine.get());
    }

    void cleanup()
    {
        m_root.reset();
        m_window.reset();
        Translator::instance()->setLanguage(QStringLiteral("en"));
    }

    void arabicLettersJoin()
    {
        QVERIFY(Translator::instance()->setLanguage(QStringLiteral("ar")));
        show(kJoinedWord);
        for (const char* name : {"title", "body", "sized"}) {
            QQuickItem* text = find(name);
            QVERIFY2(text, name);
            const QFont font = text->property("font").value<QFont>();
            QCOMPARE(font.letterSpacing(), 0.0);
            const Shaped word = shape(kJoinedWord, font);
            QCOMPARE(word.family, QStringLiteral("Noto Sans Arabic"));
            QCOMPARE(word.glyphs.size(), kJoinedWord.size());
            // Joined: the initial, medial and final forms, none of the isolated ones.
            const QList<quint32> isolated = isolatedGlyphs(kJoinedWord, font);
            QCOMPARE(isolated.size(), kJoinedWord.size());
            QList<quint32> reversed(word.glyphs.crbegin(), word.glyphs.crend());  // laid out right to left
            for (int i = 0; i < kJoinedWord.size(); ++i)
                QVERIFY2(reversed.at(i) != isolated.at(i), qPrintable(QStringLiteral("%1: letter %2").arg(name).arg(i)));
            // Nothing between the letters: the line is as wide as without spacing.
            QFont unspaced(font);
            unspaced.setLetterSpacing(QFont::AbsoluteSpacing, 0);
            const qreal tight = shape(kJoinedWord, unspaced).width;
            QVERIFY2(qAbs(word.width - tight) < 0.01,
                     qPrintable(QStringLiteral("%1: %2 vs %3").arg(name).arg(word.width).arg(tight)));
            // What the window draws is the joined word, not its letters set
            // apart by non-joiners (which take other widths).
            QString apart;
            for (const QChar c : kJoinedWord)
                apart += QString(c) + QChar(0x200C);
            apart.chop(1);
            const qreal drawn = text->implicitWidth();
            QVERIFY2(qAbs(drawn - word.width) < 0.5 && qAbs(drawn - shape(apart, font).width) > 2,
                     qPrintable(QStringLiteral("%1: %2, joined %3, apart %4")
                                    .arg(name).arg(drawn).arg(word.width).arg(shape(apart, font).width)));
        }
    }

    void hebrewFromAFaceThatHasIt()
    {
        QVERIFY(Translator::instance()->setLanguage(QStringLiteral("he")));
        show(kHebrewWord);
        const QFont font = find("title")->property("font").value<QFont>();
        // Hebrew letters do not join: the style keeps its spacing.
        QVERIFY(font.letterSpacing() > 0);
        QCOMPARE(shape(kHebrewWord, font).family, QStringLiteral("Noto Sans Hebrew"));
    }

    void latinKeepsItsSpacing()
    {
        QVERIFY(Translator::instance()->setLanguage(QStringLiteral("ar")));
        QCOMPARE(AppFonts::titleLarge().letterSpacing(), 0.0);
        QVERIFY(Translator::instance()->setLanguage(QStringLiteral("en")));
        QVERIFY(qAbs(AppFonts::titleLarge().letterSpacing() - 0.8) < 0.01);
        QVERIFY(qAbs(AppFonts::bodyMedium().letterSpacing() + 0.4) < 0.01);
        QCOMPARE(AppFonts::titleLarge().family(), QStringLiteral("Roboto"));
    }

private:
    void show(const QString& word)
    {
        QQmlComponent component(m_engine.get());
        component.setData(kScene, QUrl(QStringLiteral("qrc:/Nuvarro/ScriptTextScene.qml")));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        m_root.reset(qobject_cast<QQuickItem*>(component.create()));
        QVERIFY(m_root);
        m_root->setProperty("word", word);
        m_window = std::make_unique<QQuickWindow>();
        m_window->resize(600, 300);
        m_root->setParentItem(m_window->contentItem());
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        const QImage image = m_window->grabWindow();
        QVERIFY(!image.isNull());
    }

    QQuickItem* find(const char* name) const { return m_root->findChild<QQuickItem*>(QString::fromLatin1(name)); }

    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<QQuickItem> m_root;
};

QTEST_MAIN(TestScriptText)
#include "test_script_text.moc"
