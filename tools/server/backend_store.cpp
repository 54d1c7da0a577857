/*
 * Stores devices, their playlists and PIN hashes through a single SQLite connection. open() has to
 * succeed first: it prepares the file, creates the tables and adds columns an older file lacks.
 * After that a public call locks m_mutex, runs one or more Statement objects and turns rows into
 * Device or StoredPlaylist values. The mutex is not recursive, so the private helpers exec, findBy
 * and addMissingColumns expect it held and must not call a public method. It also keeps
 * sqlite3_changes tied to the statement just run.
 */
#include "backend_store.h"
#include <QCryptographicHash>
#include <QRandomGenerator>
#include <cstdio>
#include <filesystem>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace nvs {

namespace {

// Owns one prepared statement.
class Statement {
public:
    // A failed prepare is logged and leaves the statement null. step() then reports SQLITE_ERROR,
    // so callers need to test only the result of step().
    Statement(sqlite3* db, const char* sql)
    {
        if (sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "nuvarro-server: sqlite: %s\n", sqlite3_errmsg(db));
            m_stmt = nullptr;
        }
    }
    // sqlite3_finalize accepts null, so a failed prepare needs no special case here.
    ~Statement() { sqlite3_finalize(m_stmt); }
    // Two copies would finalize the same statement twice.
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return m_stmt != nullptr; }
    // Parameter numbers start at 1. SQLITE_TRANSIENT makes SQLite copy the bytes at once, so a
    // temporary such as the pinHash result in setPin may be gone before step() runs.
    Statement& bind(int i, const std::string& v)
    {
        sqlite3_bind_text(m_stmt, i, v.data(), int(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& bind(int i, long long v)
    {
        sqlite3_bind_int64(m_stmt, i, v);
        return *this;
    }
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int step() { return m_stmt ? sqlite3_step(m_stmt) : SQLITE_ERROR; }
    // Column numbers start at 0, unlike bind. The text is fetched before its byte count, so the
    // count belongs to the UTF-8 form; SQL NULL becomes an empty string.
    std::string text(int col) const
    {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, col));
        return p ? std::string(p, size_t(sqlite3_column_bytes(m_stmt, col))) : std::string();
    }
    long long integer(int col) const { return sqlite3_column_int64(m_stmt, col); }

private:
    sqlite3_stmt* m_stmt = nullptr;
};

// The result is not checked against existing devices. The UNIQUE constraint on mac_address does
// that, and a clash makes createDevice roll back.
std::string randomMac()
{
    auto* rng = QRandomGenerator::global();
    unsigned char b[6];
    for (auto& c : b)
        c = static_cast<unsigned char>(rng->bounded(256));
    // Clears the two lowest bits, then sets the second: 0xFF becomes 0xFE and 0x00 becomes 0x02.
    b[0] = static_cast<unsigned char>((b[0] & 0xfc) | 0x02);  // locally administered, unicast
    // Six pairs of hex digits and five colons make 17 characters, plus the terminating zero.
    char out[18];
    std::snprintf(out, sizeof out, "%02X:%02X:%02X:%02X:%02X:%02X", b[0], b[1], b[2], b[3], b[4], b[5]);
    return out;
}

// Device keys and salts come from the system's generator: a seeded one can be
// predicted from the keys it has already handed out.
std::string randomDigits(int n)
{
    // The result stays text because leading zeros count: "004217" is a valid six-digit key.
    std::string s;
    for (int i = 0; i < n; ++i)
        s += char('0' + QRandomGenerator::system()->bounded(10));
    return s;
}

// findBy reads these columns by position, so their order must match the Device initialiser there.
// The last two may come from addMissingColumns, so this query works only after open() has
// finished.
constexpr const char* kDeviceColumns =
    "SELECT device_id, mac_address, device_key, parent_synced, secret_hash, reattach_until FROM devices";

