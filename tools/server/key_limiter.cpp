/*
 * Wrong keys are counted in one table by MAC and one by client, and each count sets a moment
 * before which no key is heard. waitMs answers before a key is tried, and recordWrong or
 * recordRight takes the outcome. These three take the mutex; waitIn, bump and forgetOld rely on it
 * being held.
 */
#include "key_limiter.h"
#include <algorithm>

namespace nvs {

namespace {

constexpr size_t kTidyAbove = 4096;  // entries before old ones are dropped

}  // namespace

long long KeyLimiter::waitIn(Table& table, const std::string& name, const Policy& policy, long long now)
{
    const auto it = table.find(name);
    if (it == table.end())
        return 0;
    if (it->second.heardFrom <= now && now - it->second.lastWrong >= policy.forgetMs) {
        table.erase(it);
        return 0;
    }
    return std::max(0LL, it->second.heardFrom - now);
}

void KeyLimiter::bump(Table& table, const std::string& name, const Policy& policy, long long now)
{
    // Tidied before the reference below is taken, since the sweep may erase this very entry.
    if (table.size() > kTidyAbove)
        forgetOld(table, policy, now);
    Entry& e = table[name];
    if (now - e.lastWrong >= policy.forgetMs)
        e.wrong = 0;
    e.lastWrong = now;
    ++e.wrong;
    if (e.wrong >= policy.lockoutAt) {
        e.heardFrom = now + policy.lockoutMs;
        e.wrong = 0;  // after the lockout the count starts again
        // Leaving here keeps the doubling below from replacing the lockout.
        return;
    }
    if (e.wrong > policy.free) {
        // With kPerMac the 4th wrong key waits 1 s, the 5th 2 s and the 9th 32 s; the 10th locks
        // out. The cap of 30 bounds the shift.
        const int doublings = std::min(e.wrong - policy.free - 1, 30);
        e.heardFrom = now + std::min(policy.firstWaitMs << doublings, policy.lockoutMs);
    }
}

void KeyLimiter::forgetOld(Table& table, const Policy& policy, long long now)
{
    for (auto it = table.begin(); it != table.end();) {
        if (it->second.heardFrom <= now && now - it->second.lastWrong >= policy.forgetMs)
            it = table.erase(it);
        else
            ++it;
    }
}

long long KeyLimiter::waitMs(const std::string& mac, const std::string& client)
{
    std::lock_guard lock(m_mutex);
    const long long now = m_clock.nowMs();
    return std::max(waitIn(m_byMac, mac, kPerMac, now), waitIn(m_byClient, client, kPerClient, now));
}

void KeyLimiter::recordWrong(const std::string& mac, const std::string& client)
{
    std::lock_guard lock(m_mutex);
    const long long now = m_clock.nowMs();
    bump(m_byMac, mac, kPerMac, now);
    bump(m_byClient, client, kPerClient, now);
}

void KeyLimiter::recordRight(const std::string& mac)
{
    std::lock_guard lock(m_mutex);
    // The client's count stays, so a right key for one MAC does not excuse wrong ones for others.
    m_byMac.erase(mac);
}

}  // namespace nvs
