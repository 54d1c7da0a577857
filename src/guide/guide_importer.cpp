/*
 * Streams guide bytes through a decoder and an XML reader, whose callbacks turn channels and
 * programmes into rows of a new, still unused generation. The matcher says on the way which guide
 * channels are worth storing programmes for, and later, better matches are settled at the end.
 * Rows are committed in batches, so a failure has to delete what was already committed as well as
 * roll back the open transaction. The first failure is latched in a flag that the later steps
 * check, so callers may keep calling in the usual order and learn the reason from finish(). Source
 * results are kept by position, and that position links matcher choices, taken channels and counts
 * to their source.
 */
#include "guide/guide_importer.h"
#include "guide/guide_database.h"
#include "shared/utils/logging.h"
#include <QFile>
#include <QUrl>
#include <cmath>
#include <limits>

namespace nv::guide {

namespace {
// Rows inserted, channels and programmes together, before the open transaction is committed and a
// new one begun.
constexpr qint64 kBatchRows = 20000;
// Length given to a programme without a stop when no later start can bound it.
constexpr qint64 kLastProgrammeSeconds = 3600;
constexpr qint64 kFileChunk = 1 << 20;
}  // namespace

// What is remembered about one guide channel while its source is being read. An entry is created
// by whichever comes first, the channel's own element or a programme that refers to it.
struct GuideImporter::GuideKey {
    qint64 key = 0;        // guide_channels row
    bool named = false;    // its <channel> element was read
    bool taken = false;    // some playlist channel has it as best candidate
    // Highest stop stored so far. Starting at the lowest possible value means the first programme
    // can't look like an overlap.
    qint64 lastStop = std::numeric_limits<qint64>::min();
    std::optional<XmltvProgramme> pending;  // waiting for a stop
};

// Everything that belongs to the source being read. It lives from startSource() to endSource(),
// which keeps nothing of it but the result.
struct GuideImporter::SourceState {
    SourceResult result;
    QString storedUrl;  // the address as the file keeps it
    qint64 sourceId = 0;
    // The position this source's result will take in m_results. It holds because endSource()
    // appends one result for the source that was started, even when it failed.
    int index = 0;
    // Keyed by the id as the source writes it. The map belongs to one source, so the same id in
    // two sources gives two separate guide channels.
    QHash<QByteArray, GuideKey> keys;
    std::unique_ptr<XmltvReader> reader;
    // Declared after the reader because its callback holds a plain pointer to it: members are
    // destroyed in reverse order, so the decoder goes first.
    std::unique_ptr<ByteDecoder> decoder;
    bool failed = false;
};

GuideImporter::GuideImporter(QString databasePath, PlaylistGuideInput input, ImportWindow window)
    : m_path(std::move(databasePath)), m_input(std::move(input)), m_window(window)
{
}

// An import given up without finish() or cancel() still has its generation number, and its rows
// are removed here. Both of those set the number to 0, so nothing is dropped twice and a
// generation now in use is left alone.
GuideImporter::~GuideImporter()
{
    if (m_db.isOpen() && m_generation > 0)
        dropGeneration();
}

bool GuideImporter::isLocal(const QString& url)
{
    const QUrl u(url);
    return u.scheme().isEmpty() || u.isLocalFile() || (u.scheme().size() == 1);  // "C:/..." reads as scheme "c"
}

QString GuideImporter::localPath(const QString& url)
{
    const QUrl u(url);
    return u.isLocalFile() ? u.toLocalFile() : url;
}

// A channel's own value wins even when it is 0, and an unusable one gives 0 rather than falling
// back to the header. Values that are not finite or lie beyond 48 hours either way count as no
// shift. Fractions are kept: -1.5 hours gives -5400 seconds.
qint64 GuideImporter::shiftSeconds(const PlaylistChannel& c, std::optional<double> headerShiftHours)
{
    const std::optional<double> hours = c.tvgShiftHours ? c.tvgShiftHours : headerShiftHours;
    if (!hours || !std::isfinite(*hours) || std::abs(*hours) > 48)
        return 0;
    return std::llround(*hours * 3600.0);
}

// Keeps the first reason, since later errors are often just its consequences, but looks for a
// damage code on each call. Returns false so that callers can fail and return in one statement.
bool GuideImporter::fail(const QString& why)
{
    if (!m_failed) {
        m_error = why;
        m_failed = true;
    }
    if (SqliteDb::isDamage(m_db.lastCode()))
        m_damage = true;
    return false;
}

// Opens the database, clears leftovers, picks the generation number and leaves a transaction open
// for the rows to come. On failure the caller need not clean up: finish(), cancel() or the
// destructor does it.
bool GuideImporter::begin()
{
    QString why;
    if (!GuideDatabase::openOrRebuild(m_db, m_path, &why))
        return fail(why);
    // The import writes in big batches: a page cache of its own holds the
    // index pages it keeps returning to, and checkpoints come seldom, so
    // that pages are not written to the WAL and the file again and again.
    m_db.exec("PRAGMA cache_size=-16384; PRAGMA wal_autocheckpoint=8192");
    {
        Statement g = m_db.prepare("SELECT value FROM meta WHERE key = 'generation'");
        m_previous = g.step() == SQLITE_ROW ? g.integer(0) : 0;
    }
    // Rows of imports that never finished (killed, failed) go first.
    cleanupOld(m_previous);
    {
        // The cleanup above may have failed, so the new number must clear leftover rows too. With
        // generation 7 in use and rows of 9 still there, the import becomes 10; after a good
        // cleanup it is 8.
        Statement g = m_db.prepare("SELECT max(generation) FROM guide_channels");
        const qint64 highest = g.step() == SQLITE_ROW ? g.integer(0) : 0;
        m_generation = std::max(highest, m_previous) + 1;
    }
    m_insChannel = m_db.prepare(
        "INSERT INTO guide_channels(generation, source_id, xmltv_id, names, icon) VALUES (?, ?, ?, ?, ?)");
    m_updChannel = m_db.prepare("UPDATE guide_channels SET names = ?, icon = ? WHERE id = ?");
    if (!m_db.exec("BEGIN"))
        return fail(QStringLiteral("cannot write the guide database: %1").arg(m_db.lastError()));
    // From here on a transaction is open until finish() commits; dropGeneration() reads this flag
    // to know that it must roll back first.
    m_inTransaction = true;
    // The generation's tables come with the first batch; the index on them
    // is built once at the end, which is faster than keeping it up per row.
    if (!m_db.exec(GuideDatabase::createGenerationSql(m_generation).constData()))
        return fail(QStringLiteral("cannot write the guide database: %1").arg(m_db.lastError()));
    // Can't be prepared earlier with the other statements: SQLite resolves table names when
    // preparing, and this generation's table has only just been created.
    m_insProgramme = m_db.prepare(
        ("INSERT INTO " + GuideDatabase::programmesTable(m_generation)
         + "(guide_channel, start, stop, title, sub_title, description, category, icon, episode) "
           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)").constData());
    if (!m_insChannel.valid() || !m_insProgramme.valid())
        return fail(QStringLiteral("cannot write the guide database: %1").arg(m_db.lastError()));
    ChannelMatcher::Manual manual;
    {
        // The source addresses here are the ones with credentials hidden, which is why keyFor()
        // offers the stored address to the matcher and not the real one.
        Statement s = m_db.prepare("SELECT channel_id, source_url, xmltv_id FROM manual_mappings");
        while (s.step() == SQLITE_ROW)
            manual.insert(s.text(0), qMakePair(s.text(1), s.text(2)));
    }
    m_matcher = std::make_unique<ChannelMatcher>(m_input.channels, manual);
    return true;
}

// Called after each inserted row. It commits and at once begins again, so the import is inside a
// transaction whenever rows are written. The committed rows stay unused until finish() changes the
// generation in meta.
bool GuideImporter::commitBatch()
{
    if (++m_sinceCommit < kBatchRows)
        return true;
    m_sinceCommit = 0;
    if (!m_db.exec("COMMIT") || !m_db.exec("BEGIN"))
        return fail(QStringLiteral("cannot write the guide database: %1").arg(m_db.lastError()));
    return true;
}

// The previous source must have been ended first: replacing m_source discards its result. After an
// earlier failure the state is still created, without reader or decoder, so that endSource() can
// record a result for this source too.
void GuideImporter::startSource(const QString& url, const QString& origin)
{
    m_source = std::make_unique<SourceState>();
    m_source->result.url = url;
    // The file keeps sources without their credentials (a provider's guide
    // address carries the account's): they name the source, nothing more.
    m_source->storedUrl = redactUrl(url);
    m_source->index = int(m_results.size());
    if (m_failed)
        return;
    // A source known from an earlier import keeps its row and id. The DO UPDATE is also what makes
    // RETURNING give the id in that case, as DO NOTHING would return no row.
    Statement s = m_db.prepare(
        "INSERT INTO sources(url, origin) VALUES (?, ?) ON CONFLICT(url) DO UPDATE SET origin = excluded.origin "
        "RETURNING id");
    if (s.bind(1, m_source->storedUrl).bind(2, origin).step() == SQLITE_ROW) {
        m_source->sourceId = s.integer(0);
        m_sourceIds.append(m_source->sourceId);
    }
    else
        fail(QStringLiteral("cannot write the guide database: %1").arg(m_db.lastError()));
    XmltvReader::Handlers h;
    // Both callbacks work on m_source, so it has to stay in place for as long as the reader is
    // being fed.
    h.channel = [this](XmltvChannel& c) { return onChannel(c); };
    h.programme = [this](XmltvProgramme& p) { return onProgramme(p); };
    m_source->reader = std::make_unique<XmltvReader>(std::move(h));
    XmltvReader* reader = m_source->reader.get();
    m_source->decoder = std::make_unique<ByteDecoder>([reader](QByteArrayView b) { return reader->push(b); });
}

// A refusal marks only this source as failed; the import can go on with the next one. The reason
// is collected later by endSource().
bool GuideImporter::push(QByteArrayView bytes)
{
    if (!m_source || m_source->failed || m_failed)
        return false;
    if (!m_source->decoder->push(bytes)) {
        m_source->failed = true;
        return false;
    }
    return true;
}

// Finds or creates the entry for a guide channel. `names` is null when a programme refers to the
// channel and set when its own element was read. Returns null when the row cannot be inserted. The
// pointer leads into the hash and must not be kept past the next call, which may insert and move
// entries.
GuideImporter::GuideKey* GuideImporter::keyFor(const QByteArray& xmltvId, const QList<QByteArray>* names,
                                               const QByteArray& icon)
{
    SourceState& s = *m_source;
    auto it = s.keys.find(xmltvId);
    const bool fresh = it == s.keys.end();
    if (fresh) {
        const QByteArray joined = names ? names->join('\n') : QByteArray();
        m_insChannel.bind(1, m_generation).bind(2, s.sourceId).bind(3, xmltvId).bind(4, joined).bind(5, icon);
        if (!m_insChannel.run()) {
            fail(QStringLiteral("cannot write the guide database: %1").arg(m_db.lastError()));
            return nullptr;
        }
        GuideKey k;
        k.key = sqlite3_last_insert_rowid(m_db.handle());
        it = s.keys.insert(xmltvId, std::move(k));
        ++s.result.channels;
        commitBatch();
    } else if (names && !it->named) {
        // A programme came before the channel's element, so the row was created without names or
        // icon; they are filled in now. Once an entry is named, further elements with the same id
        // change nothing.
        m_updChannel.bind(1, names->join('\n')).bind(2, icon).bind(3, it->key);
        m_updChannel.run();
    }
    // A channel is offered when first seen and once more when its names arrive, since names can
    // bring a match that the id alone did not.
    if (fresh || (names && !it->named)) {
        static const QList<QByteArray> none;
        if (m_matcher->offer(it->key, s.index, s.storedUrl, xmltvId, names ? *names : none)) {
            // Stays set even if another guide channel later wins the same playlist channel;
            // finish() then deletes the programmes stored for the loser.
            it->taken = true;
            m_taken.insert(it->key, s.index);
        }
        if (names)
            it->named = true;
    }
    return &*it;
}

bool GuideImporter::onChannel(XmltvChannel& c)
{
    return keyFor(c.id, &c.displayNames, c.icon) != nullptr || !m_failed;
}

// Stores the programme, or holds it back until its stop is known. A held programme ends at the
// start of the next one: begun at 18:00 and followed by one at 19:30, it stops at 19:30. If the
// next start is not later than its own, it gets an hour and ends at 19:00. Returning false stops
// the reading.
bool GuideImporter::onProgramme(XmltvProgramme& p)
{
    if (m_failed)
        return false;
    if (p.channel.isEmpty())
        return true;
    GuideKey* k = keyFor(p.channel, nullptr, {});
    if (!k)
        return false;
    // Programmes of a channel that is not a best match at this moment are skipped, which keeps the
    // bulk of a large guide out of the database.
    if (!k->taken)
        return true;
    if (!p.stop) {
        if (k->pending) {
            XmltvProgramme prev = std::move(*k->pending);
            prev.stop = p.start > prev.start ? p.start : prev.start + kLastProgrammeSeconds;
            if (!write(*k, prev))
                return false;
        }
        k->pending = std::move(p);
        return true;
    }
    if (k->pending) {
        XmltvProgramme prev = std::move(*k->pending);
        // Moving out of an optional leaves it engaged, so it must be reset or the same programme
        // would be written again.
        k->pending.reset();
        prev.stop = p.start > prev.start ? p.start : prev.start + kLastProgrammeSeconds;
        if (!write(*k, prev))
            return false;
    }
    return write(*k, p);
}

// Needs a programme whose stop is set. One that merely reaches into the window is kept at full
// length; one that ends exactly at its beginning or starts exactly at its end is left out.
bool GuideImporter::write(GuideKey& k, const XmltvProgramme& p)
{
    const qint64 stop = *p.stop;
    if (stop <= p.start || stop <= m_window.begin() || p.start >= m_window.end())
        return true;
    // Starts before something already stored has ended, so it overlaps or came out of order:
    // 10:00-11:00 followed by 10:30-11:30 flags the channel. Only flagged channels are reworked by
    // fixChannel(), the others being in order already.
    if (p.start < k.lastStop)
        m_flagged.insert(k.key);
    k.lastStop = std::max(k.lastStop, stop);
    m_insProgramme.bind(1, k.key).bind(2, p.start).bind(3, stop).bind(4, p.title).bind(5, p.subTitle)
        .bind(6, p.description).bind(7, p.category).bind(8, p.icon).bind(9, p.episode);
    if (!m_insProgramme.run())
        return fail(QStringLiteral("cannot write the guide database: %1").arg(m_db.lastError()));
    ++m_source->result.programmes;
    return commitBatch();
}

// Closes the current source and records its result, failed or not. Without a current source it
// does nothing.
void GuideImporter::endSource(const QString& transportError)
{
    if (!m_source)
        return;
    SourceState& s = *m_source;
    QString error = transportError;
    // The decoder is finished before the reader, because it may still hand over its last bytes.
    // After a broken transfer neither is finished, and the transport error stands as the reason.
    if (error.isEmpty() && !s.failed && !m_failed) {
        if (!s.decoder->finish())
            s.failed = true;
        else if (s.decoder->bytesOut() == 0)
            error = QStringLiteral("the guide is empty");
        else if (!s.reader->finish())
            s.failed = true;
    }
    // The reader's message comes first; the decoder's is used when the reader has none to give.
    if (error.isEmpty() && s.failed)
        error = !s.reader->error().isEmpty() ? s.reader->error() : s.decoder->error();
    if (error.isEmpty() && m_failed)
        error = m_error;
    if (error.isEmpty()) {
        // Programmes still waiting for their stop: the last of each channel.
        for (auto it = s.keys.begin(); it != s.keys.end() && !m_failed; ++it) {
            // Writing adds no entries to the hash, so the iterator stays valid. A write error here
            // ends the loop through m_failed, which finish() checks.
            if (!it->pending)
                continue;
            XmltvProgramme last = std::move(*it->pending);
            it->pending.reset();
            last.stop = last.start + kLastProgrammeSeconds;
            write(*it, last);
        }
        if (s.reader->stats().unknownZones > 0)
            qCInfo(lcContent) << "guide: times with an unknown zone were read as UTC:" << s.reader->stats().unknownZones;
    }
    s.result.error = error;
    if (!error.isEmpty())
        qCWarning(lcContent).noquote() << "guide source failed:" << error;
    m_results.append(s.result);
    m_source.reset();
}

// Each way out passes through endSource(), so an unreadable file is recorded as a failed source
// like any other.
void GuideImporter::importFile(const QString& url, const QString& path, const QString& origin)
{
    startSource(url, origin);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        endSource(QStringLiteral("cannot read the file %1").arg(path));
        return;
    }
    QByteArray buffer(kFileChunk, Qt::Uninitialized);
    for (;;) {
        const qint64 n = f.read(buffer.data(), kFileChunk);
        if (n < 0) {
            endSource(QStringLiteral("cannot read the file %1").arg(path));
            return;
        }
        if (n == 0)
            break;
        // The source has failed, but no transport error is passed on: endSource() then reports the
        // reader's, decoder's or database's own reason.
        if (!push(QByteArrayView(buffer.constData(), n)))
            break;
    }
    endSource();
}

// Makes one channel's programmes follow each other without overlap. With 10:00-11:00 and
// 10:30-11:30 the first is cut to end at 10:30. The returned number of deleted rows lets finish()
// correct its count; cutting changes no count.
qint64 GuideImporter::fixChannel(qint64 key)
{
    // Programmes in start order; each ends at the latest when the next begins.
    const QByteArray table = GuideDatabase::programmesTable(m_generation);
    Statement s = m_db.prepare(("SELECT id, start, stop FROM " + table + " WHERE guide_channel = ? ORDER BY start, id").constData());
    struct Row { qint64 id, start, stop; };
    // All rows are read before any is changed, so the updates don't disturb the query that is
    // walking the same table.
    QList<Row> rows;
    s.bind(1, key);
    while (s.step() == SQLITE_ROW)
        rows.append(Row{s.integer(0), s.integer(1), s.integer(2)});
    Statement cut = m_db.prepare(("UPDATE " + table + " SET stop = ? WHERE id = ?").constData());
    Statement drop = m_db.prepare(("DELETE FROM " + table + " WHERE id = ?").constData());
    qint64 dropped = 0;
    // Comparing neighbours is enough because the rows are sorted by start. The last row has no
    // successor and keeps its stop. Of three entries with the same start, the first two are
    // deleted.
    for (qsizetype i = 0; i + 1 < rows.size(); ++i) {
        const qint64 next = rows[i + 1].start;
        if (rows[i].stop <= next)
            continue;
        // Same start: the later entry wins.
        if (next <= rows[i].start) {
            if (!drop.bind(1, rows[i].id).run())
                return -1;
            ++dropped;
        } else if (!cut.bind(1, next).bind(2, rows[i].id).run()) {
            return -1;
        }
    }
    return dropped;
}

// Removes the unfinished import. The rollback undoes only the current batch, and it must come
// first since cleanupOld() begins a transaction of its own; the cleanup then deletes the batches
// already committed.
void GuideImporter::dropGeneration()
{
    if (!m_db.isOpen() || m_generation <= 0)
        return;
    if (m_inTransaction) {
        m_db.exec("ROLLBACK");
        m_inTransaction = false;
    }
    cleanupOld(m_previous);
}

// Must not be called with a transaction open, as SQLite does not nest BEGIN. A failure is logged
// and nothing more: the rows left behind belong to generations not in use, and the next begin()
// tries again.
void GuideImporter::cleanupOld(qint64 keep)
{
    m_db.exec("BEGIN");
    const bool ok = GuideDatabase::dropGenerationsExcept(m_db, keep);
    m_db.exec(ok ? "COMMIT" : "ROLLBACK");
    if (!ok)
        qCWarning(lcStore) << "guide database: cannot remove an old guide:" << m_db.lastError();
}

// If the import had already failed, that earlier reason is the one kept. Later push() calls return
// false and finish() reports the failure.
void GuideImporter::cancel(const QString& why)
{
    fail(why);
    dropGeneration();
    m_generation = 0;
}

// Settles the matches, trims the stored programmes, writes the mappings and then switches
// generations. The steps build on each other: counts are corrected before the check for an empty
// guide, and titles are indexed after the last deletion.
ImportResult GuideImporter::finish()
{
    ImportResult out;
    // Until the commit succeeds, the caller is told that the previous generation is the one in
    // use.
    out.generation = m_previous;
    auto failed = [&](const QString& why) {
        fail(why);
        out.sources = m_results;
        out.error = m_error;
        dropGeneration();
        m_generation = 0;
        qCWarning(lcContent).noquote() << "guide import failed, the previous guide stays:" << out.error;
        return out;
    };
    if (m_failed)
        return failed(m_error);
    int good = 0;
    QStringList errors;
    for (const SourceResult& r : m_results) {
        if (r.error.isEmpty())
            ++good;
        else
            errors << r.error;
    }
    if (m_results.isEmpty())
        return failed(QStringLiteral("the playlist names no guide source"));
    // With an older guide in use, any failed source keeps it: better a
    // complete older guide than a newer one with channels missing.
    if (good == 0 || (!errors.isEmpty() && m_previous > 0))
        return failed(errors.join(QStringLiteral("; ")));

    // The choices, the guide channels kept, matches per source.
    const auto& choices = m_matcher->choices();
    QSet<qint64> kept;
    QList<qint64> matchedPerSource(m_results.size(), 0);
    // A negative key marks a playlist channel without a match. Several playlist channels may share
    // one guide channel: it is kept once but counts as a match for each of them.
    for (const auto& c : choices)
        if (c.key >= 0) {
            kept.insert(c.key);
            ++matchedPerSource[c.sourceIndex];
        }
    if (kept.isEmpty())
        return failed(QStringLiteral("no channel of the playlist matched the guide"));
    if (!m_db.exec(GuideDatabase::indexGenerationSql(m_generation).constData()))
        return failed(QStringLiteral("cannot write the guide database: %1").arg(m_db.lastError()));
    const QByteArray table = GuideDatabase::programmesTable(m_generation);
    // Guide channels that lost their playlist channel to a better match.
    Statement dropAll = m_db.prepare(("DELETE FROM " + table + " WHERE guide_channel = ?").constData());
    // m_taken holds the guide channels that were a best match at some time, and so the ones that
    // can have programmes stored.
    for (auto it = m_taken.cbegin(); it != m_taken.cend(); ++it) {
        if (kept.contains(it.key()))
            continue;
        if (!dropAll.bind(1, it.key()).run())
            return failed(QStringLiteral("cannot write the guide database: %1").arg(m_db.lastError()));
        // Reads the row count of the DELETE just run, so no other statement may come between. A
        // source with 120 stored programmes that loses 40 here reports 80.
        m_results[it.value()].programmes -= sqlite3_changes(m_db.handle());
    }
    for (qint64 key : std::as_const(m_flagged)) {
        if (!kept.contains(key))
            continue;
        const qint64 dropped = fixChannel(key);
        if (dropped < 0)
            return failed(QStringLiteral("cannot write the guide database: %1").arg(m_db.lastError()));
        m_results[m_taken.value(key)].programmes -= dropped;
    }

    // Summed after the deletions above, so programmes of channels that lost their match cannot
    // make an otherwise empty guide look filled.
    qint64 programmes = 0;
    for (const SourceResult& r : m_results)
        programmes += r.programmes;
    // A guide of matched channels with nothing in the window (an outdated
    // file) would blank a guide that still has days to run.
    if (programmes == 0)
        return failed(QStringLiteral("the guide has no programmes within %1 days of now for the playlist's channels")
                          .arg(std::max(m_window.daysBack, m_window.daysAhead)));

    // Filled in one go from the rows that remain. The rowid is the programme's id, which leads
    // from a title found back to its programme.
    Statement fts = m_db.prepare(("INSERT INTO " + GuideDatabase::titlesTable(m_generation) + "(rowid, title) SELECT id, title FROM "
                                  + table).constData());
    if (!fts.run())
        return failed(QStringLiteral("cannot write the guide database: %1").arg(m_db.lastError()));
    Statement map = m_db.prepare(
        "INSERT INTO mappings(generation, channel_id, guide_channel, shift, pass) VALUES (?, ?, ?, ?, ?)");
    for (qsizetype i = 0; i < choices.size(); ++i) {
        if (choices[i].key < 0)
            continue;
        // The choices are in the order of the input channels, so the same index serves both lists.
        const PlaylistChannel& ch = m_input.channels[i];
        map.bind(1, m_generation).bind(2, ch.id).bind(3, choices[i].key)
            .bind(4, shiftSeconds(ch, m_input.headerShiftHours)).bind(5, qint64(choices[i].pass));
        // A playlist that repeats an id: the first entry's match stands.
        if (!map.run() && (m_db.lastCode() & 0xFF) != SQLITE_CONSTRAINT)
            return failed(QStringLiteral("cannot write the guide database: %1").arg(m_db.lastError()));
        ++out.matchedChannels;
    }
    Statement src = m_db.prepare(
        "UPDATE sources SET imported_at = ?, channels = ?, programmes = ?, matched = ?, error = ? WHERE url = ?");
    for (qsizetype i = 0; i < m_results.size(); ++i) {
        m_results[i].matched = matchedPerSource[i];
        const SourceResult& r = m_results[i];
        // The address is redacted again to find the row that startSource() stored under that form.
        // The error text is redacted too, since it may quote the address.
        src.bind(1, m_window.now).bind(2, r.channels).bind(3, r.programmes).bind(4, r.matched).bind(5, redactUrl(r.error))
            .bind(6, redactUrl(r.url));
        src.run();
    }
    // Sources of earlier imports that the playlist no longer names.
    QByteArray ids;
    // Row ids are plain integers read from the database, so they can be joined into the statement
    // without binding.
    for (qint64 id : std::as_const(m_sourceIds))
        ids += (ids.isEmpty() ? "" : ",") + QByteArray::number(id);
    m_db.exec(("DELETE FROM sources WHERE id NOT IN (" + ids + ")").constData());
    Statement meta = m_db.prepare(
        "INSERT INTO meta(key, value) VALUES (?, ?) ON CONFLICT(key) DO UPDATE SET value = excluded.value");
    meta.bind(1, QByteArrayView("imported_at")).bind(2, m_window.now).run();
    // The generation is written last, in the same transaction as the mappings and source results,
    // so readers get all of them together or go on with the old guide.
    if (!meta.bind(1, QByteArrayView("generation")).bind(2, m_generation).run() || !m_db.exec("COMMIT"))
        return failed(QStringLiteral("cannot write the guide database: %1").arg(m_db.lastError()));
    m_inTransaction = false;
    out.ok = true;
    out.generation = m_generation;
    out.sources = m_results;
    // Only now may the old generation go: before the commit it was still the one in use, and the
    // cleanup needs its own transaction.
    cleanupOld(m_generation);
    // A passive checkpoint copies what it can into the database file without waiting for readers
    // or blocking them.
    m_db.exec("PRAGMA wal_checkpoint(PASSIVE)");
    // The generation now belongs to the guide in use; clearing the number keeps the destructor
    // from dropping it.
    m_generation = 0;
    m_previous = out.generation;
    return out;
}

}  // namespace nv::guide
