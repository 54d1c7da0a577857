#pragma once
#include <QObject>
#include <QPointer>
#include <QQmlListProperty>
#include <QQuickItem>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

namespace nv {

// The focus list of a screen: the controls its keys reach, in order, and the
// index of the one last focused. Moving the focus stores the index first (so
// the screen redraws its highlight), then moves the keyboard focus after a
// short pause, once the redraw has happened.
class FocusList : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QQuickItem> handles READ handles)
    Q_PROPERTY(int index READ index NOTIFY indexChanged)
    Q_PROPERTY(int pauseMs READ pauseMs WRITE setPauseMs NOTIFY pauseMsChanged)
    Q_CLASSINFO("DefaultProperty", "handles")

public:
    explicit FocusList(QObject* parent = nullptr);

    QQmlListProperty<QQuickItem> handles();
    int index() const { return m_index; }
    int pauseMs() const { return m_pause.interval(); }
    void setPauseMs(int ms);

    void setHandles(const QList<QQuickItem*>& items);
    int count() const { return int(m_handles.size()); }

    // True when a handle, or a control inside one, holds the keyboard focus.
    // Otherwise resets the index to 0, focuses the first handle after the
    // pause and answers false.
    Q_INVOKABLE bool checkHasFocus();
    // Stores the index and focuses that handle after the pause; a negative
    // index takes the focus away from the remembered handle.
    Q_INVOKABLE void changeFocus(int index);
    // Tab: the handle after the focused one (wrapping when asked). False when
    // nothing of the list had the focus (the first handle gets it instead).
    Q_INVOKABLE bool focusNext(bool wrap = true);
    Q_INVOKABLE bool focusPrevious(bool wrap = true);
    // Position of the handle that holds the focus, -1 when none does.
    Q_INVOKABLE int focusedIndex() const;

signals:
    void indexChanged();
    void pauseMsChanged();
    // The keyboard focus has moved to the handle at `index`.
    void focusMoved(int index);

private:
    void setIndex(int index);
    void applyPending();
    static void append(QQmlListProperty<QQuickItem>* list, QQuickItem* item);
    static qsizetype countOf(QQmlListProperty<QQuickItem>* list);
    static QQuickItem* at(QQmlListProperty<QQuickItem>* list, qsizetype i);
    static void clear(QQmlListProperty<QQuickItem>* list);

    QList<QPointer<QQuickItem>> m_handles;
    int m_index = 0;
    int m_pending = -1;
    QPointer<QQuickItem> m_blurTarget;
    QTimer m_pause;
};

}  // namespace nv
