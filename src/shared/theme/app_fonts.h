#pragma once
#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace nv {

// The text styles of the dark theme, all in Roboto. Screens take a style by
// role and size and override colour, size or weight where they need to; the
// typeface and the letter spacing carry through.
class AppFonts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString family READ family CONSTANT)
    Q_PROPERTY(int fontWeightLight READ fontWeightLight CONSTANT)
    Q_PROPERTY(int fontWeightRegular READ fontWeightRegular CONSTANT)
    Q_PROPERTY(int fontWeightMedium READ fontWeightMedium CONSTANT)
    Q_PROPERTY(int fontWeightBold READ fontWeightBold CONSTANT)
    Q_PROPERTY(QFont displayLarge READ displayLarge CONSTANT)
    Q_PROPERTY(QFont displayMedium READ displayMedium CONSTANT)
    Q_PROPERTY(QFont headlineLarge READ headlineLarge CONSTANT)
    Q_PROPERTY(QFont headlineMedium READ headlineMedium CONSTANT)
    Q_PROPERTY(QFont headlineSmall READ headlineSmall CONSTANT)
    Q_PROPERTY(QFont titleLarge READ titleLarge CONSTANT)
    Q_PROPERTY(QFont titleMedium READ titleMedium CONSTANT)
    Q_PROPERTY(QFont titleSmall READ titleSmall CONSTANT)
    Q_PROPERTY(QFont bodyLarge READ bodyLarge CONSTANT)
    Q_PROPERTY(QFont bodyMedium READ bodyMedium CONSTANT)
    Q_PROPERTY(QFont bodySmall READ bodySmall CONSTANT)

public:
    enum class Style {
        DisplayLarge, DisplayMedium, HeadlineLarge, HeadlineMedium, HeadlineSmall,
        TitleLarge, TitleMedium, TitleSmall, BodyLarge, BodyMedium, BodySmall
    };
    Q_ENUM(Style)

    using QObject::QObject;
    static AppFonts* create(QQmlEngine*, QJSEngine*);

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
};

}  // namespace nv
