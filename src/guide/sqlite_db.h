#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <sqlite3.h>
#include <optional>
#include <utility>

namespace nv::guide {

// A prepared statement: values are always bound, never pasted into SQL.
// Owned by one thread at a time, like its connection.
class Statement {
public:
    Statement() = default;
    Statement(sqlite3* db, const char* sql);
    ~Statement();
    Statement(Statement&& o) noexcept : m_db(o.m_db), m_stmt(std::exchange(o.m_stmt, nullptr)) {}
    Statement& operator=(Statement&& o) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool valid() const { return m_stmt != nullptr; }
    Statement& bind(int i, qint64 v);
    Statement& bind(int i, QByteArrayView utf8);
    Statement& bind(int i, const QByteArray& utf8) { return bind(i, QByteArrayView(utf8)); }
    Statement& bind(int i, const QString& text);
    Statement& bindNull(int i);
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int step();
    // Steps a statement that returns no rows; true on SQLITE_DONE.
    bool run();
    void reset();

    qint64 integer(int col) const { return sqlite3_column_int64(m_stmt, col); }
    bool isNull(int col) const { return sqlite3_column_type(m_stmt, col) == SQLITE_NULL; }
    QString text(int col) const;
    QByteArray bytes(int col) const;

private:
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_stmt = nullptr;
};

// One connection with the settings every guide connection shares.
class SqliteDb {
public:
    SqliteDb() = default;
    ~SqliteDb() { close(); }
    SqliteDb(const SqliteDb&) = delete;
    SqliteDb& operator=(const SqliteDb&) = delete;

    // Opens (creating it when asked) with WAL and a busy time-out; false and
    // lastError() on failure.
    bool open(const QString& path, bool create);
    void close();
    bool isOpen() const { return m_db != nullptr; }
    sqlite3* handle() const { return m_db; }

    bool exec(const char* sql);
    Statement prepare(const char* sql) { return Statement(m_db, sql); }
    QString lastError() const;
    int lastCode() const { return m_db ? sqlite3_errcode(m_db) : SQLITE_CANTOPEN; }
    // A code that means the file is not a usable database.
    static bool isDamage(int code)
    {
        const int primary = code & 0xFF;
        return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
    }

private:
    sqlite3* m_db = nullptr;
};

}  // namespace nv::guide
