/*
 * Packs catalogue lists into one checksummed block of bytes and rebuilds them from it, with
 * helpers to name, read and write the file that holds the block. encode feeds the lists to a
 * Writer, which splits them into text bytes and a run of 32-bit words, then puts a header in
 * front. decode checks the header and the CRC, then a Decoder pulls the items through a Reader in
 * the order they were written. The words carry no field names or tags, so Writer and Decoder must
 * change together. Liked, watched and progress values are not stored; decode takes them from the
 * personal lists it is given.
 */
#include "repositories/content/record_cache.h"
#include "shared/utils/logging.h"
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QtEndian>
#include <cmath>
#include <cstring>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>
#include <zlib.h>

namespace nv::record_cache {

namespace {

// Eight bytes with no terminating NUL, so they are compared by memcmp over sizeof, not as a C
// string. With the other header fields they make 40 bytes.
constexpr char kMagic[8] = {'N', 'V', 'R', 'E', 'C', 'O', 'R', 'D'};
// magic, version, kind, type, payload size, payload CRC, source checksum, source size
constexpr qsizetype kHeaderBytes = 8 + 4 * 6 + 8;

// zlib takes the length as a uInt, so a larger buffer goes through in pieces of at most 1 GiB.
// Carrying crc from piece to piece gives the same value as one pass.
quint32 crcOf(const char* p, qsizetype n)
{
    uLong crc = crc32(0L, Z_NULL, 0);
    while (n > 0) {
        const uInt chunk = uInt(std::min<qsizetype>(n, 1 << 30));
        crc = crc32(crc, reinterpret_cast<const Bytef*>(p), chunk);
        p += chunk;
        n -= chunk;
    }
    return quint32(crc);
}

// Keeps the exact bit pattern, so bitsFloat gives back the same float. memcpy is used because
// reading a float through a quint32 pointer would be undefined behaviour.
quint32 floatBits(float f)
{
    quint32 bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

float bitsFloat(quint32 bits)
{
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

// Collects a payload: text bytes go to m_texts and everything else to m_words, where a text is an
// offset and a size. m_seen holds views of the texts passed in, so the lists being written must
// stay alive and unchanged until the Writer is done.
class Writer {
public:
    void word(quint32 w) { m_words.push_back(w); }
    void text(Text t)
    {
        // An empty text still takes two words, because Reader::text consumes two for every text.
        if (t.isEmpty()) {
            word(0);
            word(0);
            return;
        }
        // Repeated texts (category ids, extensions, "0") are kept once.
        const std::string_view v = t.view();
        // The offset is taken before the bytes are appended, so it marks where a new text starts.
        // If "mp4" is the first text, it is written as 0 and 3; a later "mp4" adds the same two
        // words and no bytes.
        auto [it, added] = m_seen.try_emplace(v, quint32(m_texts.size()));
        if (added)
            m_texts.append(v.data(), qsizetype(v.size()));
        word(it->second);
        word(t.size());
    }
    void real(double d)
    {
        quint64 bits;
        std::memcpy(&bits, &d, sizeof bits);
        // Low half first; Reader::real joins the halves in this order.
        word(quint32(bits));
        word(quint32(bits >> 32));
    }

    void categories(const CategoryList& list)
    {
        word(quint32(list.size()));
        for (const CategoryPtr& c : list) {
            text(c->id());
            text(c->title());
        }
    }
    void content(const ContentModel& m)
    {
        // The order of these ten texts is the format: Decoder::content assigns them in the same
        // order. Their 20 words are the minimum Decoder::contents expects per title.
        for (Text t : {m.id(), m.categoryId(), m.title(), m.icon(), m.rating(), m.extension(), m.added(),
                       m.m3uUrl(), m.trailer(), m.tmdb()})
            text(t);
    }
    void contents(const ContentList& list, bool children)
    {
        word(quint32(list.size()));
        for (const ContentPtr& m : list) {
            content(*m);
            // Without children not even zero counts are written for seasons and episodes, so the
            // decoder has to be called with the same flag for the same list.
            if (!children)
                continue;
            word(quint32(m->seasons().size()));
            for (const SeasonPtr& s : m->seasons()) {
                text(s->title());
                text(s->cover());
                text(s->seasonNumber());
            }
            word(quint32(m->episods().size()));
            for (const EpisodPtr& e : m->episods()) {
                for (Text t : {e->id(), e->seriesId(), e->title(), e->icon(), e->season(), e->extension(),
                               e->duration(), e->overview(), e->m3uUrl()})
                    text(t);
            }
        }
    }
    void channels(const ChannelList& list)
    {
        word(quint32(list.size()));
        for (const ChannelPtr& c : list) {
            for (Text t : {c->id(), c->name(), c->icon(), c->extension(), c->categoryId(), c->m3uUrl(),
                           c->epgChannelId(), c->tvgName()})
                text(t);
            const std::optional<double> shift = c->tvgShiftHours();
            // The flag tells an absent shift from a shift of 0. The value follows in both cases,
            // so the words after it keep their place.
            word(shift ? 1u : 0u);
            real(shift.value_or(0.0));
            word(c->tvArchived() ? 1u : 0u);
            const ChannelStreams* streams = c->streams();
            // Unlike the shift, the parts after this flag are written only when it is 1. A channel
            // without streams ends here.
            word(streams ? 1u : 0u);
            if (!streams)
                continue;
            const ChannelCatchup* replay = streams->catchup;
            word(replay ? 1u : 0u);
            if (replay) {
                word(quint32(replay->mode));
                word(replay->days);
                word(floatBits(replay->correctionHours));
                word(floatBits(replay->shiftHours));
                text(replay->source);
            }
            word(streams->number);
            word(streams->count);
            for (quint32 i = 0; i < streams->count; ++i) {
                const StreamSource& s = streams->sources[i];
                for (Text t : {s.url, s.headers.userAgent, s.headers.referrer, s.headers.origin, s.headers.extra})
                    text(t);
            }
        }
    }
    void strings(const QStringList& list)
    {
        word(quint32(list.size()));
        for (const QString& s : list) {
            // toStdString makes a temporary, and text() may keep a view of it in m_seen. The UTF-8
            // copy is therefore stored first and the view taken from the stored string.
            m_owned.push_back(s.toStdString());
            text(Text(m_owned.back().data(), uint32_t(m_owned.back().size())));
        }
    }

    // Layout: the number of text bytes, the text bytes, then the words, all numbers little-endian.
    // Ten text bytes and three words give 4 + 10 + 12 = 26 bytes. There is no padding after the
    // texts, so the words may start at an unaligned address.
    QByteArray payload() const
    {
        QByteArray out;
        out.reserve(4 + m_texts.size() + qsizetype(m_words.size()) * 4);
        const quint32 n = qToLittleEndian(quint32(m_texts.size()));
        out.append(reinterpret_cast<const char*>(&n), 4);
        out.append(m_texts);
        for (quint32 w : m_words) {
            const quint32 le = qToLittleEndian(w);
            out.append(reinterpret_cast<const char*>(&le), 4);
        }
        return out;
    }

private:
    QByteArray m_texts;
    std::vector<quint32> m_words;
    std::unordered_map<std::string_view, quint32> m_seen;
    std::deque<std::string> m_owned;  // a deque never moves its elements: the views above stay valid
};

// Walks the words of a payload with bounds checks. A failure is sticky: once set it is not
// cleared, and reading past the end gives 0, so callers can read a whole record and test failed()
// afterwards. The texts it returns are views into the text bytes, which must outlive them.
class Reader {
public:
    Reader(const char* texts, quint32 textBytes, const char* words, qsizetype wordCount)
        : m_texts(texts), m_textBytes(textBytes), m_words(words), m_count(wordCount)
    {
    }
    bool failed() const { return m_failed; }
    bool atEnd() const { return m_at == m_count; }

    quint32 word()
    {
        if (m_at >= m_count) {
            m_failed = true;
            return 0;
        }
        quint32 w;
        // Copied byte by byte in effect, as the words need not be aligned to 4.
        std::memcpy(&w, m_words + m_at * 4, 4);
        ++m_at;
        return qFromLittleEndian(w);
    }
    // A count of records that each take at least `wordsEach` words.
    quint32 count(qsizetype wordsEach)
    {
        const quint32 n = word();
        // Bounds a damaged count before anyone reserves memory or loops for it. With 30 words
        // left, a count of 2 at 20 words each needs 40 and fails; the caller then gets 0.
        if (qsizetype(n) * wordsEach > m_count - m_at)
            m_failed = true;
        return m_failed ? 0 : n;
    }
    Text text()
    {
        const quint32 offset = word();
        const quint32 size = word();
        if (size == 0)
            return {};
        // Added in 64 bits so that a large offset and size cannot wrap round to a small sum. With
        // 10 text bytes, offset 8 and size 3 reach 11 and fail.
        if (quint64(offset) + size > m_textBytes) {
            m_failed = true;
            return {};
        }
        return Text(m_texts + offset, size);
    }
    double real()
    {
        // Two statements fix the order of the reads; within one expression the compiler could call
        // word() for the high half first.
        const quint64 lo = word();
        const quint64 hi = word();
        const quint64 bits = lo | (hi << 32);
        double d;
        std::memcpy(&d, &bits, sizeof d);
        return d;
    }

private:
    const char* m_texts;
    quint32 m_textBytes;
    const char* m_words;
    qsizetype m_count;
    qsizetype m_at = 0;
    bool m_failed = false;
};

// Reads back what Writer wrote, method for method. The loops stop once the reader has failed and
// return what they have by then; decode throws such partial lists away.
struct Decoder {
    Reader& r;
    RecordArena& arena;
    RecordArena& children;  // seasons and episodes: see the M3U reader
    Kind kind;
    ContentsType type;
    const PersonalLists& personal;

    CategoryList categories()
    {
        CategoryList out;
        const quint32 n = r.count(4);
        out.reserve(n);
        for (quint32 i = 0; i < n && !r.failed(); ++i) {
            // Read into named values first, because the order in which function arguments are
            // evaluated is unspecified and the id has to be read before the title.
            const Text id = r.text();
            const Text title = r.text();
            out.append(arena.make<CategoryModel>(id, title));
        }
        return out;
    }

    ContentModel::Fields content()
    {
        ContentModel::Fields f;
        for (Text* t : {&f.id, &f.categoryId, &f.title, &f.icon, &f.rating, &f.extension, &f.added, &f.m3uUrl,
                        &f.trailer, &f.tmdb})
            *t = r.text();
        return f;
    }

    ContentList contents(ContentsType listType, bool withChildren)
    {
        ContentList out;
        const quint32 n = r.count(20);
        out.reserve(n);
        const bool m3u = kind == Kind::M3u;
        // For a playlist the list being read decides between the movie and series sets; otherwise
        // the type picks them.
        const IdSet& liked = m3u ? (listType == ContentsType::movie ? personal.favoriteMovies : personal.favoriteSeries)
                                 : personal.favorites(listType);
        const IdSet& watched = m3u ? (listType == ContentsType::movie ? personal.watchedMovies : personal.watchedSeries)
                                   : personal.watched(listType);
        std::string key;
        for (quint32 i = 0; i < n && !r.failed(); ++i) {
            ContentModel::Fields f = content();
            const std::string_view id = f.id.view();
            f.liked = liked.contains(id);
            f.watched = watched.contains(id);
            // Resume fractions are applied to provider movies only; playlist titles and series get
            // 0.
            f.progress = !m3u && listType == ContentsType::movie ? personal.continueMovies.fractionOf(id) : 0.0;
            ContentPtr m = arena.make<ContentModel>(f);
            if (withChildren) {
                // Three texts make a season 6 words long, and nine make an episode 18; these are
                // the minimums the two counts are checked against.
                const quint32 seasons = r.count(6);
                for (quint32 s = 0; s < seasons && !r.failed(); ++s) {
                    const Text title = r.text();
                    const Text cover = r.text();
                    const Text number = r.text();
                    m->appendSeason(children.make<SeasonModel>(title, cover, number));
                }
                const quint32 episodes = r.count(18);
                for (quint32 e = 0; e < episodes && !r.failed(); ++e) {
                    EpisodModel::Fields ef;
                    for (Text* t : {&ef.id, &ef.seriesId, &ef.title, &ef.icon, &ef.season, &ef.extension,
                                    &ef.duration, &ef.overview, &ef.m3uUrl})
                        *t = r.text();
                    // Personal lists name an episode by series and episode id together: series 12
                    // and episode 7 are looked up as "12-7". key lives outside the loops so its
                    // memory is reused.
                    key.assign(ef.seriesId.view());
                    key += '-';
                    key.append(ef.id.view());
                    ef.liked = personal.favoriteEpisods.contains(key);
                    ef.watched = personal.watchedEpisods.contains(key);
                    m->appendEpisod(children.make<EpisodModel>(ef));
                }
            }
            out.append(std::move(m));
        }
        return out;
    }

    ChannelList channels()
    {
        ChannelList out;
        // The size passed here only has to be a lower bound: a channel without streams takes 21
        // words, 16 for its texts and 5 for the shift, archive and streams fields.
        const quint32 n = r.count(20);
        out.reserve(n);
        for (quint32 i = 0; i < n && !r.failed(); ++i) {
            ChannelModel::Fields f;
            for (Text* t : {&f.id, &f.name, &f.icon, &f.extension, &f.categoryId, &f.m3uUrl, &f.epgChannelId,
                            &f.tvgName})
                *t = r.text();
            const bool hasShift = r.word() != 0;
            const double shift = r.real();
            // A stored value that is infinite or NaN is ignored, and the channel is built as if it
            // had no shift.
            if (hasShift && std::isfinite(shift))
                f.tvgShiftHours = float(shift);
            f.tvArchived = r.word() != 0;
            f.liked = personal.favoriteChannels.contains(f.id.view());
            f.watched = personal.watchedChannels.contains(f.id.view());
            ChannelPtr c = arena.make<ChannelModel>(f);
            if (r.word() != 0) {
                auto* streams = arena.allocateArray<ChannelStreams>(1);
                if (r.word() != 0) {
                    auto* replay = arena.allocateArray<ChannelCatchup>(1);
                    replay->mode = CatchupMode(r.word());
                    replay->days = uint16_t(r.word());
                    replay->correctionHours = bitsFloat(r.word());
                    replay->shiftHours = bitsFloat(r.word());
                    replay->source = r.text();
                    streams->catchup = replay;
                }
                streams->number = r.word();
                // A source is five texts, 10 words. The check comes before the array is allocated,
                // so a damaged count cannot ask for more sources than the remaining words could
                // hold.
                const quint32 count = r.count(10);
                if (count > 0) {
                    auto* sources = arena.allocateArray<StreamSource>(count);
                    for (quint32 s = 0; s < count && !r.failed(); ++s) {
                        sources[s].url = r.text();
                        sources[s].headers.userAgent = r.text();
                        sources[s].headers.referrer = r.text();
                        sources[s].headers.origin = r.text();
                        sources[s].headers.extra = r.text();
                    }
                    streams->count = count;
                    streams->sources = sources;
                }
                c->setStreams(streams);
            }
            out.append(std::move(c));
        }
        return out;
    }

    QStringList strings()
    {
        QStringList out;
        const quint32 n = r.count(2);
        for (quint32 i = 0; i < n && !r.failed(); ++i)
            out.append(r.text().toString());
        return out;
    }
};

void putWord(QByteArray& out, quint32 w)
{
    const quint32 le = qToLittleEndian(w);
    out.append(reinterpret_cast<const char*>(&le), 4);
}

// p may be unaligned, hence the copy; the caller must make sure that four bytes are there.
quint32 wordAt(const char* p)
{
    quint32 w;
    std::memcpy(&w, p, 4);
    return qFromLittleEndian(w);
}

}  // namespace

QByteArray encode(const CatalogueLists& lists, Kind kind, quint32 variant, Source source)
{
    // This order of sections is part of the format, and decode reads them in the same order. Only
    // the series of a playlist are written with seasons and episodes.
    Writer w;
    w.categories(lists.movieCategories);
    w.categories(lists.seriesCategories);
    w.categories(lists.channelCategories);
    w.contents(lists.movies, false);
    w.contents(lists.series, kind == Kind::M3u);
    w.channels(lists.channels);
    w.strings(lists.guideSources);
    w.word(lists.guideShiftHours ? 1u : 0u);
    w.real(lists.guideShiftHours.value_or(0.0));
    const QByteArray payload = w.payload();

    QByteArray out;
    out.reserve(kHeaderBytes + payload.size());
    out.append(kMagic, sizeof kMagic);
    putWord(out, kVersion);
    putWord(out, quint32(kind));
    putWord(out, variant);
    putWord(out, quint32(payload.size()));
    putWord(out, crcOf(payload.constData(), payload.size()));
    putWord(out, source.checksum);
    // The 64-bit source size goes in as two words, low half first, to match the way decode joins
    // them.
    putWord(out, quint32(quint64(source.size)));
    putWord(out, quint32(quint64(source.size) >> 32));
    out.append(payload);
    return out;
}

std::optional<CatalogueLists> decode(const QByteArray& bytes, Kind kind, quint32 variant, Source source,
                                     const PersonalLists& personal)
{
    // The length is tested before any header field is read. An empty array, as readFile returns
    // for a file it cannot open, ends here too.
    if (!source.valid() || bytes.size() < kHeaderBytes || std::memcmp(bytes.constData(), kMagic, sizeof kMagic) != 0)
        return std::nullopt;
    const char* h = bytes.constData() + sizeof kMagic;
    const quint32 version = wordAt(h);
    const quint32 storedKind = wordAt(h + 4);
    const quint32 storedVariant = wordAt(h + 8);
    // Serves as the content type for kinds other than M3u; for a playlist the two content lists
    // have fixed types below.
    const auto type = ContentsType(variant);
    const quint32 payloadSize = wordAt(h + 12);
    const quint32 payloadCrc = wordAt(h + 16);
    const quint32 checksum = wordAt(h + 20);
    const qint64 size = qint64(quint64(wordAt(h + 24)) | (quint64(wordAt(h + 28)) << 32));
    // The block must be of this format version and made for the same kind, variant and source. A
    // source whose checksum or size has changed gives nullopt, so its old records are not used.
    if (version != kVersion || storedKind != quint32(kind) || storedVariant != variant || checksum != source.checksum
        || size != source.size)
        return std::nullopt;
    // The size must match exactly, so a file that was cut short or has extra bytes is refused.
    // Four bytes are the least a payload can have: its text length.
    if (qint64(payloadSize) != bytes.size() - kHeaderBytes || payloadSize < 4)
        return std::nullopt;
    const char* payload = bytes.constData() + kHeaderBytes;
    if (crcOf(payload, payloadSize) != payloadCrc)
        return std::nullopt;
    const quint32 textBytes = wordAt(payload);
    // Widened to 64 bits so that adding 4 cannot wrap. What follows the texts must be whole words:
    // a payload of 26 bytes with 10 text bytes leaves 12, which is 3 words.
    if (quint64(textBytes) + 4 > payloadSize || (payloadSize - 4 - textBytes) % 4 != 0)
        return std::nullopt;

    // The records keep only the texts: the places of the texts (as many
    // bytes again for a playlist) go with `bytes` once the caller drops it.
    const QByteArray texts(payload + 4, textBytes);
    // Texts are read from the separate copy, which the records go on using, while the words are
    // read straight from bytes and are needed only during this call.
    Reader r(texts.constData(), textBytes, payload + 4 + textBytes, (payloadSize - 4 - textBytes) / 4);
    auto arena = RecordArena::create();
    auto children = RecordArena::create();
    // Records made in either arena hold views into texts, a local of this function, so both arenas
    // adopt it.
    arena->adopt(texts);
    children->adopt(texts);
    Decoder d{r, *arena, *children, kind, type, personal};
    CatalogueLists out;
    out.movieCategories = d.categories();
    out.seriesCategories = d.categories();
    out.channelCategories = d.categories();
    // Both flags for children must equal those encode passed for the same lists, or the words that
    // follow would be read as the wrong fields.
    out.movies = d.contents(kind == Kind::M3u ? ContentsType::movie : type, false);
    out.series = d.contents(kind == Kind::M3u ? ContentsType::series : type, kind == Kind::M3u);
    out.channels = d.channels();
    out.guideSources = d.strings();
    const bool hasShift = r.word() != 0;
    const double shift = r.real();
    if (hasShift)
        out.guideShiftHours = shift;
    // Tested once at the end, since a failure is kept. Words left over mean the payload does not
    // have the expected layout, so they are refused as well.
    if (r.failed() || !r.atEnd())
        return std::nullopt;
    return out;
}

// Only the store name is lowercased; the key is used as it is. Store "Home" with key "abc" gives
// "home.abc.records" in the directory.
QString pathFor(const QString& directory, const QString& storeName, const QString& key)
{
    return directory + QLatin1Char('/') + storeName.toLower() + QLatin1Char('.') + key + QStringLiteral(".records");
}

// A file that cannot be opened and an empty one both give an empty array.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failed write
    // leaves an earlier file at this path as it was.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        qCWarning(lcContent).noquote() << "cannot write" << path << ":" << f.errorString();
        return false;
    }
    // Set before the bytes are written, so the contents are limited to the owner from the start.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // A short write skips commit, and the temporary file is discarded when f is destroyed.
    if (f.write(bytes) != bytes.size() || !f.commit()) {
        qCWarning(lcContent).noquote() << "cannot write" << path << ":" << f.errorString();
        return false;
    }
    return true;
}

}  // namespace nv::record_cache
