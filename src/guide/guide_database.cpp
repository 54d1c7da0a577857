#include "guide/guide_database.h"
#include "repositories/storage/storage_repository.h"
#include "shared/utils/logging.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <limits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace nv::guide {

namespace {

const char* const kSchema = R"sql(
CREATE TABLE IF NOT EXISTS meta(key TEXT PRIMARY KEY, value) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS sources(
  id INTEGER PRIMARY KEY, url TEXT NOT NULL UNIQUE, origin TEXT NOT NULL DEFAULT 'playlist',
  imported_at INTEGER NOT NULL DEFAULT 0,
  channels INTEGER NOT NULL DEFAULT 0, programmes INTEGER NOT NULL DEFAULT 0,
  matched INTEGER NOT NULL DEFAULT 0, error TEXT NOT NULL DEFAULT '');
CREATE TABLE IF NOT EXISTS guide_channels(
  id INTEGER PRIMARY KEY, generation INTEGER NOT NULL, source_id INTEGER NOT NULL,
  xmltv_id TEXT NOT NULL, names TEXT NOT NULL DEFAULT '', icon TEXT NOT NULL DEFAULT '');
CREATE INDEX IF NOT EXISTS guide_channels_by_generation ON guide_channels(generation, source_id);
CREATE TABLE IF NOT EXISTS mappings(
  generation INTEGER NOT NULL, channel_id TEXT NOT NULL, guide_channel INTEGER NOT NULL,
  shift INTEGER NOT NULL DEFAULT 0, pass INTEGER NOT NULL, PRIMARY KEY(generation, channel_id)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS manual_mappings(
  channel_id TEXT PRIMARY KEY, source_url TEXT NOT NULL, xmltv_id TEXT NOT NULL) WITHOUT ROWID;
)sql";

// A prefix query reads one ready list from a prefix index when there is one
// of its length; without, it merges the lists of every term it covers first,
// which took 10 ms for a common word in a guide of 500,000 programmes. Typed
// words are short: longer ones are turned into their terms instead.
const char* const kPrefixLengths = "1 2 3";
constexpr int kLongestIndexedPrefix = 3;
// A longer word covering more terms than this is searched as a prefix after all.
constexpr int kMostTerms = 64;

const char* const kColumns = "id, start, stop, title, sub_title, description, category, icon, episode";

// Creates an empty file readable by its owner only, before SQLite makes it:
// SQLite gives its WAL and shared-memory files the same rights.
bool createPrivateFile(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    ::fchmod(fd, 0600);
    ::close(fd);
    return true;
}

// The words of a search text: runs of letters and digits.
QStringList searchWords(const QString& text)
{
    QStringList words;
    QString word;
    for (QChar c : text) {
        if (c.isLetterOrNumber()) {
            word += c;
        } else if (!word.isEmpty()) {
            words << word;
            word.clear();
        }
    }
    if (!word.isEmpty())
        words << word;
    return words;
}

// A word or term quoted so that it can never be read as FTS syntax.
QString quoted(const QString& word)
{
    QString w = word;
    w.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + w + QLatin1Char('"');
}

// Holds one read transaction over a run of statements. Each statement on its
// own would take and drop the file's shared lock and look at the WAL again,
// which costs more than the read itself when a screen asks about thousands
// of channels at once. Nested inside a caller's transaction it does nothing.
class ReadTransaction {
public:
    explicit ReadTransaction(SqliteDb& db)
        : m_db(db), m_began(sqlite3_get_autocommit(db.handle()) && db.exec("BEGIN"))
    {
    }
    ~ReadTransaction()
    {
        if (m_began)
            m_db.exec("COMMIT");
    }
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;

private:
    SqliteDb& m_db;
    bool m_began;
};

}  // namespace

QByteArray GuideDatabase::programmesTable(qint64 generation)
{
    return "programmes_" + QByteArray::number(generation);
}

QByteArray GuideDatabase::titlesTable(qint64 generation) { return "titles_" + QByteArray::number(generation); }

