#pragma once
#include <QFont>
#include <QLocale>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace nv {

// The text styles of the dark theme, all in Roboto. Screens take a style by
// role and size and override colour, size or weight where they need to; the
// typeface and the letter spacing carry through.
//
// Roboto has no Arabic or Hebrew letters: for those scripts Qt falls back to
// Noto Sans Arabic and Noto Sans Hebrew, which carry the shaping tables that
// join Arabic letters. Letter spacing would pull joined letters apart, so
// while the interface speaks a language written in a joining script the
// styles have none. One instance serves every engine; its styles change (and
// say so) when the interface language changes.
class AppFonts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString family READ family CONSTANT)
    Q_PROPERTY(int fontWeightLight READ fontWeightLight CONSTANT)
    Q_PROPERTY(int fontWeightRegular READ fontWeightRegular CONSTANT)
    Q_PROPERTY(int fontWeightMedium READ fontWeightMedium CONSTANT)
    Q_PROPERTY(int fontWeightBold READ fontWeightBold CONSTANT)
    Q_PROPERTY(QFont displayLarge READ displayLarge NOTIFY stylesChanged)
    Q_PROPERTY(QFont displayMedium READ displayMedium NOTIFY stylesChanged)
    Q_PROPERTY(QFont headlineLarge READ headlineLarge NOTIFY stylesChanged)
    Q_PROPERTY(QFont headlineMedium READ headlineMedium NOTIFY stylesChanged)
    Q_PROPERTY(QFont headlineSmall READ headlineSmall NOTIFY stylesChanged)
    Q_PROPERTY(QFont titleLarge READ titleLarge NOTIFY stylesChanged)
    Q_PROPERTY(QFont titleMedium READ titleMedium NOTIFY stylesChanged)
    Q_PROPERTY(QFont titleSmall READ titleSmall NOTIFY stylesChanged)
    Q_PROPERTY(QFont bodyLarge READ bodyLarge NOTIFY stylesChanged)
    Q_PROPERTY(QFont bodyMedium READ bodyMedium NOTIFY stylesChanged)
    Q_PROPERTY(QFont bodySmall READ bodySmall NOTIFY stylesChanged)

public:
    enum class Style {
        DisplayLarge, DisplayMedium, HeadlineLarge, HeadlineMedium, HeadlineSmall,
        TitleLarge, TitleMedium, TitleSmall, BodyLarge, BodyMedium, BodySmall
    };
    Q_ENUM(Style)

    static AppFonts* instance();
    static AppFonts* create(QQmlEngine*, QJSEngine*);

    // The interface's language decides the letter spacing: none for the
    // scripts whose letters join (Arabic, and Devanagari with its headline).
    void followLocale(const QLocale& locale);
    static bool joiningScript(QLocale::Script script);
    static bool spacingSuppressed();

    // Makes Roboto available (the system's font package, or the files of the
    // fonts-roboto package when fontconfig does not list it) and sets it as
    // the application's default font. Returns false when no Roboto was found.
    static bool loadRoboto();
    static QString family();

    // Weights on the CSS scale, as QML's font.weight takes them.
    static int fontWeightLight() { return 200; }
    static int fontWeightRegular() { return 300; }
    static int fontWeightMedium() { return 500; }
    static int fontWeightBold() { return 700; }

    static QFont style(Style s);
    // A style with another size (the screens' most common override).
    Q_INVOKABLE static QFont sized(nv::AppFonts::Style s, qreal pixelSize);
    Q_INVOKABLE static QFont withWeight(const QFont& font, int weight);

    static QFont displayLarge() { return style(Style::DisplayLarge); }
    static QFont displayMedium() { return style(Style::DisplayMedium); }
    static QFont headlineLarge() { return style(Style::HeadlineLarge); }
    static QFont headlineMedium() { return style(Style::HeadlineMedium); }
    static QFont headlineSmall() { return style(Style::HeadlineSmall); }
    static QFont titleLarge() { return style(Style::TitleLarge); }
    static QFont titleMedium() { return style(Style::TitleMedium); }
    static QFont titleSmall() { return style(Style::TitleSmall); }
    static QFont bodyLarge() { return style(Style::BodyLarge); }
    static QFont bodyMedium() { return style(Style::BodyMedium); }
    static QFont bodySmall() { return style(Style::BodySmall); }

signals:
    void stylesChanged();

private:
    using QObject::QObject;
};

}  // namespace nv
