#pragma once
#include <QByteArrayView>
#include <QString>
#include <functional>
#include <memory>

namespace nv::guide {

// Turns a guide download into plain bytes as it arrives. The first bytes say
// what it is: gzip (1f 8b, several members one after another allowed), xz
// (fd 37 7a 58 5a 00) or, for anything else, the bytes as they are. Names
// and content types are not trusted: servers label a .gz as text/xml and the
// other way round. Memory stays bounded by the decoder's fixed buffer,
// however large the input or its decompressed form.
class ByteDecoder {
public:
    enum class Kind { Unknown, Plain, Gzip, Xz };
    // Receives decompressed bytes; false stops decoding (the sink's own failure).
    using Sink = std::function<bool(QByteArrayView bytes)>;

    explicit ByteDecoder(Sink sink);
    ~ByteDecoder();
    ByteDecoder(const ByteDecoder&) = delete;
    ByteDecoder& operator=(const ByteDecoder&) = delete;

    // Takes the next piece of the input; false once decoding has failed
    // (error() says why) or the sink stopped it.
    bool push(QByteArrayView bytes);
    // The input ended: false when it ended inside a compressed stream (a
    // truncated download) or decoding had failed before.
    bool finish();

    Kind kind() const { return m_kind; }
    QString error() const { return m_error; }
    qint64 bytesIn() const { return m_in; }
    qint64 bytesOut() const { return m_out; }

private:
    bool decide(QByteArrayView head);
    bool pushGzip(QByteArrayView bytes);
    bool pushXz(QByteArrayView bytes);
    bool deliver(const char* data, qsizetype size);
    bool failWith(const QString& why);

    struct Streams;
    Sink m_sink;
    std::unique_ptr<Streams> m_s;
    Kind m_kind = Kind::Unknown;
    QByteArray m_head;     // the first bytes, until the kind is known
    bool m_failed = false;
    bool m_stopped = false;  // the sink said stop
    bool m_memberDone = false;  // gzip: the last member ended cleanly
    QString m_error;
    qint64 m_in = 0;
    qint64 m_out = 0;
};

}  // namespace nv::guide