QByteArray GuideDatabase::createGenerationSql(qint64 generation)
{
    const QByteArray p = programmesTable(generation);
    // Titles are indexed without a copy of their own (contentless): a search
    // finds row ids and reads the titles from the programmes.
    return "CREATE TABLE " + p + "(id INTEGER PRIMARY KEY, guide_channel INTEGER NOT NULL, start INTEGER NOT NULL, "
           "stop INTEGER NOT NULL, title TEXT NOT NULL DEFAULT '', sub_title TEXT NOT NULL DEFAULT '', "
           "description TEXT NOT NULL DEFAULT '', category TEXT NOT NULL DEFAULT '', icon TEXT NOT NULL DEFAULT '', "
           "episode TEXT NOT NULL DEFAULT '');"
           "CREATE VIRTUAL TABLE " + titlesTable(generation) + " USING fts5(title, content = '', "
           "tokenize = 'unicode61 remove_diacritics 2', detail = none, columnsize = 0, prefix = '"
           + QByteArray(kPrefixLengths) + "');";
}

QByteArray GuideDatabase::indexGenerationSql(qint64 generation)
{
    const QByteArray p = programmesTable(generation);
    return "CREATE INDEX " + p + "_by_channel ON " + p + "(guide_channel, start, stop)";
}

bool GuideDatabase::dropGenerationsExcept(SqliteDb& db, qint64 keep)
{
    QList<qint64> found;
    {
        Statement s = db.prepare("SELECT name FROM sqlite_master WHERE type = 'table' AND name GLOB 'programmes_[0-9]*'");
        while (s.step() == SQLITE_ROW) {
            bool ok = false;
            const qint64 g = s.bytes(0).mid(11).toLongLong(&ok);
            if (ok && g != keep)
                found << g;
        }
    }
    bool ok = true;
    for (qint64 g : found)
        ok &= db.exec(("DROP TABLE IF EXISTS " + titlesTable(g) + "; DROP TABLE IF EXISTS " + programmesTable(g))
                          .constData());
    Statement chans = db.prepare("DELETE FROM guide_channels WHERE generation <> ?");
    Statement maps = db.prepare("DELETE FROM mappings WHERE generation <> ?");
    return ok && chans.bind(1, keep).run() && maps.bind(1, keep).run();
}

QString GuideDatabase::pathFor(const QString& directory, const QString& playlistId)
{
    // The data store's name rule makes any id a safe, distinct file name.
    return directory + QLatin1Char('/') + StorageRepository::setBoxName(playlistId).toLower()
           + QStringLiteral(".guide.sqlite");
}

void GuideDatabase::setAside(const QString& path)
{
    const QString aside = path + QStringLiteral(".damaged");
    QFile::remove(aside);
    if (!QFile::rename(path, aside))
        QFile::remove(path);
    QFile::remove(path + QStringLiteral("-wal"));
    QFile::remove(path + QStringLiteral("-shm"));
}

bool GuideDatabase::openOrRebuild(SqliteDb& db, const QString& path, QString* why)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    for (int attempt = 0; attempt < 2; ++attempt) {
        const bool existed = QFileInfo::exists(path);
        if (!existed && !createPrivateFile(path)) {
            if (why)
                *why = QStringLiteral("cannot create the guide database");
            return false;
        }
        bool usable = db.open(path, true);
        if (usable) {
            // A file of this layout needs no write to be read: readers on the
            // UI thread never wait for an import's lock here.
            // (A new file has no tables yet: ask the catalogue first.)
            Statement has = db.prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'meta'");
            const int hasRc = has.valid() ? has.step() : SQLITE_ERROR;
            has = Statement();
            Statement s;
            if (hasRc == SQLITE_ROW)
                s = db.prepare("SELECT value FROM meta WHERE key = 'schema'");
            const int rc = s.valid() ? s.step() : (hasRc == SQLITE_DONE ? SQLITE_DONE : SQLITE_ERROR);
            const bool current = rc == SQLITE_ROW && s.integer(0) == kSchemaVersion;
            const bool other = rc == SQLITE_ROW && !current;
            s = Statement();
            if (other || (rc != SQLITE_ROW && rc != SQLITE_DONE)) {
                usable = false;  // another layout, or a file that cannot be read
            } else if (!current) {
                usable = db.exec(kSchema);
                if (usable) {
                    Statement put = db.prepare("INSERT OR REPLACE INTO meta(key, value) VALUES ('schema', ?)");
                    usable = put.bind(1, qint64(kSchemaVersion)).run();
                }
            }
        }
        if (usable)
            return true;
        const int code = db.lastCode();
        db.close();
        if (attempt == 0 && existed) {
            qCWarning(lcStore) << "guide database unusable (code" << code << "); setting it aside and starting afresh";
            setAside(path);
            continue;
        }
        if (why)
            *why = QStringLiteral("cannot open the guide database");
        return false;
    }
    return false;
}

