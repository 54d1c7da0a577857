/*
 * Decides whether a caller has proved that it holds a device, and makes and hashes the secrets
 * used for that. A secret is settled by comparing hashes alone, while a key goes through ctx.keys,
 * which is asked for a wait first and told the result afterwards. Both checks need that order:
 * asking after the comparison would let keys be tested during a wait.
 */
#include "device_proof.h"
#include "context.h"
#include <QByteArray>
#include <QCryptographicHash>
#include <QRandomGenerator>

namespace nvs {

namespace {

// Compares without stopping at the first difference, so that the time taken
// does not say how much of a guess was right.
bool sameText(const std::string& a, const std::string& b)
{
    unsigned char diff = a.size() == b.size() ? 0 : 1;
    // With unequal lengths a is compared with itself, which keeps the index in bounds while diff
    // already holds 1.
    const std::string& other = a.size() == b.size() ? b : a;
    for (size_t i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ other[i]);
    return diff == 0;
}

ProofResult proved() { return {ProofResult::Outcome::Proved, 0}; }
ProofResult refusedProof() { return {ProofResult::Outcome::Refused, 0}; }

}  // namespace

ProofResult checkDeviceProof(Context& ctx, const Device& device, const std::string& secret, const std::string& key,
                             const std::string& client, bool keyAccepted)
{
    // Secrets cannot be guessed: a wrong one is not counted, so that nobody
    // can lock the rightful installation out by sending wrong ones.
    if (!secret.empty() && !device.secretHash.empty() && sameText(deviceSecretHash(secret), device.secretHash))
        return proved();
    if (!keyAccepted || key.empty())
        return refusedProof();
    if (const long long wait = ctx.keys.waitMs(device.macAddress, client); wait > 0)
        return {ProofResult::Outcome::Waiting, wait};
    if (!sameText(key, device.deviceKey)) {
        ctx.keys.recordWrong(device.macAddress, client);
        return refusedProof();
    }
    ctx.keys.recordRight(device.macAddress);
    return proved();
}

ProofResult checkMacAndKey(Context& ctx, const std::string& mac, const std::string& key, const std::string& client,
                           std::optional<Device>* device)
{
    if (const long long wait = ctx.keys.waitMs(mac, client); wait > 0)
        return {ProofResult::Outcome::Waiting, wait};
    auto found = mac.empty() ? std::nullopt : ctx.store.findByMac(mac);
    // An unknown MAC, an empty key and a wrong key share one branch, so they are counted and
    // answered alike.
    if (!found || key.empty() || !sameText(key, found->deviceKey)) {
        ctx.keys.recordWrong(mac, client);
        return refusedProof();
    }
    ctx.keys.recordRight(mac);
    // Written only on success; a caller that does not need the record passes null.
    if (device)
        *device = std::move(found);
    return proved();
}

std::string newDeviceSecret()
{
    QByteArray bytes(32, '\0');
    // fillRange counts 32-bit words, so 32 bytes are 8 of them; the encoded text has 43
    // characters.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals).toStdString();
}

std::string deviceSecretHash(const std::string& secret)
{
    return QCryptographicHash::hash(QByteArray::fromStdString(secret), QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

// Rounds up: 1000 ms gives 1, 1001 gives 2, and 0 is raised to 1.
long long retryAfterSeconds(long long waitMs) { return std::max(1LL, (waitMs + 999) / 1000); }

}  // namespace nvs
