#pragma once
#include "server_clock.h"
#include <mutex>
#include <string>
#include <unordered_map>

namespace nvs {

// Wrong device keys, counted per MAC identity and per client address. A
// device key is six digits: unchecked, every key of a MAC can be tried in
// minutes. A few mistakes are free; after them each wrong key doubles the
// wait before the next key is heard, and one more past a limit locks the MAC
// (or the client) out for a quarter of an hour. While a wait runs every key
// is refused unheard, the right one too, so that guessing learns nothing;
// once it ends the right key works again. A right key clears its MAC's count;
// an hour without a wrong key clears any count.
class KeyLimiter {
public:
    struct Policy {
        int free;              // wrong keys without a wait
        int lockoutAt;         // the wrong key that locks out
        long long firstWaitMs; // the wait after the first wrong key past `free`; doubles with each one
        long long lockoutMs;
        long long forgetMs;
    };
    static constexpr Policy kPerMac{3, 10, 1000, 15 * 60 * 1000, 60 * 60 * 1000};
    // A client may mistype on several devices; a client trying many MACs is
    // guessing all the same.
    static constexpr Policy kPerClient{20, 50, 1000, 15 * 60 * 1000, 60 * 60 * 1000};

    explicit KeyLimiter(const ServerClock& clock) : m_clock(clock) {}

    // Milliseconds until a key for this MAC from this client is heard; 0: now.
    long long waitMs(const std::string& mac, const std::string& client);
    void recordWrong(const std::string& mac, const std::string& client);
    void recordRight(const std::string& mac);

private:
    struct Entry {
        int wrong = 0;
        long long heardFrom = 0;  // no key is heard before this moment
        long long lastWrong = 0;
    };
    using Table = std::unordered_map<std::string, Entry>;
    long long waitIn(Table& table, const std::string& name, const Policy& policy, long long now);
    void bump(Table& table, const std::string& name, const Policy& policy, long long now);
    static void forgetOld(Table& table, const Policy& policy, long long now);

    const ServerClock& m_clock;
    std::mutex m_mutex;
    Table m_byMac;
    Table m_byClient;
};

}  // namespace nvs