// Hashes salt, colon and PIN as one string and returns 64 lower-case hex digits: salt "12" with
// PIN "3456" hashes "12:3456". setPin and pinMatches share it, and any change to the format makes
// stored hashes stop matching.
std::string pinHash(const std::string& salt, const std::string& pin)
{
    const std::string material = salt + ":" + pin;
    return QCryptographicHash::hash(QByteArray::fromStdString(material), QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

// Expects the columns in the order id, name, url, is_protected, is_template, which both playlist
// queries select.
StoredPlaylist rowToPlaylist(const Statement& s)
{
    StoredPlaylist p;
    p.id = int(s.integer(0));
    p.name = s.text(1);
    p.url = s.text(2);
    p.isProtected = int(s.integer(3));
    p.isTemplate = s.integer(4) != 0;
    return p;
}

// The database holds playlist addresses with provider user names and
// passwords: the folder and the files are the owner's alone, as the player's
// own stores are. The database file is created owner-only before SQLite opens
// it, because SQLite gives its journal, WAL and WAL-index files the mode of
// the database file. Files of an earlier run are narrowed too.
void makeOwnerOnly(const std::string& dir, const std::string& db)
{
    ::chmod(dir.c_str(), 0700);
    // The mode given to open applies only when the file is created, so fchmod repeats it for a
    // file that already exists.
    const int fd = ::open(db.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::fchmod(fd, 0600);
        ::close(fd);
    }
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        ::chmod((db + suffix).c_str(), 0600);  // absent ones are fine
}

}  // namespace

BackendStore::~BackendStore()
{
    // SQLite usually hands back a handle even when opening fails, so this also releases the one
    // left by an unsuccessful open().
    if (m_db)
        sqlite3_close(m_db);
}

// Runs fixed SQL that takes no values and returns no rows. The caller holds m_mutex, and m_db must
// be open.
bool BackendStore::exec(const char* sql)
{
    char* err = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        std::fprintf(stderr, "nuvarro-server: sqlite: %s\n", err ? err : "?");
        // SQLite allocates the message, so it has to be given back with sqlite3_free, which
        // accepts null.
        sqlite3_free(err);
        return false;
    }
    return true;
}

// Call it once, before any other method. `error` may be null; when the tables cannot be created it
// gets a general text and the SQLite message goes to stderr.
bool BackendStore::open(const std::string& dir, std::string* error)
{
    std::lock_guard lock(m_mutex);
    std::string path = ":memory:";
    if (!dir.empty()) {
        // The error code overload keeps a failure from throwing. A folder that could not be made
        // shows up as a failed sqlite3_open_v2 below.
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        path = (std::filesystem::path(dir) / "backend.sqlite").string();
        makeOwnerOnly(dir, path);
    }
    if (sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
            nullptr)
        != SQLITE_OK) {
        if (error)
            *error = m_db ? sqlite3_errmsg(m_db) : "cannot open the database";
        return false;
    }
    // Waits up to two seconds for a lock held by another connection before a statement fails as
    // busy.
    sqlite3_busy_timeout(m_db, 2000);
    // The chain stops at the first failure. foreign_keys belongs to the connection, not the file,
    // so it is set on each open; REFERENCES is not enforced without it. CREATE TABLE IF NOT EXISTS
    // leaves an existing table as it is, which is why addMissingColumns has to come last.
    const bool ok = exec("PRAGMA journal_mode=WAL;")  //
        && exec("PRAGMA foreign_keys=ON;")
        && exec("CREATE TABLE IF NOT EXISTS devices("
                " device_id TEXT PRIMARY KEY,"
                " mac_address TEXT NOT NULL UNIQUE,"
                " device_key TEXT NOT NULL,"
                " pin_salt TEXT NOT NULL DEFAULT '',"
                " pin_hash TEXT NOT NULL DEFAULT '',"
                " parent_synced INTEGER NOT NULL DEFAULT 0,"
                " created_at INTEGER NOT NULL DEFAULT (strftime('%s','now')));")
        && exec("CREATE TABLE IF NOT EXISTS playlists("
                " device_id TEXT NOT NULL REFERENCES devices(device_id) ON DELETE CASCADE,"
                " id INTEGER NOT NULL,"
                " name TEXT NOT NULL,"
                " url TEXT NOT NULL,"
                " is_protected INTEGER NOT NULL DEFAULT 0,"
                " is_template INTEGER NOT NULL DEFAULT 0,"
                " PRIMARY KEY(device_id, id));")
        && addMissingColumns();
    if (!ok && error)
        *error = "cannot create the tables";
    return ok;
}

// Databases of earlier runs have no secrets yet: their devices get the
// columns empty, and each is issued a secret on proof of its device key.
bool BackendStore::addMissingColumns()
{
    // New databases pass through here as well, since the CREATE TABLE above does not name these
    // two columns.
    bool hasSecret = false;
    bool hasReattach = false;
    {
        // table_info gives one row per column with the name in field 1. The block ends the
        // statement before ALTER TABLE touches the same table.
        Statement s(m_db, "PRAGMA table_info(devices)");
        while (s.step() == SQLITE_ROW) {
            hasSecret = hasSecret || s.text(1) == "secret_hash";
            hasReattach = hasReattach || s.text(1) == "reattach_until";
        }
    }
    // SQLite adds a NOT NULL column only with a non-null default, which existing rows then take. A
    // column already there skips its ALTER, so repeated opens change nothing.
    return (hasSecret || exec("ALTER TABLE devices ADD COLUMN secret_hash TEXT NOT NULL DEFAULT '';"))
        && (hasReattach || exec("ALTER TABLE devices ADD COLUMN reattach_until INTEGER NOT NULL DEFAULT 0;"));
}

