// The streaming pieces of the guide import: times, decompression, text
// repair and the XML reader, fed in pieces of every size.
#include "guide/byte_decoder.h"
#include "guide/text_cleaner.h"
#include "guide/xmltv_reader.h"
#include "guide/xmltv_time.h"
#include "guide_fixtures.h"
#include <gtest/gtest.h>

using namespace nv::guide;
using namespace nv::guide::test;

namespace {

// An expected value of nullopt means that the text must be refused. The flag marks a time that is
// read, but as UTC because its zone is not known.
struct TimeCase {
    const char* text;
    std::optional<qint64> expected;  // seconds after kNow
    bool unknownZone = false;
};

class XmltvTimeTest : public ::testing::TestWithParam<TimeCase> {};

TEST_P(XmltvTimeTest, Reads)
{
    XmltvTimeReader reader;
    const auto t = reader.read(QByteArrayView(GetParam().text, qsizetype(std::strlen(GetParam().text))));
    // Whether there is a time at all must agree first; after that, an empty result is an expected
    // refusal and there is nothing more to compare.
    ASSERT_EQ(t.has_value(), GetParam().expected.has_value());
    if (!t)
        return;
    // The offset is subtracted to get UTC: "20260101120000 -0230" is 12:00 plus 2:30, that is
    // 14:30 UTC or 52,200 seconds after kNow.
    EXPECT_EQ(t->epochSeconds - kNow, *GetParam().expected);
    EXPECT_EQ(t->unknownZone, GetParam().unknownZone);
}

// The Berlin case needs real zone rules: 1 July is day 181 after 1 January, and summer time is
// UTC+2, so 12:00 there is 10:00 UTC. Minutes and seconds may be missing, but a bare year, month
// 13 or a leading letter is refused. An offset of +9999 is out of range and treated like an
// unknown zone.
INSTANTIATE_TEST_SUITE_P(Guide, XmltvTimeTest,
                         ::testing::Values(TimeCase{"20260101000000 +0000", 0}, TimeCase{"20260101120000", 12 * 3600},
                                           TimeCase{"20260101120000 +0100", 11 * 3600},
                                           TimeCase{"20260101120000 -0230", 14 * 3600 + 1800},
                                           TimeCase{"20260101120000 +01:00", 11 * 3600},
                                           TimeCase{"20260101120000 +01", 11 * 3600},
                                           TimeCase{"20260101120000Z", 12 * 3600},
                                           TimeCase{"20260101120000 UTC", 12 * 3600},
                                           TimeCase{"20260701120000 Europe/Berlin", 181 * 86400 + 10 * 3600},
                                           TimeCase{"20260101120000 Nowhere/Land", 12 * 3600, true},
                                           TimeCase{"20260101120000 +9999", 12 * 3600, true},
                                           TimeCase{"202601011230", 12 * 3600 + 1800}, TimeCase{"2026010112", 12 * 3600},
                                           TimeCase{"  20260101000000 +0000  ", 0}, TimeCase{"2026", std::nullopt},
                                           TimeCase{"20261301000000", std::nullopt}, TimeCase{"", std::nullopt},
                                           TimeCase{"x20260101000000", std::nullopt}));

// Reads a document pushed in pieces of `piece` bytes.
struct Read {
    bool ok = false;
    QString error;
    QList<XmltvChannel> channels;
    QList<XmltvProgramme> programmes;
};

// Runs the same chain for every test: pieces go into the decoder, which passes decoded bytes to
// the reader, which calls the handlers. The decoder is finished only if every push succeeded,
// because the end of the input can reveal an error of its own.
Read readXml(const QByteArray& doc, qsizetype piece = 1 << 20)
{
    Read out;
    XmltvReader::Handlers h;
    h.channel = [&](XmltvChannel& c) {
        out.channels << c;
        return true;
    };
    h.programme = [&](XmltvProgramme& p) {
        out.programmes << p;
        return true;
    };
    XmltvReader reader(h);
    ByteDecoder decoder([&](QByteArrayView b) { return reader.push(b); });
    bool ok = true;
    // The last piece is cut to what is left: 10 bytes in pieces of 7 are pushed as 7 and 3.
    for (qsizetype at = 0; at < doc.size() && ok; at += piece)
        ok = decoder.push(QByteArrayView(doc).sliced(at, std::min(piece, doc.size() - at)));
    out.ok = ok && decoder.finish();
    // The reader's message comes first, since a refusal by the reader also stops the decoder and
    // its text says more about the cause.
    out.error = !reader.error().isEmpty() ? reader.error() : decoder.error();
    return out;
}

}  // namespace