bool GuideDatabase::open(const QString& path)
{
    close();
    m_path = path;
    if (!openOrRebuild(m_db, path))
        return false;
    // Reads jump around the file (one channel here, another there): mapping
    // it spares a copy of every page read, and the pages stay the kernel's
    // to drop, unlike a cache of our own.
    m_db.exec("PRAGMA mmap_size=1073741824");
    m_generation = m_db.prepare("SELECT value FROM meta WHERE key = 'generation'");
    return true;
}

void GuideDatabase::close()
{
    m_generation = Statement();
    m_onAir = Statement();
    m_next = Statement();
    m_range = Statement();
    m_foldInsert = Statement();
    m_foldTerms = Statement();
    m_foldClear = Statement();
    m_vocab = Statement();
    m_foldedGeneration = -1;
    m_db.close();
    m_loadedGeneration = -1;
    m_mappings.clear();
    m_channelsOfGuide.clear();
    m_nowNextCache.clear();
}

qint64 GuideDatabase::importedAt()
{
    if (!isOpen())
        return 0;
    Statement s = m_db.prepare("SELECT value FROM meta WHERE key = 'imported_at'");
    return s.step() == SQLITE_ROW ? s.integer(0) : 0;
}

qint64 GuideDatabase::generation()
{
    if (!m_generation.valid())
        return 0;
    const qint64 g = m_generation.step() == SQLITE_ROW ? m_generation.integer(0) : 0;
    m_generation.reset();
    return g;
}

void GuideDatabase::loadMappings()
{
    const qint64 g = generation();
    if (g == m_loadedGeneration)
        return;
    m_mappings.clear();
    m_channelsOfGuide.clear();
    Statement s = m_db.prepare("SELECT channel_id, guide_channel, shift FROM mappings WHERE generation = ?");
    s.bind(1, g);
    while (s.step() == SQLITE_ROW) {
        const QString id = s.text(0);
        m_mappings.insert(id, Mapping{s.integer(1), s.integer(2)});
        m_channelsOfGuide[s.integer(1)].append(id);
    }
    m_loadedGeneration = g;
    m_nowNextCache.clear();
    m_onAir = Statement();
    m_next = Statement();
    m_range = Statement();
    if (g <= 0)
        return;
    const QByteArray select = QByteArray("SELECT ") + kColumns + " FROM " + programmesTable(g);
    m_onAir = m_db.prepare((select + " WHERE guide_channel = ? AND start < ? ORDER BY start DESC LIMIT 1").constData());
    // Now and next in one step: from the last programme that started before
    // the moment (or the moment itself), the first two.
    const QByteArray p = programmesTable(g);
    m_next = m_db.prepare(("SELECT id, start, stop, title, sub_title FROM " + p
                           + " WHERE guide_channel = ?1 AND start >= coalesce((SELECT start FROM " + p
                           + " WHERE guide_channel = ?1 AND start < ?2 ORDER BY start DESC LIMIT 1), ?2) "
                             "ORDER BY start LIMIT 2").constData());
    m_range = m_db.prepare((select + " WHERE guide_channel = ? AND start < ? AND stop > ? ORDER BY start").constData());
}

GuideProgramme GuideDatabase::lightRow(Statement& s, const QString& channelId, qint64 shift) const
{
    GuideProgramme p;
    p.id = s.integer(0);
    p.channelId = channelId;
    p.start = s.integer(1) + shift;
    p.stop = s.integer(2) + shift;
    p.title = s.text(3);
    p.subTitle = s.text(4);
    return p;
}

GuideProgramme GuideDatabase::row(Statement& s, const QString& channelId, qint64 shift) const
{
    GuideProgramme p;
    p.id = s.integer(0);
    p.channelId = channelId;
    p.start = s.integer(1) + shift;
    p.stop = s.integer(2) + shift;
    p.title = s.text(3);
    p.subTitle = s.text(4);
    p.description = s.text(5);
    p.category = s.text(6);
    p.icon = s.text(7);
    p.episode = s.text(8);
    return p;
}

