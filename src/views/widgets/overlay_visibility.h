#pragma once
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <memory>

namespace nv {

class Ticker;

// Whether the overlay's controls are shown: the pointer moving over the
// player (or a tap) shows them, and they hide again a fixed delay after they
// appeared, however much the pointer keeps moving; the pointer leaving hides
// them at once. UI thread only.
class OverlayVisibility : public QObject {
    Q_OBJECT
public:
    static constexpr int kHideAfterMs = 7000;

    explicit OverlayVisibility(QObject* parent = nullptr);
    ~OverlayVisibility() override;

    bool isVisible() const { return m_visible; }
    // A countdown to hiding is running.
    bool isHidePending() const;

    // Shows the controls and starts the countdown, unless they are shown.
    void show();
    void hide();
    // A pointer move at this scene position. Qt Quick repeats hover events
    // while the scene animates; only a real move counts.
    void pointerMoved(const QPointF& scenePosition);

    // Replaces the countdown's ticker (tests drive a ManualTicker); not
    // owned, and the own timer is used again when null.
    void setTicker(Ticker* ticker);
    Ticker* ticker() const;

signals:
    void visibleChanged();

private:
    std::unique_ptr<Ticker> m_ownTicker;
    QPointer<Ticker> m_ticker;
    bool m_visible = false;
    QPointF m_lastPointer{-1, -1};
};

}  // namespace nv