// The caller holds m_mutex. `where` is joined into the SQL text, so it must be a literal and start
// with a space; only `value` is bound.
std::optional<Device> BackendStore::findBy(const char* where, const std::string& value)
{
    Statement s(m_db, (std::string(kDeviceColumns) + where).c_str());
    s.bind(1, value);
    if (s.step() != SQLITE_ROW)
        return std::nullopt;
    // Positional: the order follows both kDeviceColumns and the fields of Device.
    return Device{s.text(0), s.text(1), s.text(2), s.integer(3) != 0, s.text(4), s.integer(5)};
}

std::optional<Device> BackendStore::findDevice(const std::string& deviceId)
{
    std::lock_guard lock(m_mutex);
    return findBy(" WHERE device_id = ?1", deviceId);
}

std::optional<Device> BackendStore::findByMac(const std::string& macAddress)
{
    std::lock_guard lock(m_mutex);
    return findBy(" WHERE mac_address = ?1", macAddress);
}

bool BackendStore::setSecret(const std::string& deviceId, const std::string& secretHash)
{
    std::lock_guard lock(m_mutex);
    Statement s(m_db, "UPDATE devices SET secret_hash = ?2, reattach_until = 0 WHERE device_id = ?1");
    s.bind(1, deviceId).bind(2, secretHash);
    // An UPDATE that matches no row still ends in SQLITE_DONE, so the change count is what tells
    // an unknown device from a stored secret.
    return s.step() == SQLITE_DONE && sqlite3_changes(m_db) == 1;
}

bool BackendStore::openReattach(const std::string& macAddress, long long untilMs)
{
    std::lock_guard lock(m_mutex);
    // Both columns change in one statement, so no reader sees the window open with the old hash
    // still in place. The deadline is only stored here, not compared with the clock.
    Statement s(m_db, "UPDATE devices SET secret_hash = '', reattach_until = ?2 WHERE mac_address = ?1");
    s.bind(1, macAddress).bind(2, untilMs);
    return s.step() == SQLITE_DONE && sqlite3_changes(m_db) == 1;
}

std::optional<Device> BackendStore::createDevice(const std::string& deviceId,
                                                 const std::vector<StoredPlaylist>& initial,
                                                 const std::string& secretHash)
{
    // The device row and its playlists go into one transaction. An existing device id, a MAC clash
    // or a failed playlist insert rolls everything back and returns nullopt.
    std::lock_guard lock(m_mutex);
    if (!exec("BEGIN IMMEDIATE;"))
        return std::nullopt;
    Device d{deviceId, randomMac(), randomDigits(6), false, secretHash, 0};
    bool ok = true;
    {
        // The block finalizes the insert before the playlists and the COMMIT or ROLLBACK follow.
        Statement s(m_db,
            "INSERT INTO devices(device_id, mac_address, device_key, secret_hash) VALUES(?1, ?2, ?3, ?4)");
        s.bind(1, d.deviceId).bind(2, d.macAddress).bind(3, d.deviceKey).bind(4, d.secretHash);
        ok = s.step() == SQLITE_DONE;
    }
    // Stops at the first failed insert. The index becomes the playlist id, so three initial
    // playlists get 0, 1 and 2.
    for (size_t i = 0; ok && i < initial.size(); ++i) {
        Statement s(m_db,
            "INSERT INTO playlists(device_id, id, name, url, is_protected, is_template) VALUES(?1, ?2, ?3, ?4, ?5, ?6)");
        s.bind(1, d.deviceId)
            .bind(2, (long long)i)
            .bind(3, initial[i].name)
            .bind(4, initial[i].url)
            .bind(5, (long long)initial[i].isProtected)
            .bind(6, (long long)(initial[i].isTemplate ? 1 : 0));
        ok = s.step() == SQLITE_DONE;
    }
    exec(ok ? "COMMIT;" : "ROLLBACK;");
    if (!ok)
        return std::nullopt;
    return d;
}

