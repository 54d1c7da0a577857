#pragma once
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace nv {

// Keys as screens see them: by physical position (USB HID usage page 7), so
// that the arrows, Enter, Escape, Tab and Space work on every layout. Only
// key-down events that are not auto-repeats count.
class Keyboard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // Values are the HID usages of the keys.
    enum PhysicalKey {
        None = 0,
        Enter = 0x70028,
        Escape = 0x70029,
        Tab = 0x7002B,
        Space = 0x7002C,
        ArrowRight = 0x7004F,
        ArrowLeft = 0x70050,
        ArrowDown = 0x70051,
        ArrowUp = 0x70052,
        // Tab with Shift held: the focus goes backwards. The Shift bit of
        // the HID modifier byte (0x02) sits above Tab's usage.
        BackTab = 0x207002B,
    };
    Q_ENUM(PhysicalKey)

    using QObject::QObject;
    static Keyboard* create(QQmlEngine*, QJSEngine*) { return new Keyboard; }

    // The physical key of a key-down event: from the X11/evdev scan code when
    // the platform gives one, else from the Qt key code (synthesised events).
    // Shift+Tab (Qt::Key_Backtab) gives BackTab: its scan code is Tab's.
    // Auto-repeated events give None.
    Q_INVOKABLE static nv::Keyboard::PhysicalKey physicalKey(int qtKey, quint32 nativeScanCode, bool autoRepeat);
};

}  // namespace nv
