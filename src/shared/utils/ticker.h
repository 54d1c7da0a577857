#pragma once
#include <QObject>
#include <QTimer>

namespace nv {

// What drives a timed step: a QTimer in the program, a hand-driven one in
// tests, which fire it themselves instead of waiting (a loaded machine makes
// real waits unreliable, and a test should not race a timer it depends on).
// UI thread only.
class Ticker : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Fires `fired` after `intervalMs`, once or every interval; restarts when running.
    virtual void start(int intervalMs, bool repeat) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    virtual int interval() const = 0;

signals:
    void fired();
};

// The program's ticker: a precise QTimer.
class TimerTicker final : public Ticker {
    Q_OBJECT
public:
    explicit TimerTicker(QObject* parent = nullptr) : Ticker(parent)
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, &Ticker::fired);
    }
    void start(int intervalMs, bool repeat) override
    {
        m_timer.setSingleShot(!repeat);
        m_timer.start(intervalMs);
    }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }
    int interval() const override { return m_timer.interval(); }

private:
    QTimer m_timer;
};

// A ticker that fires only when told to: fire() runs the step at once, as
// if the interval had passed. `starts` counts start() calls, so a test can
// tell a restarted countdown from a running one.
class ManualTicker final : public Ticker {
    Q_OBJECT
public:
    using Ticker::Ticker;
    void start(int intervalMs, bool repeat) override
    {
        m_interval = intervalMs;
        m_repeat = repeat;
        m_active = true;
        ++m_starts;
    }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }
    int interval() const override { return m_interval; }
    bool repeats() const { return m_repeat; }
    int starts() const { return m_starts; }
    // Runs the step if the ticker is running; false when it was not.
    bool fire()
    {
        if (!m_active)
            return false;
        if (!m_repeat)
            m_active = false;
        emit fired();
        return true;
    }

private:
    int m_interval = 0;
    bool m_repeat = false;
    bool m_active = false;
    int m_starts = 0;
};

}  // namespace nv
