#pragma once
#include "backend_store.h"
#include <optional>
#include <string>

namespace nvs {

struct Context;

// Whether a request comes from the installation that holds a device. The
// device id and the MAC identity only name a device (the id is the adapter's
// address in base64, the MAC is shown on screens); the proof is the secret the
// backend issued to the installation at its first authentication, or the
// device key, which is guessable and therefore counted by the key limiter.
struct ProofResult {
    enum class Outcome { Proved, Refused, Waiting };
    Outcome outcome = Outcome::Refused;
    long long waitMs = 0;  // Waiting: until a key is heard again
};

// `keyAccepted`: whether the device key may stand in for the secret.
ProofResult checkDeviceProof(Context& ctx, const Device& device, const std::string& secret, const std::string& key,
                             const std::string& client, bool keyAccepted);
// The portal's check of a device named by its MAC identity and proved by its
// key. An unknown MAC counts as a wrong key, so that it tells nothing either.
ProofResult checkMacAndKey(Context& ctx, const std::string& mac, const std::string& key, const std::string& client,
                           std::optional<Device>* device);

// 32 bytes from the system's generator, as unpadded base64url text.
std::string newDeviceSecret();
// What the store keeps of a secret: its SHA-256 in hex.
std::string deviceSecretHash(const std::string& secret);
// A wait as the whole seconds of a Retry-After header (at least 1).
long long retryAfterSeconds(long long waitMs);

}  // namespace nvs
