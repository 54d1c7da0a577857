/*
 * Turns a key event into a key position. physicalKey() drops repeats, settles Backtab, then tries
 * the scan code table and last the Qt key table. Both tables answer None for a key they do not
 * know.
 */
#include "keyboard.h"
#include <Qt>

namespace nv {

namespace {
// Return is evdev 28, so it arrives here as 36; the keypad's Enter is 96 and arrives as 104.
Keyboard::PhysicalKey fromScanCode(quint32 code)
{
    // X11 key codes are evdev codes + 8.
    switch (code) {
    case 36: case 104: return Keyboard::Enter;  // Return, keypad Enter
    case 9: return Keyboard::Escape;
    case 23: return Keyboard::Tab;
    case 65: return Keyboard::Space;
    case 114: return Keyboard::ArrowRight;
    case 113: return Keyboard::ArrowLeft;
    case 116: return Keyboard::ArrowDown;
    case 111: return Keyboard::ArrowUp;
    default: return Keyboard::None;
    }
}

Keyboard::PhysicalKey fromQtKey(int key)
{
    switch (key) {
    case Qt::Key_Return: case Qt::Key_Enter: return Keyboard::Enter;
    case Qt::Key_Escape: return Keyboard::Escape;
    case Qt::Key_Tab: return Keyboard::Tab;
    case Qt::Key_Backtab: return Keyboard::BackTab;
    case Qt::Key_Space: return Keyboard::Space;
    case Qt::Key_Right: return Keyboard::ArrowRight;
    case Qt::Key_Left: return Keyboard::ArrowLeft;
    case Qt::Key_Down: return Keyboard::ArrowDown;
    case Qt::Key_Up: return Keyboard::ArrowUp;
    default: return Keyboard::None;
    }
}
}  // namespace

Keyboard::PhysicalKey Keyboard::physicalKey(int qtKey, quint32 nativeScanCode, bool autoRepeat)
{
    if (autoRepeat)
        return None;
    // Same key as Tab, with Shift: tell it apart before the scan code does.
    if (qtKey == Qt::Key_Backtab)
        return BackTab;
    // Zero means the event carries no scan code. A code missing from the table also falls through,
    // so the Qt key still gets its chance.
    if (nativeScanCode != 0) {
        const PhysicalKey k = fromScanCode(nativeScanCode);
        if (k != None)
            return k;
    }
    return fromQtKey(qtKey);
}

}  // namespace nv
