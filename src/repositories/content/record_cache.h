#pragma once
#include "repositories/content/catalogue_lists.h"
#include "repositories/content/personal_lists.h"
#include <QByteArray>
#include <QString>
#include <optional>

namespace nv::record_cache {

// A side file of catalogue records in binary form, beside the data store
// that holds the text they were read from (the stored playlist text or a
// provider's JSON list, which stay the only source of truth). Starting from
// it skips reading that text again: the records' texts point straight into
// the file's bytes, and the text itself need not be held at all.
//
// Layout (little-endian):
//   header   "NVRECORD" | u32 version | u32 kind | i64 source size |
//            u32 source checksum | u32 payload size | u32 payload CRC-32
//   payload  u32 text bytes | the texts | u32 words: the lists, each a
//            count and its records, every text an (offset, size) pair
// A file of another version, for another text (size or checksum differ),
// cut short or with a payload that fails its CRC is not used: the caller
// reads the text and writes a new one. A new record field is a new version.
// liked, watched and progress are not kept: they are merged from the
// personal lists at every read, as the text's readers do.

constexpr quint32 kVersion = 1;

enum class Kind : quint32 {
    M3u = 1,       // a whole playlist: all six lists and the header's guide values
    Provider = 2,  // one provider list (categories, movies, series or channels)
};

// Identifies the text the records came from: its size and the store's
// checksum of its frame (KvStore::valueChecksum).
struct Source {
    qint64 size = -1;
    quint32 checksum = 0;
    bool valid() const { return size > 0; }
    friend bool operator==(const Source&, const Source&) = default;
};

// The records of `lists` in the file form. `variant` is what else the
// records depend on: a provider list's ContentsType (movie or series lists
// also take their resume fractions from it), an M3U reader's options.
QByteArray encode(const CatalogueLists& lists, Kind kind, quint32 variant, Source source);

// The lists back, with the personal lists merged in; none when `bytes` is
// not a usable file for `source` and `variant` (see above).
std::optional<CatalogueLists> decode(const QByteArray& bytes, Kind kind, quint32 variant, Source source,
                                     const PersonalLists& personal);

// The file for one stored key of a data store: "<dir>/<store>.<key>.records".
QString pathFor(const QString& directory, const QString& storeName, const QString& key);
// The whole file (empty when it is missing or unreadable).
QByteArray readFile(const QString& path);
// Written beside and renamed over, so a crash leaves the old file or the new
// one whole. False when it could not be written.
bool writeFile(const QString& path, const QByteArray& bytes);

}  // namespace nv::record_cache
