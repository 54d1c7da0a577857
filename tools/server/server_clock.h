#pragma once
#include <atomic>
#include <chrono>

namespace nvs {

// The clock of the waits that tests must not sit through (wrong-key delays
// and lockouts, the re-attach window): the wall clock, until a test moves it
// (the control route POST /_control/clock). From then on it stands still
// except when moved again, so that a wait ends exactly where the test puts
// it, however slowly the test runs.
class ServerClock {
public:
    long long nowMs() const
    {
        const long long manual = m_manualMs.load();
        return manual >= 0 ? manual : wallMs();
    }
    void advance(long long ms)
    {
        long long current = m_manualMs.load();
        long long next;
        do {
            next = (current >= 0 ? current : wallMs()) + (ms > 0 ? ms : 0);
        } while (!m_manualMs.compare_exchange_weak(current, next));
    }

private:
    static long long wallMs()
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::system_clock::now().time_since_epoch())
            .count();
    }

    std::atomic<long long> m_manualMs{-1};  // -1: the wall clock
};

}  // namespace nvs
