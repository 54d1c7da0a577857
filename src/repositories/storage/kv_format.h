#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

// The on-disk frame format of a key-value store file, shared by the store and
// by the command-line tools that inspect store files.
//
// A store file is a sequence of frames:
//   u32 LE frame length (whole frame, this field and the checksum included)
//   u8  key type (1 = text)   u8 key length   key bytes (UTF-8)
//   u8  value type (4 = text) u32 LE value length   value bytes (UTF-8)
//       -- the value part is absent in a deletion frame --
//   u32 LE CRC-32 (zlib / IEEE) of every byte before it
namespace nv::kv {

inline constexpr quint8 kKeyTypeText = 1;
inline constexpr quint8 kValueTypeText = 4;
inline constexpr qsizetype kMaxKeyBytes = 255;
inline constexpr qsizetype kMinFrameLength = 8;
inline constexpr qsizetype kPutOverhead = 4 + 1 + 1 + 1 + 4 + 4;
inline constexpr qsizetype kDeleteOverhead = 4 + 1 + 1 + 4;
// The length field is 32 bits wide.
inline constexpr qsizetype kMaxFrameLength = 0xFFFFFFFFLL;

// One frame as read from a file. `value` is empty for a deletion frame.
// The views point into the scanned bytes.
struct FrameView {
    qsizetype offset = 0;
    qsizetype length = 0;
    std::string_view key;
    std::optional<std::string_view> value;
};

struct ScanResult {
    // End of the intact prefix: every byte before it belongs to a good frame.
    qsizetype validEnd = 0;
    qsizetype frames = 0;
    // Why reading stopped before the end; empty for an intact file.
    QString problem;
    bool damaged(qsizetype fileSize) const { return validEnd < fileSize; }
};

// Reads frames from the start and calls `visit` for each good one, in order.
// Stops at the first frame that is cut off, too short, fails its checksum or
// whose content cannot be read (unknown key or value type, lengths that do
// not fit the frame, invalid UTF-8). Pure: touches nothing but `bytes`.
ScanResult scanFrames(std::string_view bytes, const std::function<void(const FrameView&)>& visit);

// Appends one frame to `out`. The caller has checked the key length
// (at most kMaxKeyBytes) and that both are valid UTF-8.
void appendPutFrame(QByteArray& out, QByteArrayView key, QByteArrayView value);
void appendDeleteFrame(QByteArray& out, QByteArrayView key);

qsizetype putFrameLength(qsizetype keyBytes, qsizetype valueBytes);

bool isValidUtf8(QByteArrayView bytes);

}  // namespace nv::kv
