/*
 * Reads and writes the checksummed, length-prefixed frames of a store file, working on memory
 * only. The append functions lay out a frame at the end of a buffer and seal it with a CRC; the
 * scanner walks the same layout and checks each field before relying on it. Both sides share the
 * little-endian helpers and the constants of the header, so a change of layout has to be made in
 * both.
 */
#include "repositories/storage/kv_format.h"
#include <simdjson.h>
#include <zlib.h>
#include <cstring>

namespace nv::kv {

namespace {

quint32 readU32(const char* p)
{
    // Unsigned bytes keep values above 127 from being sign-extended. Assembling byte by byte works
    // at any alignment and on any host byte order.
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return quint32(u[0]) | quint32(u[1]) << 8 | quint32(u[2]) << 16 | quint32(u[3]) << 24;
}

// Least significant byte first: 20 is written as 14 00 00 00 in hexadecimal.
void putU32(char* p, quint32 v)
{
    p[0] = char(v & 0xFF);
    p[1] = char((v >> 8) & 0xFF);
    p[2] = char((v >> 16) & 0xFF);
    p[3] = char((v >> 24) & 0xFF);
}

quint32 crc(const char* p, qsizetype n)
{
    return quint32(crc32_z(0, reinterpret_cast<const Bytef*>(p), size_t(n)));
}

}  // namespace

bool isValidUtf8(QByteArrayView bytes)
{
    return simdjson::validate_utf8(bytes.data(), size_t(bytes.size()));
}

qsizetype putFrameLength(qsizetype keyBytes, qsizetype valueBytes)
{
    return kPutOverhead + keyBytes + valueBytes;
}

ScanResult scanFrames(std::string_view bytes, const std::function<void(const FrameView&)>& visit)
{
    ScanResult r;
    const char* base = bytes.data();
    const qsizetype size = qsizetype(bytes.size());
    qsizetype pos = 0;
    // pos still marks the start of the frame being examined, so validEnd excludes all of it,
    // however far the checks got.
    auto stop = [&](QString why) {
        r.validEnd = pos;
        r.problem = std::move(why);
        return r;
    };
    while (pos < size) {
        const qsizetype left = size - pos;
        if (left < 4)
            return stop(QStringLiteral("frame length cut off"));
        const char* f = base + pos;
        const qsizetype len = readU32(f);
        // Besides rejecting nonsense, the minimum keeps len - 4 below from going negative or
        // overlapping the length field.
        if (len < kMinFrameLength)
            return stop(QStringLiteral("frame length %1 below %2").arg(len).arg(kMinFrameLength));
        if (len > left)
            return stop(QStringLiteral("frame of %1 bytes extends past the end of the file").arg(len));
        if (crc(f, len - 4) != readU32(f + len - 4))
            return stop(QStringLiteral("checksum mismatch"));

        // The checksum is right; the content must still make sense.
        const qsizetype bodyEnd = len - 4;
        qsizetype at = 4;
        if (bodyEnd < at + 2)
            return stop(QStringLiteral("frame too short for a key"));
        const quint8 keyType = quint8(f[at]);
        if (keyType != kKeyTypeText)
            return stop(QStringLiteral("unknown key type %1").arg(keyType));
        // Read as unsigned, since key lengths run up to 255.
        const qsizetype keyLen = quint8(f[at + 1]);
        at += 2;
        if (at + keyLen > bodyEnd)
            return stop(QStringLiteral("key longer than the frame"));
        FrameView fv;
        fv.offset = pos;
        fv.length = len;
        fv.key = std::string_view(f + at, size_t(keyLen));
        at += keyLen;
        // Nothing left after the key means a deletion, and value stays unset. A put of an empty
        // value still has its type and length bytes, and yields a value that is set but has size
        // 0.
        if (at < bodyEnd) {
            const quint8 valueType = quint8(f[at]);
            if (valueType != kValueTypeText)
                return stop(QStringLiteral("unknown value type %1").arg(valueType));
            if (at + 5 > bodyEnd)
                return stop(QStringLiteral("value length cut off"));
            const qsizetype valueLen = readU32(f + at + 1);
            at += 5;
            // Compared with the remaining space first; the next check then demands an exact fit.
            if (valueLen > bodyEnd - at)
                return stop(QStringLiteral("value length past the frame"));
            if (at + valueLen != bodyEnd)
                return stop(QStringLiteral("stray bytes after the value"));
            fv.value = std::string_view(f + at, size_t(valueLen));
            if (!simdjson::validate_utf8(fv.value->data(), fv.value->size()))
                return stop(QStringLiteral("value is not valid UTF-8"));
        }
        if (!simdjson::validate_utf8(fv.key.data(), fv.key.size()))
            return stop(QStringLiteral("key is not valid UTF-8"));
        // Runs before later frames are examined, so a visitor has already received the good prefix
        // when the scan stops at damage. An empty function just counts and validates.
        if (visit)
            visit(fv);
        ++r.frames;
        pos += len;
    }
    r.validEnd = pos;
    return r;
}

// Key "ab" with value "xyz" takes 15 + 2 + 3 = 20 bytes: key at 6, value type at 8, value length
// at 9, value at 13, checksum at 16. Neither view may point into out, because the resize can move
// its buffer.
void appendPutFrame(QByteArray& out, QByteArrayView key, QByteArrayView value)
{
    const qsizetype len = putFrameLength(key.size(), value.size());
    const qsizetype start = out.size();
    out.resize(start + len);
    char* p = out.data() + start;
    putU32(p, quint32(len));
    p[4] = char(kKeyTypeText);
    p[5] = char(quint8(key.size()));
    // An empty view may hold a null pointer, which memcpy must not be given even for zero bytes.
    if (!key.isEmpty())
        std::memcpy(p + 6, key.data(), size_t(key.size()));
    char* v = p + 6 + key.size();
    v[0] = char(kValueTypeText);
    putU32(v + 1, quint32(value.size()));
    if (!value.isEmpty())
        std::memcpy(v + 5, value.data(), size_t(value.size()));
    // Comes last because the checksum covers all bytes written above, the length field included.
    putU32(p + len - 4, crc(p, len - 4));
}

void appendDeleteFrame(QByteArray& out, QByteArrayView key)
{
    // Key "ab" gives 10 + 2 = 12 bytes; the checksum directly after the key is what marks a
    // deletion.
    const qsizetype len = kDeleteOverhead + key.size();
    const qsizetype start = out.size();
    out.resize(start + len);
    char* p = out.data() + start;
    putU32(p, quint32(len));
    p[4] = char(kKeyTypeText);
    p[5] = char(quint8(key.size()));
    if (!key.isEmpty())
        std::memcpy(p + 6, key.data(), size_t(key.size()));
    putU32(p + len - 4, crc(p, len - 4));
}

}  // namespace nv::kv