TEST(XmltvReader, EntitiesAndCdataAreDecodedInEveryPieceSize)
{
    // The numeric references are one decimal and one hexadecimal: 38 is the ampersand, and 263A is
    // a character of three bytes in UTF-8. The second title and the second category are there to
    // show that the first one is kept.
    const QByteArray doc = xmltv(
        "<channel id=\"a&amp;e.us\"><display-name>A &amp; E</display-name><display-name>A&#38;E &#x263A;</display-name>"
        "<icon src=\"http://x/a.png?x=1&amp;y=2\"/></channel>\n"
        "<programme start=\"20260101000000 +0000\" stop=\"20260101010000 +0000\" channel=\"a&amp;e.us\">"
        "<title lang=\"en\"><![CDATA[Tom & Jerry <live>]]></title><title lang=\"de\">Zweiter</title>"
        "<sub-title>Part &lt;1&gt;</sub-title><desc>Caf\xc3\xa9 &quot;Zo\xc3\xab&quot;</desc>"
        "<category>Kids</category><category>Cartoon</category><episode-num system=\"onscreen\">S1E2</episode-num>"
        "<credits><actor>Someone</actor></credits></programme>\n");
    // Pieces of one to seven bytes split entities, the CDATA markers and the two-byte letters
    // across pushes, so state has to carry over. The largest size takes the whole document in one
    // push.
    for (qsizetype piece : {qsizetype(1), qsizetype(2), qsizetype(3), qsizetype(7), qsizetype(1 << 20)}) {
        SCOPED_TRACE(piece);
        const Read r = readXml(doc, piece);
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        ASSERT_EQ(r.channels.size(), 1);
        EXPECT_EQ(r.channels[0].id, QByteArray("a&e.us"));
        EXPECT_EQ(r.channels[0].displayNames, (QList<QByteArray>{"A & E", "A&E \xe2\x98\xba"}));
        EXPECT_EQ(r.channels[0].icon, QByteArray("http://x/a.png?x=1&y=2"));
        ASSERT_EQ(r.programmes.size(), 1);
        const XmltvProgramme& p = r.programmes[0];
        EXPECT_EQ(p.channel, QByteArray("a&e.us"));
        EXPECT_EQ(p.start, kNow);
        EXPECT_EQ(p.stop, kNow + 3600);
        EXPECT_EQ(p.title, QByteArray("Tom & Jerry <live>"));
        EXPECT_EQ(p.subTitle, QByteArray("Part <1>"));
        EXPECT_EQ(p.description, QByteArray("Caf\xc3\xa9 \"Zo\xc3\xab\""));
        EXPECT_EQ(p.category, QByteArray("Kids"));
        EXPECT_EQ(p.episode, QByteArray("S1E2"));
    }
}