bool GuideDatabase::hasGuide(const QString& channelId)
{
    if (!isOpen())
        return false;
    loadMappings();
    return m_mappings.contains(channelId);
}

std::optional<GuideProgramme> GuideDatabase::onAir(const QString& channelId, qint64 at, qint64 offsetSeconds)
{
    if (!isOpen())
        return std::nullopt;
    loadMappings();
    const auto m = m_mappings.constFind(channelId);
    if (m == m_mappings.constEnd())
        return std::nullopt;
    const qint64 shift = m->shift + offsetSeconds;
    std::optional<GuideProgramme> out;
    m_onAir.bind(1, m->guideChannel).bind(2, at - shift);
    if (m_onAir.step() == SQLITE_ROW && m_onAir.integer(2) + shift > at)
        out = row(m_onAir, channelId, shift);
    m_onAir.reset();
    return out;
}

QHash<QString, NowNext> GuideDatabase::nowAndNext(const QStringList& channelIds, qint64 at, qint64 offsetSeconds)
{
    QHash<QString, NowNext> out;
    if (!isOpen())
        return out;
    ReadTransaction reading(m_db);
    loadMappings();
    out.reserve(channelIds.size());
    for (const QString& id : channelIds) {
        const auto m = m_mappings.constFind(id);
        if (m == m_mappings.constEnd())
            continue;
        const qint64 shift = m->shift + offsetSeconds;
        const qint64 local = at - shift;
        auto known = m_nowNextCache.find(m->guideChannel);
        if (known == m_nowNextCache.end() || local < known->from || local >= known->until)
            known = m_nowNextCache.insert(m->guideChannel, readNowNext(m->guideChannel, local));
        NowNext nn = known->answer;
        for (std::optional<GuideProgramme>* p : {&nn.now, &nn.next}) {
            if (*p) {
                (*p)->channelId = id;
                (*p)->start += shift;
                (*p)->stop += shift;
            }
        }
        out.insert(id, std::move(nn));
    }
    return out;
}

GuideDatabase::KnownNowNext GuideDatabase::readNowNext(qint64 guideChannel, qint64 local)
{
    // The last programme that started before the moment comes first (on
    // air, or over already), then the one after it, which is next.
    KnownNowNext k;
    k.from = local;
    k.until = std::numeric_limits<qint64>::max();
    m_next.bind(1, guideChannel).bind(2, local);
    int n = 0;
    for (; n < 2 && m_next.step() == SQLITE_ROW; ++n) {
        const qint64 start = m_next.integer(1);
        const qint64 stop = m_next.integer(2);
        if (start < local && stop > local && !k.answer.now) {
            k.answer.now = lightRow(m_next, {}, 0);
            k.until = std::min(k.until, stop);
        } else if (start >= local && !k.answer.next) {
            k.answer.next = lightRow(m_next, {}, 0);
            // At its start it is still next; a second later it is on air.
            k.until = std::min(k.until, start + 1);
        }
    }
    m_next.reset();
    // Two programmes starting together leave what follows them unread: such
    // an answer holds for this moment only.
    if (n == 2 && !k.answer.next)
        k.until = local + 1;
    return k;
}

QList<GuideProgramme> GuideDatabase::programmes(const QString& channelId, qint64 from, qint64 to, qint64 offsetSeconds)
{
    QList<GuideProgramme> out;
    if (!isOpen())
        return out;
    loadMappings();
    const auto m = m_mappings.constFind(channelId);
    if (m == m_mappings.constEnd())
        return out;
    const qint64 shift = m->shift + offsetSeconds;
    m_range.bind(1, m->guideChannel).bind(2, to - shift).bind(3, from - shift);
    while (m_range.step() == SQLITE_ROW)
        out.append(row(m_range, channelId, shift));
    m_range.reset();
    return out;
}

