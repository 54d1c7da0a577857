// Guide files of any shape through the streaming import's readers: the
// bytes are unpacked (gzip, xz or plain, by their first bytes), repaired to
// UTF-8 and read as XMLTV, in pieces whose sizes the input also decides.
#include "guide/byte_decoder.h"
#include "guide/xmltv_reader.h"
#include <cstddef>
#include <cstdint>

using namespace nv::guide;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    // The first byte picks the piece size, so that every cut is tried.
    const qsizetype piece = 1 + data[0] % 64;
    const QByteArray input(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    size_t n = 0;
    XmltvReader::Handlers h;
    h.channel = [&n](XmltvChannel& c) {
        n += size_t(c.id.size());
        for (const QByteArray& name : c.displayNames)
            n += size_t(name.size());
        return true;
    };
    h.programme = [&n](XmltvProgramme& p) {
        n += size_t(p.title.size() + p.description.size() + p.channel.size()) + size_t(p.start & 1);
        return true;
    };
    XmltvReader reader(h);
    ByteDecoder decoder([&reader](QByteArrayView b) { return reader.push(b); });
    bool ok = true;
    for (qsizetype at = 0; at < input.size() && ok; at += piece)
        ok = decoder.push(QByteArrayView(input).sliced(at, std::min(piece, input.size() - at)));
    if (ok && decoder.finish())
        reader.finish();
    volatile size_t sink = n;
    (void)sink;
    return 0;
}