TEST(XmltvReader, NonUtf8BytesSurvive)
{
    struct Case {
        const char* what;
        QByteArray doc;
        QByteArray title;
    };
    // There is no stop time, so these cases also need a programme without one to be reported.
    const QByteArray prog = "<programme start=\"20260101000000\" channel=\"c\"><title>";
    // Bytes that are not valid UTF-8 are read one by one as Windows-1252: in the cut sequence E2
    // becomes "â" and 82 a low quotation mark. Control characters that XML forbids become one
    // space each, and U+FFFF becomes U+FFFD. Some literals are split in two because a hexadecimal
    // escape would otherwise take the following B or e as another digit.
    const Case cases[] = {
        {"stray Latin-1 in UTF-8", xmltv(prog + "Caf\xe9 na\xefve</title></programme>"), "Caf\xc3\xa9 na\xc3\xafve"},
        {"Windows-1252 euro", xmltv(prog + "5 \x80</title></programme>"), "5 \xe2\x82\xac"},
        {"cut sequence", xmltv(prog + "A\xe2\x82 B</title></programme>"), "A\xc3\xa2\xe2\x80\x9a B"},
        {"control characters", xmltv(prog + "A\x01\x1b" "B</title></programme>"), "A  B"},
        {"not a character", xmltv(prog + "A\xef\xbf\xbf" "B</title></programme>"), "A\xef\xbf\xbd" "B"},
        {"declared Latin-1", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><tv>" + prog + "Gr\xfc\xdf" "e</title></programme></tv>",
         "Gr\xc3\xbc\xc3\x9f" "e"},
        {"declared Windows-1251", "<?xml version=\"1.0\" encoding=\"windows-1251\"?><tv>" + prog + "\xcd\xee\xe2\xee\xf1\xf2\xe8</title></programme></tv>",
         "\xd0\x9d\xd0\xbe\xd0\xb2\xd0\xbe\xd1\x81\xd1\x82\xd0\xb8"},
        {"unknown encoding read as UTF-8", "<?xml version=\"1.0\" encoding=\"x-nothing\"?><tv>" + prog + "\xc3\xa9</title></programme></tv>",
         "\xc3\xa9"},
    };
    for (const Case& c : cases)
        for (qsizetype piece : {qsizetype(1), qsizetype(5), qsizetype(1 << 20)}) {
            SCOPED_TRACE(std::string(c.what) + " / " + std::to_string(piece));
            const Read r = readXml(c.doc, piece);
            ASSERT_TRUE(r.ok) << r.error.toStdString();
            ASSERT_EQ(r.programmes.size(), 1);
            EXPECT_EQ(r.programmes[0].title, c.title);
        }
}

TEST(XmltvReader, EntityExpansionIsOff)
{
    QByteArray dtd = "<!DOCTYPE tv [\n<!ENTITY lol \"lol\">\n";
    // Every level refers ten times to the one below, so the ninth would expand to 10^9 copies of
    // "lol", about 3 GB from a few hundred bytes of declarations.
    for (int i = 1; i <= 9; ++i)
        dtd += "<!ENTITY lol" + QByteArray::number(i) + " \"" + QByteArray("&lol" + QByteArray::number(i - 1) + ";").repeated(10)
               + "\">\n";
    // The loop makes the first level refer to lol0, which is not declared; the name is changed to
    // the base entity.
    dtd.replace("&lol0;", "&lol;");
    dtd += "]>\n";
    const QByteArray inText = "<?xml version=\"1.0\"?>\n" + dtd
                              + "<tv><channel id=\"c\"><display-name>&lol9;</display-name></channel>"
                                "<programme start=\"20260101000000\" channel=\"c\"><title>A&lol9;B</title></programme></tv>";
    const Read r = readXml(inText);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    ASSERT_EQ(r.programmes.size(), 1);
    // The reference is dropped and the text on both sides of it is joined.
    EXPECT_EQ(r.programmes[0].title, QByteArray("AB"));
    // In an attribute expat expands; its amplification guard stops the bomb.
    const QByteArray inAttribute = "<?xml version=\"1.0\"?>\n" + dtd
                                   + "<tv><programme start=\"20260101000000\" channel=\"&lol9;\"><title>A</title></programme></tv>";
    const Read a = readXml(inAttribute);
    EXPECT_FALSE(a.ok);
    EXPECT_TRUE(a.programmes.isEmpty());
}