QHash<QString, QList<GuideProgramme>> GuideDatabase::programmesFor(const QStringList& channelIds, qint64 from,
                                                                 qint64 to, qint64 offsetSeconds)
{
    QHash<QString, QList<GuideProgramme>> out;
    if (!isOpen() || from >= to)
        return out;
    ReadTransaction reading(m_db);
    loadMappings();
    out.reserve(channelIds.size());
    for (const QString& id : channelIds) {
        const auto m = m_mappings.constFind(id);
        if (m == m_mappings.constEnd() || out.contains(id))
            continue;
        const qint64 shift = m->shift + offsetSeconds;
        QList<GuideProgramme>& list = out[id];
        m_range.bind(1, m->guideChannel).bind(2, to - shift).bind(3, from - shift);
        while (m_range.step() == SQLITE_ROW)
            list.append(row(m_range, id, shift));
        m_range.reset();
    }
    return out;
}

QList<GuideProgramme> GuideDatabase::searchTitles(const QString& text, qint64 from, qint64 to, qint64 offsetSeconds,
                                                  int limit)
{
    QList<GuideProgramme> out;
    const QStringList words = searchWords(text);
    if (!isOpen() || words.isEmpty() || limit <= 0)
        return out;
    ReadTransaction reading(m_db);
    loadMappings();
    if (m_loadedGeneration <= 0)
        return out;
    QStringList parts;
    for (const QString& word : words) {
        if (word.size() <= kLongestIndexedPrefix) {
            parts << quoted(word) + QLatin1Char('*');
            continue;
        }
        const std::optional<QStringList> terms = termsStartingWith(word);
        if (!terms)
            parts << quoted(word) + QLatin1Char('*');
        else if (terms->isEmpty())
            return out;  // no title has a word starting with it
        else if (terms->size() == 1)
            parts << quoted(terms->first());
        else {
            QStringList any;
            for (const QString& t : *terms)
                any << quoted(t);
            parts << QLatin1Char('(') + any.join(QStringLiteral(" OR ")) + QLatin1Char(')');
        }
    }
    const QString query = parts.join(QStringLiteral(" AND "));
    // Shifts are per channel: select with a margin wide enough for any
    // shift (±1 day), then test each programme with its own.
    const QByteArray t = titlesTable(m_loadedGeneration);
    Statement s = m_db.prepare(
        ("SELECT p.id, p.start, p.stop, p.title, p.sub_title, p.description, p.category, p.icon, p.episode, "
         "p.guide_channel FROM " + t + " f JOIN " + programmesTable(m_loadedGeneration) + " p ON p.id = f.rowid "
         "WHERE " + t + " MATCH ? AND p.start < ? AND p.stop > ?").constData());
    s.bind(1, query).bind(2, to - offsetSeconds + 86400).bind(3, from - offsetSeconds - 86400);
    while (s.step() == SQLITE_ROW && out.size() < limit) {
        for (const QString& id : m_channelsOfGuide.value(s.integer(9))) {
            const qint64 shift = m_mappings.value(id).shift + offsetSeconds;
            if (s.integer(1) + shift < to && s.integer(2) + shift > from && out.size() < limit)
                out.append(row(s, id, shift));
        }
    }
    std::stable_sort(out.begin(), out.end(), [](const GuideProgramme& a, const GuideProgramme& b) { return a.start < b.start; });
    return out;
}

