/*
 * Collects digit keys into a channel number and reports the outcome through signals. Digits
 * restart a ticker whose firing runs commit(), which Enter also calls; commit() and cancel() both
 * stop the ticker and empty the text.
 */
#include "channels/channel_zapper.h"

namespace nv {

ChannelZapper::ChannelZapper(QObject* parent) : QObject(parent), m_ownTicker(std::make_unique<TimerTicker>())
{
    connect(m_ownTicker.get(), &Ticker::fired, this, &ChannelZapper::commit);
}

ChannelZapper::~ChannelZapper() = default;

void ChannelZapper::setTicker(Ticker* replacement)
{
    // The outgoing ticker is stopped, so digits already typed wait for the next key, Enter or
    // cancel().
    ticker()->stop();
    if (m_ticker)
        disconnect(m_ticker, nullptr, this, nullptr);
    m_ticker = replacement;
    if (replacement)
        connect(replacement, &Ticker::fired, this, &ChannelZapper::commit);
}

void ChannelZapper::setTyped(const QString& typed)
{
    if (typed == m_typed)
        return;
    m_typed = typed;
    emit typedChanged();
}

bool ChannelZapper::key(int qtKey)
{
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
        // A sixth digit is dropped, yet it still restarts the wait and counts as handled.
        if (m_typed.size() < kMaxDigits)
            setTyped(m_typed + QChar(u'0' + (qtKey - Qt::Key_0)));
        ticker()->start(kCommitMs, false);
        return true;
    }
    if (qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter) {
        if (!isTyping())
            return false;
        commit();
        return true;
    }
    if (qtKey == Qt::Key_Backspace) {
        if (isTyping()) {
            setTyped(m_typed.chopped(1));
            if (isTyping())
                ticker()->start(kCommitMs, false);
            else
                ticker()->stop();
            return true;
        }
        emit previousRequested();
        return true;
    }
    return false;
}

void ChannelZapper::commit()
{
    ticker()->stop();
    if (!isTyping())
        return;
    const int number = m_typed.toInt();
    // Cleared before either signal goes out, so a slot that reads typed() finds no number. "0" and
    // "00" both parse to 0.
    setTyped({});
    if (number == 0)
        emit previousRequested();
    else
        emit numberChosen(number);
}

void ChannelZapper::cancel()
{
    ticker()->stop();
    setTyped({});
}

}  // namespace nv