TEST(XmltvReader, MarkupLargerThanTheBoundFails)
{
    QByteArray doc = "<?xml version=\"1.0\"?><tv><!--";
    // One comment 1 MB longer than the bound. Expat keeps an unfinished token in memory until its
    // end arrives, so without a bound a single one could grow with the input.
    doc += QByteArray(XmltvReader::kMaxMarkupBytes + (1 << 20), 'x');
    doc += "--></tv>";
    const Read r = readXml(doc);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains(QStringLiteral("larger than"))) << r.error.toStdString();
}

TEST(ByteDecoder, KindsAndDamage)
{
    const QByteArray doc = xmltv(programmeXml({"c", kNow, kNow + 60, "T"}));
    struct Case {
        const char* what;
        QByteArray data;
        ByteDecoder::Kind kind;
        bool ok;
        const char* error;
    };
    // Two neighbouring bytes in the middle are altered, well past the header, so the data is still
    // recognised as gzip and the fault shows only while unpacking or in the checksum.
    QByteArray damaged = gzip(doc);
    damaged[damaged.size() / 2] = char(damaged[damaged.size() / 2] ^ 0x55);
    damaged[damaged.size() / 2 + 1] = char(damaged[damaged.size() / 2 + 1] ^ 0x55);
    // A gzip member ends in 8 bytes of checksum and length, so cutting 9 also takes the last byte
    // of the compressed data. For xz the same cut falls inside the 12-byte footer. Several members
    // in a row are one document, and zero bytes after the last one are accepted.
    const Case cases[] = {
        {"plain", doc, ByteDecoder::Kind::Plain, true, ""},
        {"tiny", QByteArray("<tv>"), ByteDecoder::Kind::Plain, true, ""},
        {"gzip", gzip(doc), ByteDecoder::Kind::Gzip, true, ""},
        {"two gzip members", gzip(doc.left(50)) + gzip(doc.mid(50)), ByteDecoder::Kind::Gzip, true, ""},
        {"gzip with padding", gzip(doc) + QByteArray(16, '\0'), ByteDecoder::Kind::Gzip, true, ""},
        {"xz", xz(doc), ByteDecoder::Kind::Xz, true, ""},
        {"truncated gzip", gzip(doc).chopped(9), ByteDecoder::Kind::Gzip, false, "ends too early"},
        {"damaged gzip", damaged, ByteDecoder::Kind::Gzip, false, "gzip"},
        {"truncated xz", xz(doc).chopped(9), ByteDecoder::Kind::Xz, false, "xz"},
    };
    for (const Case& c : cases)
        for (qsizetype piece : {qsizetype(1), qsizetype(4096)}) {
            SCOPED_TRACE(std::string(c.what) + " / " + std::to_string(piece));
            QByteArray out;
            ByteDecoder d([&](QByteArrayView b) {
                out.append(b.data(), b.size());
                return true;
            });
            bool ok = true;
            for (qsizetype at = 0; at < c.data.size() && ok; at += piece)
                ok = d.push(QByteArrayView(c.data).sliced(at, std::min(piece, c.data.size() - at)));
            // Truncated input can pass every push and fail only here, when the decoder learns that
            // no more is coming.
            ok = ok && d.finish();
            // The kind is checked for the failing cases too: damage must not change what the data
            // was recognised as.
            EXPECT_EQ(d.kind(), c.kind);
            EXPECT_EQ(ok, c.ok) << d.error().toStdString();
            // Plain input starts with '<' and must come out unchanged, which also covers the tiny
            // case; everything else must unpack to the common document. In a failing case the
            // bytes already handed out are not compared.
            if (c.ok)
                EXPECT_EQ(out, c.data.startsWith('<') ? c.data : doc);
            else
                EXPECT_TRUE(d.error().contains(QLatin1String(c.error))) << d.error().toStdString();
        }
}