std::optional<QStringList> GuideDatabase::termsStartingWith(const QString& word)
{
    // The word as the title index holds its terms (folded, accents off):
    // FTS itself folds it, through a scratch index of the same tokenizer
    // in this connection's temporary schema, so that the two never differ.
    if (m_foldedGeneration != m_loadedGeneration) {
        m_foldInsert = Statement();
        m_foldTerms = Statement();
        m_foldClear = Statement();
        m_vocab = Statement();
        m_foldedGeneration = -1;
        if (!m_db.exec("CREATE VIRTUAL TABLE IF NOT EXISTS temp.fold USING fts5(word, "
                       "tokenize = 'unicode61 remove_diacritics 2', detail = none);"
                       "CREATE VIRTUAL TABLE IF NOT EXISTS temp.fold_terms USING fts5vocab(temp, fold, 'row');"))
            return std::nullopt;
        const QByteArray vocab = "titles_terms_" + QByteArray::number(m_loadedGeneration);
        m_db.exec(("DROP TABLE IF EXISTS temp." + vocab).constData());
        if (!m_db.exec(("CREATE VIRTUAL TABLE temp." + vocab + " USING fts5vocab(main, "
                        + titlesTable(m_loadedGeneration) + ", 'row')").constData()))
            return std::nullopt;
        m_foldInsert = m_db.prepare("INSERT INTO temp.fold(word) VALUES (?)");
        m_foldTerms = m_db.prepare("SELECT term FROM temp.fold_terms");
        m_foldClear = m_db.prepare("DELETE FROM temp.fold");
        m_vocab = m_db.prepare(("SELECT term FROM temp." + vocab + " WHERE term >= ?1 AND term < ?1 || char(1114111) "
                                "ORDER BY term LIMIT ?2").constData());
        if (!m_foldInsert.valid() || !m_foldTerms.valid() || !m_foldClear.valid() || !m_vocab.valid())
            return std::nullopt;
        m_foldedGeneration = m_loadedGeneration;
    }
    QStringList folded;
    if (!m_foldInsert.bind(1, word).run())
        return std::nullopt;
    while (m_foldTerms.step() == SQLITE_ROW)
        folded << m_foldTerms.text(0);
    m_foldTerms.reset();
    m_foldClear.run();
    if (folded.size() != 1)
        return std::nullopt;  // the tokenizer splits it: leave it to FTS
    QStringList terms;
    m_vocab.bind(1, folded.first()).bind(2, qint64(kMostTerms + 1));
    while (m_vocab.step() == SQLITE_ROW)
        terms << m_vocab.text(0);
    m_vocab.reset();
    if (terms.size() > kMostTerms)
        return std::nullopt;
    return terms;
}

QList<SourceInfo> GuideDatabase::sources()
{
    QList<SourceInfo> out;
    if (!isOpen())
        return out;
    Statement s = m_db.prepare(
        "SELECT url, origin, imported_at, channels, programmes, matched, error FROM sources ORDER BY id");
    while (s.step() == SQLITE_ROW) {
        SourceInfo i;
        i.url = s.text(0);
        i.origin = s.text(1);
        i.importedAt = s.integer(2);
        i.channels = s.integer(3);
        i.programmes = s.integer(4);
        i.matched = s.integer(5);
        i.error = s.text(6);
        out.append(i);
    }
    return out;
}

QList<GuideChannelInfo> GuideDatabase::guideChannels(const QString& filter, int limit)
{
    QList<GuideChannelInfo> out;
    if (!isOpen())
        return out;
    Statement s = m_db.prepare(
        "SELECT s.url, g.xmltv_id, g.names FROM guide_channels g JOIN sources s ON s.id = g.source_id "
        "WHERE g.generation = ? AND (? = '' OR instr(lower(g.xmltv_id), lower(?)) > 0 "
        "OR instr(lower(g.names), lower(?)) > 0) ORDER BY g.id LIMIT ?");
    s.bind(1, generation()).bind(2, filter).bind(3, filter).bind(4, filter).bind(5, qint64(limit));
    while (s.step() == SQLITE_ROW) {
        GuideChannelInfo c;
        c.sourceUrl = s.text(0);
        c.xmltvId = s.text(1);
        c.displayNames = s.text(2).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        out.append(c);
    }
    return out;
}

bool GuideDatabase::setManualMapping(const QString& channelId, const QString& sourceUrl, const QString& xmltvId)
{
    Statement s = m_db.prepare(
        "INSERT INTO manual_mappings(channel_id, source_url, xmltv_id) VALUES (?, ?, ?) "
        "ON CONFLICT(channel_id) DO UPDATE SET source_url = excluded.source_url, xmltv_id = excluded.xmltv_id");
    return s.bind(1, channelId).bind(2, redactUrl(sourceUrl)).bind(3, xmltvId).run();
}

bool GuideDatabase::clearManualMapping(const QString& channelId)
{
    Statement s = m_db.prepare("DELETE FROM manual_mappings WHERE channel_id = ?");
    return s.bind(1, channelId).run();
}

QHash<QString, QPair<QString, QString>> GuideDatabase::manualMappings()
{
    QHash<QString, QPair<QString, QString>> out;
    if (!isOpen())
        return out;
    Statement s = m_db.prepare("SELECT channel_id, source_url, xmltv_id FROM manual_mappings");
    while (s.step() == SQLITE_ROW)
        out.insert(s.text(0), qMakePair(s.text(1), s.text(2)));
    return out;
}

}  // namespace nv::guide
