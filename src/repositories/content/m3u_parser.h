#pragma once
#include "repositories/content/catalogue_lists.h"
#include "repositories/content/personal_lists.h"
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace nv {

struct M3uOptions {
    // Live entries of the same channel (the same non-empty tvg-id, or the
    // same name in the same group) become one channel whose addresses are
    // tried in file order; the first entry's number stays the channel's id.
    bool groupBackups = false;
};

// Reads an M3U playlist into the six catalogue lists. Entries are cut at
// "#EXTINF:", numbered from 0 (the number is the channel, movie and episode
// id), classified by their stream address and grouped into series and seasons
// by name. A malformed entry is skipped on its own; the rest survive.
// The records keep `text` alive and point into it, so no entry text is copied.
// Request headers an entry asks for (#EXTVLCOPT, #KODIPROP and "|Name=Value"
// suffixes, which are cut from the address) go into live channels' records,
// as does tvg-chno. HLS media and master playlists give nothing: their
// entries are segments and variants, not channels.
// Pure and thread-safe (run it on a worker for large playlists).
CatalogueLists parseM3uText(const QByteArray& text, const PersonalLists& lists = {}, const M3uOptions& options = {});

// How much of a download decides whether it is a playlist at all.
constexpr qint64 kM3uCheckBytes = 1024 * 1024;

// Whether the start of a text (its first kM3uCheckBytes, or all of a shorter
// text) can be an M3U playlist: it names "#EXTM3U" or an "#EXTINF:" entry and
// holds no NUL byte. A video stream or any other binary answer fails at once,
// so a live-stream address given as a playlist is stopped after a megabyte.
bool looksLikeM3u(QByteArrayView head);

// The file a playlist address names on this device: a "file:" address or an
// absolute path ("" for anything else, such as http and https addresses).
QString localPlaylistFile(const QString& address);

}  // namespace nv
