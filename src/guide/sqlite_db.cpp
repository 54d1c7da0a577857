/*
 * Wraps SQLite connections and prepared statements. SqliteDb opens and configures a connection; a
 * Statement is prepared on it, filled through bind() and executed by step() or run(). Failures to
 * open, prepare or execute SQL text are logged. A statement that could not be prepared stays null:
 * binding it does nothing and step() gives SQLITE_MISUSE.
 */
#include "guide/sqlite_db.h"
#include "shared/utils/logging.h"

namespace nv::guide {

Statement::Statement(sqlite3* db, const char* sql) : m_db(db)
{
    if (!db || sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &m_stmt, nullptr) != SQLITE_OK) {
        qCWarning(lcStore) << "guide database: cannot prepare a statement:" << (db ? sqlite3_errmsg(db) : "closed");
        m_stmt = nullptr;
    }
}

Statement::~Statement()
{
    if (m_stmt)
        sqlite3_finalize(m_stmt);
}

Statement& Statement::operator=(Statement&& o) noexcept
{
    if (this != &o) {
        if (m_stmt)
            sqlite3_finalize(m_stmt);
        m_db = o.m_db;
        // The exchange leaves the source null, so the handle is finalized once, by its new owner.
        m_stmt = std::exchange(o.m_stmt, nullptr);
    }
    return *this;
}

// Parameters are numbered from 1, while the columns read by text() and bytes() count from 0.
Statement& Statement::bind(int i, qint64 v)
{
    if (m_stmt)
        sqlite3_bind_int64(m_stmt, i, v);
    return *this;
}

Statement& Statement::bind(int i, QByteArrayView utf8)
{
    // A null pointer would bind SQL NULL, so an empty view is given as "". SQLITE_TRANSIENT makes
    // SQLite copy the bytes, which the QString overload needs because its buffer dies on return.
    if (m_stmt)
        sqlite3_bind_text(m_stmt, i, utf8.data() ? utf8.data() : "", int(utf8.size()), SQLITE_TRANSIENT);
    return *this;
}

Statement& Statement::bind(int i, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return bind(i, QByteArrayView(utf8));
}

Statement& Statement::bindNull(int i)
{
    if (m_stmt)
        sqlite3_bind_null(m_stmt, i);
    return *this;
}

int Statement::step() { return m_stmt ? sqlite3_step(m_stmt) : SQLITE_MISUSE; }

bool Statement::run()
{
    const int rc = step();
    // This clears the bindings too, so every parameter must be bound again before the next run. A
    // statement that returns a row counts as failed here, as only SQLITE_DONE passes.
    reset();
    return rc == SQLITE_DONE;
}

void Statement::reset()
{
    if (m_stmt) {
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
    }
}

QString Statement::text(int col) const
{
    // Needs a current row. The text is fetched before its length, so that the byte count is that
    // of the UTF-8 form; NULL becomes a null string.
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, col));
    return p ? QString::fromUtf8(p, sqlite3_column_bytes(m_stmt, col)) : QString();
}

QByteArray Statement::bytes(int col) const
{
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, col));
    return p ? QByteArray(p, sqlite3_column_bytes(m_stmt, col)) : QByteArray();
}

bool SqliteDb::open(const QString& path, bool create)
{
    close();
    // NOMUTEX leaves out SQLite's lock on the connection, so one connection must not be used by
    // two threads at once.
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0) | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, flags, nullptr) != SQLITE_OK) {
        qCWarning(lcStore) << "guide database: cannot open:" << (m_db ? sqlite3_errmsg(m_db) : "no memory");
        return false;
    }
    sqlite3_extended_result_codes(m_db, 1);
    // The importer and the readers are separate connections: let one wait
    // briefly for the other's lock instead of failing at once.
    sqlite3_busy_timeout(m_db, 5000);
    return exec("PRAGMA journal_mode=WAL") && exec("PRAGMA synchronous=NORMAL");
}

void SqliteDb::close()
{
    if (m_db) {
        // With statements still alive, close_v2 puts off freeing the connection until the last of
        // them is finalized.
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

bool SqliteDb::exec(const char* sql)
{
    if (!m_db)
        return false;
    char* message = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        qCWarning(lcStore) << "guide database:" << (message ? message : "error");
        sqlite3_free(message);
        return false;
    }
    return true;
}

QString SqliteDb::lastError() const
{
    return m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("the database is not open");
}

}  // namespace nv::guide
