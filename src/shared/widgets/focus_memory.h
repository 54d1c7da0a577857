#pragma once
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace nv {

// Where the keyboard focus was, so that it can go back there: a dialog
// remembers the focused item when it opens and restores it when it closes,
// however it closes. See docs/focus.md.
class FocusMemory : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The item whose window is asked for its focused item.
    Q_PROPERTY(QQuickItem* item READ item WRITE setItem NOTIFY itemChanged)
    Q_PROPERTY(QQuickItem* remembered READ remembered NOTIFY rememberedChanged)

public:
    explicit FocusMemory(QObject* parent = nullptr);

    QQuickItem* item() const { return m_item; }
    void setItem(QQuickItem* item);
    QQuickItem* remembered() const { return m_remembered; }

    // Stores the item that holds the active focus in the window now.
    Q_INVOKABLE void remember();
    // Gives the focus back to the remembered item when it still exists, is
    // shown and lies in the same window. False when it could not.
    Q_INVOKABLE bool restore();

    // The active focus is on `container` or inside it.
    Q_INVOKABLE bool holds(QQuickItem* container) const;
    // The active focus is inside a popup that is shown now (this dialog,
    // another one, a picker opened from it, a menu).
    Q_INVOKABLE bool inOpenPopup() const;

    // An item is shown: it and every parent are visible and not faded out.
    static bool isShown(const QQuickItem* item);

signals:
    void itemChanged();
    void rememberedChanged();

private:
    QPointer<QQuickItem> m_item;
    QPointer<QQuickItem> m_remembered;
};

}  // namespace nv
