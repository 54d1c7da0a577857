#pragma once
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace nvs {

struct Device {
    std::string deviceId;  // as the player sends it (base64 of its identity)
    std::string macAddress;
    std::string deviceKey;
    bool parentSynced = false;
    // SHA-256 (hex) of the secret the backend issued to the installation that
    // holds this device; empty when none is issued yet (a device of an older
    // database) or the portal re-attached it.
    std::string secretHash;
    // Until this moment (ServerClock ms) the next authentication of the
    // device id is issued a new secret without one: the portal's re-attach.
    long long reattachUntilMs = 0;
};

struct StoredPlaylist {
    int id = 0;
    std::string name;
    std::string url;
    int isProtected = 0;
    // Demo rows keep "{base}", "{user}" and "{pass}" placeholders, filled in
    // per answer: the server's address differs from run to run.
    bool isTemplate = false;
};

// Devices, their playlists and their PIN sync state in one SQLite file in
// the data folder, so that what users add survives restarts. One connection,
// serialised by a mutex; every statement is prepared with bound values.
class BackendStore {
public:
    BackendStore() = default;
    ~BackendStore();
    BackendStore(const BackendStore&) = delete;
    BackendStore& operator=(const BackendStore&) = delete;

    // Opens (creating) <dir>/backend.sqlite; an empty dir keeps it in memory.
    bool open(const std::string& dir, std::string* error);

    std::optional<Device> findDevice(const std::string& deviceId);
    std::optional<Device> findByMac(const std::string& macAddress);
    // Creates the device with a fresh MAC identity and key, the hash of its
    // first secret and the given playlists (numbered from 0), atomically.
    std::optional<Device> createDevice(const std::string& deviceId, const std::vector<StoredPlaylist>& initial,
                                       const std::string& secretHash);
    // Keeps a newly issued secret's hash and closes any re-attach window.
    bool setSecret(const std::string& deviceId, const std::string& secretHash);
    // Forgets the device's secret and lets the next authentication until
    // `untilMs` be issued a new one.
    bool openReattach(const std::string& macAddress, long long untilMs);

    std::vector<StoredPlaylist> playlists(const std::string& deviceId);
    std::optional<StoredPlaylist> playlist(const std::string& deviceId, int id);
    // Inserts (no id) or replaces name and address of an existing playlist.
    std::optional<StoredPlaylist> savePlaylist(const std::string& deviceId, std::optional<int> id,
                                               const std::string& name, const std::string& url);
    bool deletePlaylist(const std::string& deviceId, int id);

    // Stores a salted hash of the PIN and marks the device synced.
    bool setPin(const std::string& macAddress, const std::string& pin);
    bool pinMatches(const std::string& macAddress, const std::string& pin);

private:
    bool exec(const char* sql);
    bool addMissingColumns();
    // The device selected by `where` (a WHERE clause binding ?1 to value).
    std::optional<Device> findBy(const char* where, const std::string& value);

    std::mutex m_mutex;
    sqlite3* m_db = nullptr;
};

}  // namespace nvs
