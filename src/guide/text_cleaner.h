#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QStringDecoder>
#include <functional>
#include <memory>

namespace nv::guide {

// Brings the bytes of an XML document into well-formed UTF-8 that an XML
// parser accepts whole, as they arrive in pieces of any size.
//
// The encoding comes from a byte order mark or the XML declaration. Other
// encodings than UTF-8 and ASCII are converted (Qt's codecs). In a UTF-8
// document, a byte that does not belong to a well-formed sequence is read as
// Windows-1252, the encoding such stray bytes nearly always come from, so
// that "Caf\xE9" stays "Café" instead of failing the whole guide; control
// characters that XML forbids become blanks. A sequence cut between two
// pieces is put back together.
class TextCleaner {
public:
    using Sink = std::function<bool(QByteArrayView utf8)>;
    explicit TextCleaner(Sink sink) : m_sink(std::move(sink)) {}

    bool push(QByteArrayView bytes);
    bool finish();
    // The encoding the document was read in ("UTF-8" unless converted).
    QByteArray encoding() const { return m_encoding; }
    // How many bytes had to be replaced.
    qint64 repairedBytes() const { return m_repaired; }

private:
    bool start(QByteArrayView head);
    bool cleanUtf8(QByteArrayView bytes, bool last);

    Sink m_sink;
    bool m_started = false;
    QByteArray m_head;
    QByteArray m_encoding = "UTF-8";
    std::unique_ptr<QStringDecoder> m_decoder;
    char m_carry[4] = {};
    int m_carryLen = 0;
    QByteArray m_fixed;
    qint64 m_repaired = 0;
};

}  // namespace nv::guide
