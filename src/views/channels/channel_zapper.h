#pragma once
#include "shared/utils/ticker.h"
#include <QObject>
#include <QPointer>
#include <memory>

namespace nv {

// Numeric zapping: digits typed on the live screen or in the live player
// build a channel number, shown while it is typed; it is chosen 1.5 s after
// the last digit, or at once on Enter. "0" alone, and Backspace with nothing
// typed, ask for the previous channel. UI thread only.
class ChannelZapper : public QObject {
    Q_OBJECT
public:
    static constexpr int kCommitMs = 1500;
    static constexpr int kMaxDigits = 5;

    explicit ChannelZapper(QObject* parent = nullptr);
    ~ChannelZapper() override;

    // The digits typed so far ("" when none).
    QString typed() const { return m_typed; }
    bool isTyping() const { return !m_typed.isEmpty(); }

    // One key (Qt::Key); true when it was the zapper's: digits, Enter and
    // Backspace while typing, Backspace to go back.
    bool key(int qtKey);
    // Chooses the typed number now.
    void commit();
    // Forgets what was typed.
    void cancel();

    // Replaces the timer (tests drive a ManualTicker); not owned; null: the own one.
    void setTicker(Ticker* ticker);

signals:
    void typedChanged();
    void numberChosen(int number);
    void previousRequested();

private:
    Ticker* ticker() const { return m_ticker ? m_ticker.data() : m_ownTicker.get(); }
    void setTyped(const QString& typed);

    std::unique_ptr<TimerTicker> m_ownTicker;
    QPointer<Ticker> m_ticker;
    QString m_typed;
};

}  // namespace nv
