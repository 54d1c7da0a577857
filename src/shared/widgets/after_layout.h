#pragma once
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace nv {

// Placed inside a screen, it emits `afterFirstLayout` once, after the first
// frame in which the screen was laid out and drawn: the moment to move the
// keyboard focus or scroll a list to its remembered position.
class AfterLayout : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool done READ done NOTIFY afterFirstLayout)

public:
    explicit AfterLayout(QQuickItem* parent = nullptr);
    bool done() const { return m_done; }

signals:
    void afterFirstLayout();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void arm(QQuickWindow* window);
    void fire();
    bool m_done = false;
    QMetaObject::Connection m_frame;
};

}  // namespace nv
