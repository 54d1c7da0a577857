/*
 * Gives QML and C++ one shared palette of fixed colours. QML reads them as properties of a
 * singleton, while C++ calls the static getters without an object, as the dialogs do for their
 * default background. The properties are CONSTANT and have no change signal, so a binding reads
 * its colour once; a colour that changed at run time would need a NOTIFY signal. Adding a colour
 * takes both a static getter and a Q_PROPERTY line, or QML cannot see it.
 */
#pragma once
#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// Forward declarations are enough because create() takes the engines only as unnamed pointers.
class QQmlEngine;
class QJSEngine;

namespace nv {

// The colours every screen shares (ARGB). Screens use these names instead of
// writing their own variants of the same colour.
class AppColors : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor window READ window CONSTANT)
    Q_PROPERTY(QColor text READ text CONSTANT)
    Q_PROPERTY(QColor textDim READ textDim CONSTANT)
    Q_PROPERTY(QColor accent READ accent CONSTANT)
    Q_PROPERTY(QColor accentDeep READ accentDeep CONSTANT)
    Q_PROPERTY(QColor gradientStart READ gradientStart CONSTANT)
    Q_PROPERTY(QColor gradientEnd READ gradientEnd CONSTANT)
    Q_PROPERTY(QColor menuBorder READ menuBorder CONSTANT)
    Q_PROPERTY(QColor menuIconCircle READ menuIconCircle CONSTANT)
    Q_PROPERTY(QColor menuSelectedCircle READ menuSelectedCircle CONSTANT)
    Q_PROPERTY(QColor titleBar READ titleBar CONSTANT)
    Q_PROPERTY(QColor titleBarLight READ titleBarLight CONSTANT)
    Q_PROPERTY(QColor closeHover READ closeHover CONSTANT)
    Q_PROPERTY(QColor buttonHover READ buttonHover CONSTANT)
    Q_PROPERTY(QColor amber READ amber CONSTANT)
    Q_PROPERTY(QColor amberForeground READ amberForeground CONSTANT)
    Q_PROPERTY(QColor dialog READ dialog CONSTANT)
    Q_PROPERTY(QColor dialogBorder READ dialogBorder CONSTANT)
    Q_PROPERTY(QColor alertDim READ alertDim CONSTANT)
    Q_PROPERTY(QColor confirmDim READ confirmDim CONSTANT)
    Q_PROPERTY(QColor noticeDim READ noticeDim CONSTANT)
    Q_PROPERTY(QColor confirmButton READ confirmButton CONSTANT)
    Q_PROPERTY(QColor pinButton READ pinButton CONSTANT)
    Q_PROPERTY(QColor inputBackground READ inputBackground CONSTANT)
    Q_PROPERTY(QColor invalid READ invalid CONSTANT)
    Q_PROPERTY(QColor toast READ toast CONSTANT)
    Q_PROPERTY(QColor gradientGreyTop READ gradientGreyTop CONSTANT)
    Q_PROPERTY(QColor gradientGreyBottom READ gradientGreyBottom CONSTANT)

public:
    using QObject::QObject;
    // The QML engine calls this when it first needs the singleton and then owns the returned
    // object. Every engine gets its own instance, which makes no difference because the class
    // holds no state.
    static AppColors* create(QQmlEngine*, QJSEngine*) { return new AppColors; }

    // The literals read 0xAARRGGBB. fromRgba keeps the top byte as opacity, whereas fromRgb would
    // ignore it and make the translucent colours below opaque.
    static QColor window() { return QColor::fromRgba(0xFF0B0B12); }  // behind everything, seen only while the window paints
    static QColor text() { return QColor::fromRgba(0xFFFFFFFF); }
    // White at 60 %: 0x99 is 153, and 153 / 255 = 0.6. The result on screen depends on what lies
    // behind it.
    static QColor textDim() { return QColor::fromRgba(0x99FFFFFF); }
    static QColor accent() { return QColor::fromRgba(0xFFB43FEB); }  // selected menu entry
    static QColor accentDeep() { return QColor::fromRgba(0xFF7D2CA4); }  // selection bar of category entries
    // The same value as accent(), but a separate literal: changing one does not change the other.
    static QColor gradientStart() { return QColor::fromRgba(0xFFB43FEB); }
    static QColor gradientEnd() { return QColor::fromRgba(0xFF5B21B6); }
    static QColor menuBorder() { return QColor::fromRgba(0xFFFF8A00); }  // border of the expanded menu
    static QColor menuIconCircle() { return QColor::fromRgba(0xFF3A3A3A); }
    static QColor menuSelectedCircle() { return QColor::fromRgba(0xFF1C1024); }
    static QColor titleBar() { return QColor::fromRgba(0xDE000000); }  // black at 87 %
    // The title bar when the desktop prefers light windows: white at 87 %.
    static QColor titleBarLight() { return QColor::fromRgba(0xDEF3F3F3); }
    static QColor closeHover() { return QColor::fromRgba(0xFFE81123); }
    static QColor buttonHover() { return QColor::fromRgba(0xFF1E88E5); }
    static QColor amber() { return QColor::fromRgba(0xFFFFC107); }
    static QColor amberForeground() { return QColor::fromRgba(0xFF0D47A1); }
    static QColor dialog() { return QColor::fromRgba(0xFF141414); }
    // White at about 10 % (0x1A = 26, 26 / 255), so the border lightens whatever it is drawn over.
    static QColor dialogBorder() { return QColor::fromRgba(0x1AFFFFFF); }
    // Black at about 92 % (0xEA = 234, 234 / 255), the densest of the three dims; the next two are
    // both near 87 % (221 and 222 of 255).
    static QColor alertDim() { return QColor::fromRgba(0xEA000000); }
    static QColor confirmDim() { return QColor::fromRgba(0xDD000000); }
    static QColor noticeDim() { return QColor::fromRgba(0xDE000000); }
    static QColor confirmButton() { return QColor::fromRgba(0xFF2F2F2F); }
    static QColor pinButton() { return QColor::fromRgba(0xFF3E3E3E); }
    static QColor inputBackground() { return QColor::fromRgba(0xFF1E1E24); }
    static QColor invalid() { return QColor::fromRgba(0xFFE53935); }
    // Black at about 30 % (0x4D = 77, 77 / 255), so the content behind stays visible.
    static QColor toast() { return QColor::fromRgba(0x4D000000); }
    static QColor gradientGreyTop() { return QColor::fromRgba(0xFF4A4A4A); }
    static QColor gradientGreyBottom() { return QColor::fromRgba(0xFF262626); }
};

}  // namespace nv