std::vector<StoredPlaylist> BackendStore::playlists(const std::string& deviceId)
{
    std::lock_guard lock(m_mutex);
    std::vector<StoredPlaylist> out;
    Statement s(m_db,
        "SELECT id, name, url, is_protected, is_template FROM playlists WHERE device_id = ?1 ORDER BY id");
    s.bind(1, deviceId);
    // An unknown device gives an empty list, and so does an error in step(); callers cannot tell
    // the two apart.
    while (s.step() == SQLITE_ROW)
        out.push_back(rowToPlaylist(s));
    return out;
}

std::optional<StoredPlaylist> BackendStore::playlist(const std::string& deviceId, int id)
{
    std::lock_guard lock(m_mutex);
    // The device id is part of the key because playlist numbers repeat between devices.
    Statement s(m_db,
        "SELECT id, name, url, is_protected, is_template FROM playlists WHERE device_id = ?1 AND id = ?2");
    s.bind(1, deviceId).bind(2, (long long)id);
    if (s.step() != SQLITE_ROW)
        return std::nullopt;
    return rowToPlaylist(s);
}

std::optional<StoredPlaylist> BackendStore::savePlaylist(const std::string& deviceId, std::optional<int> id,
                                                         const std::string& name, const std::string& url)
{
    std::lock_guard lock(m_mutex);
    if (id) {
        // Clearing is_template makes the new address count as literal text, with no placeholders
        // to fill in. An id the device does not have changes no row and returns nullopt.
        Statement s(m_db,
            "UPDATE playlists SET name = ?3, url = ?4, is_template = 0 WHERE device_id = ?1 AND id = ?2");
        s.bind(1, deviceId).bind(2, (long long)*id).bind(3, name).bind(4, url);
        if (s.step() != SQLITE_DONE || sqlite3_changes(m_db) != 1)
            return std::nullopt;
        return StoredPlaylist{*id, name, url, 0, false};
    }
    // Taking the write lock before MAX(id) is read keeps another connection from claiming the same
    // number before the insert.
    if (!exec("BEGIN IMMEDIATE;"))
        return std::nullopt;
    int next = 1;
    {
        // Ids 0, 1 and 2 give 3; a device without playlists gives 1, because COALESCE turns the
        // NULL maximum into 0. Deleting the highest id frees it for the next insert.
        Statement s(m_db, "SELECT COALESCE(MAX(id), 0) + 1 FROM playlists WHERE device_id = ?1");
        s.bind(1, deviceId);
        if (s.step() == SQLITE_ROW)
            next = int(s.integer(0));
    }
    Statement s(m_db, "INSERT INTO playlists(device_id, id, name, url) VALUES(?1, ?2, ?3, ?4)");
    s.bind(1, deviceId).bind(2, (long long)next).bind(3, name).bind(4, url);
    const bool ok = s.step() == SQLITE_DONE;
    exec(ok ? "COMMIT;" : "ROLLBACK;");
    if (!ok)
        return std::nullopt;
    return StoredPlaylist{next, name, url, 0, false};
}

bool BackendStore::deletePlaylist(const std::string& deviceId, int id)
{
    std::lock_guard lock(m_mutex);
    // The remaining playlists keep their ids. Deleting the same one again changes no row and
    // returns false.
    Statement s(m_db, "DELETE FROM playlists WHERE device_id = ?1 AND id = ?2");
    s.bind(1, deviceId).bind(2, (long long)id);
    return s.step() == SQLITE_DONE && sqlite3_changes(m_db) == 1;
}

bool BackendStore::setPin(const std::string& macAddress, const std::string& pin)
{
    std::lock_guard lock(m_mutex);
    // A fresh salt on each call gives the same PIN a different hash every time it is set. Salt,
    // hash and sync mark change in one UPDATE, so they cannot get out of step.
    const std::string salt = randomDigits(16);
    Statement s(m_db, "UPDATE devices SET pin_salt = ?2, pin_hash = ?3, parent_synced = 1 WHERE mac_address = ?1");
    s.bind(1, macAddress).bind(2, salt).bind(3, pinHash(salt, pin));
    return s.step() == SQLITE_DONE && sqlite3_changes(m_db) == 1;
}

bool BackendStore::pinMatches(const std::string& macAddress, const std::string& pin)
{
    std::lock_guard lock(m_mutex);
    Statement s(m_db, "SELECT pin_salt, pin_hash FROM devices WHERE mac_address = ?1");
    s.bind(1, macAddress);
    // An empty hash means no PIN has been set; that and an unknown MAC both answer false for any
    // input.
    if (s.step() != SQLITE_ROW || s.text(1).empty())
        return false;
    return pinHash(s.text(0), pin) == s.text(1);
}

}  // namespace nvs
