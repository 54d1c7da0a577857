/*
 * Holds back input until there are six bytes to judge by, then routes that piece and later ones to
 * zlib, liblzma or straight to the sink. Decoder state lives in Streams between calls, so a
 * compressed stream may be cut at any byte. Both decoders write into one shared buffer, which
 * deliver() hands on before the next round refills it. Call push() for each piece, then finish()
 * once: only there is a truncated stream noticed and a very short input released. A failure is
 * final, and later calls return false.
 */
#include "guide/byte_decoder.h"
#include <lzma.h>
#include <zlib.h>
#include <cstring>
#include <vector>

namespace nv::guide {

namespace {
constexpr qsizetype kOutBuffer = 256 * 1024;
constexpr qsizetype kMagicBytes = 6;
const unsigned char kXzMagic[6] = {0xFD, '7', 'z', 'X', 'Z', 0x00};
}  // namespace

// The flags record which library was really started, so the destructor ends only that one. Living
// behind a pointer also keeps the z_stream at one address, which zlib needs because its state
// points back to it.
struct ByteDecoder::Streams {
    z_stream z{};
    bool zOpen = false;
    lzma_stream x = LZMA_STREAM_INIT;
    bool xOpen = false;
    std::vector<char> out = std::vector<char>(kOutBuffer);
    ~Streams()
    {
        if (zOpen)
            inflateEnd(&z);
        if (xOpen)
            lzma_end(&x);
    }
};

ByteDecoder::ByteDecoder(Sink sink) : m_sink(std::move(sink)), m_s(std::make_unique<Streams>()) {}
// Defaulted here rather than in the header, since unique_ptr can delete Streams only where the
// type is complete.
ByteDecoder::~ByteDecoder() = default;

bool ByteDecoder::failWith(const QString& why)
{
    // The first reason is kept; a later one would hide the cause.
    if (!m_failed)
        m_error = why;
    m_failed = true;
    return false;
}

bool ByteDecoder::deliver(const char* data, qsizetype size)
{
    // An inflate step may produce nothing, so the sink is never called with an empty view.
    if (size <= 0)
        return true;
    m_out += size;
    if (!m_sink(QByteArrayView(data, size))) {
        // A sink that refuses ends decoding like an error, but m_error stays empty: that tells its
        // own stop from damaged data.
        m_stopped = true;
        m_failed = true;
        return false;
    }
    return true;
}

bool ByteDecoder::decide(QByteArrayView head)
{
    const auto* b = reinterpret_cast<const unsigned char*>(head.data());
    if (head.size() >= 2 && b[0] == 0x1F && b[1] == 0x8B) {
        m_kind = Kind::Gzip;
        // 16 + MAX_WBITS: gzip framing only, so that a plain file starting
        // with those two bytes by chance is not misread as zlib data.
        if (inflateInit2(&m_s->z, 16 + MAX_WBITS) != Z_OK)
            return failWith(QStringLiteral("cannot start the gzip decoder"));
        m_s->zOpen = true;
    } else if (head.size() >= kMagicBytes && std::memcmp(b, kXzMagic, kMagicBytes) == 0) {
        m_kind = Kind::Xz;
        // No memory limit of liblzma's own: xz's dictionary is bounded by the
        // format (at most 1.5 GiB for presets nobody uses on guides), so cap it.
        if (lzma_stream_decoder(&m_s->x, 256u << 20, LZMA_CONCATENATED) != LZMA_OK)
            return failWith(QStringLiteral("cannot start the xz decoder"));
        m_s->xOpen = true;
    } else {
        m_kind = Kind::Plain;
    }
    return true;
}

bool ByteDecoder::push(QByteArrayView bytes)
{
    if (m_failed)
        return false;
    m_in += bytes.size();
    if (m_kind == Kind::Unknown) {
        m_head.append(bytes.data(), bytes.size());
        // Six bytes are enough for the longer magic. With pushes of 4 and 4 bytes, the first is
        // only stored and the second decides on all 8.
        if (m_head.size() < kMagicBytes)
            return true;
        if (!decide(m_head))
            return false;
        // The local copy must outlive the calls below, as bytes is only a view into it. It holds
        // this push's bytes too, so nothing is passed on twice.
        const QByteArray head = std::exchange(m_head, QByteArray());
        bytes = head;
        switch (m_kind) {
        case Kind::Gzip: return pushGzip(bytes);
        case Kind::Xz: return pushXz(bytes);
        default: return deliver(bytes.data(), bytes.size());
        }
    }
    switch (m_kind) {
    case Kind::Gzip: return pushGzip(bytes);
    case Kind::Xz: return pushXz(bytes);
    default: return deliver(bytes.data(), bytes.size());
    }
}

bool ByteDecoder::pushGzip(QByteArrayView bytes)
{
    z_stream& z = m_s->z;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    z.avail_in = uInt(bytes.size());
    while (z.avail_in > 0) {
        if (m_memberDone) {
            // Another gzip member follows (files joined with cat): go on.
            // Anything else after a complete member (padding some servers
            // add) is not part of the guide.
            if (*z.next_in != 0x1F) {
                z.avail_in = 0;
                break;
            }
            // Resetting keeps the gzip-only setting and the unread input, so the next member
            // starts exactly at next_in.
            if (inflateReset(&z) != Z_OK)
                return failWith(QStringLiteral("cannot continue the gzip stream"));
            m_memberDone = false;
        }
        z.next_out = reinterpret_cast<Bytef*>(m_s->out.data());
        z.avail_out = uInt(m_s->out.size());
        const int rc = inflate(&z, Z_NO_FLUSH);
        // Deliver before looking at rc: the call that reports the end of a member can also carry
        // its last bytes. The length is the buffer size less the space left, so 262,000 free of
        // 262,144 means 144 bytes.
        if (!deliver(m_s->out.data(), qsizetype(m_s->out.size()) - qsizetype(z.avail_out)))
            return false;
        if (rc == Z_STREAM_END) {
            // Kept in the object because the next member may only begin in a later push.
            m_memberDone = true;
            continue;
        }
        if (rc == Z_BUF_ERROR && z.avail_in == 0)
            break;
        if (rc != Z_OK)
            return failWith(QStringLiteral("the gzip data is damaged (%1)")
                                .arg(QString::fromLatin1(z.msg ? z.msg : "inflate failed")));
    }
    return true;
}

bool ByteDecoder::pushXz(QByteArrayView bytes)
{
    lzma_stream& x = m_s->x;
    x.next_in = reinterpret_cast<const uint8_t*>(bytes.data());
    x.avail_in = size_t(bytes.size());
    while (x.avail_in > 0) {
        x.next_out = reinterpret_cast<uint8_t*>(m_s->out.data());
        x.avail_out = m_s->out.size();
        const lzma_ret rc = lzma_code(&x, LZMA_RUN);
        if (!deliver(m_s->out.data(), qsizetype(m_s->out.size() - x.avail_out)))
            return false;
        if (rc == LZMA_STREAM_END)
            return true;
        if (rc != LZMA_OK)
            return failWith(rc == LZMA_MEMLIMIT_ERROR ? QStringLiteral("the xz data needs too much memory")
                                                      : QStringLiteral("the xz data is damaged (code %1)").arg(int(rc)));
    }
    return true;
}

bool ByteDecoder::finish()
{
    if (m_failed)
        return false;
    if (m_kind == Kind::Unknown) {
        // Shorter than any magic number: plain text (or nothing).
        const QByteArray head = std::exchange(m_head, QByteArray());
        m_kind = Kind::Plain;
        // An empty input ends here too and succeeds without calling the sink.
        return deliver(head.constData(), head.size());
    }
    if (m_kind == Kind::Gzip) {
        if (!m_memberDone)
            return failWith(QStringLiteral("the gzip data ends too early (the download was cut short)"));
        return true;
    }
    if (m_kind == Kind::Xz) {
        lzma_stream& x = m_s->x;
        for (;;) {
            x.next_out = reinterpret_cast<uint8_t*>(m_s->out.data());
            x.avail_out = m_s->out.size();
            // With LZMA_CONCATENATED the decoder expects another stream until told LZMA_FINISH, so
            // only this call can confirm the end. pushXz() has used up its input by now, leaving
            // just held-back output and the final check.
            const lzma_ret rc = lzma_code(&x, LZMA_FINISH);
            if (!deliver(m_s->out.data(), qsizetype(m_s->out.size() - x.avail_out)))
                return false;
            if (rc == LZMA_STREAM_END)
                return true;
            // A full buffer may mean more output is waiting, so go round again. Space left over
            // without the end marker means the input was cut short.
            if (rc == LZMA_OK && x.avail_out == 0)
                continue;
            return failWith(rc == LZMA_BUF_ERROR || rc == LZMA_OK
                                ? QStringLiteral("the xz data ends too early (the download was cut short)")
                                : QStringLiteral("the xz data is damaged (code %1)").arg(int(rc)));
        }
    }
    return true;
}

}  // namespace nv::guide
