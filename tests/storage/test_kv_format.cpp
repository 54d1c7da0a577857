// The frame format, byte for byte, and what the reader accepts.
#include "repositories/storage/kv_format.h"
#include "storage_test_util.h"
#include <gtest/gtest.h>

using namespace nv;
using nv::test::le32;
using nv::test::rawFrame;

namespace {

QByteArray putFrame(const QString& key, const QString& value)
{
    QByteArray out;
    kv::appendPutFrame(out, key.toUtf8(), value.toUtf8());
    return out;
}

QByteArray deleteFrame(const QString& key)
{
    QByteArray out;
    kv::appendDeleteFrame(out, key.toUtf8());
    return out;
}

struct Scanned {
    kv::ScanResult result;
    // Keys and values are copied out of the views because scan() is also given temporaries, whose
    // bytes are gone once the call ends. A nullopt as second member marks a deletion.
    std::vector<std::pair<std::string, std::optional<std::string>>> frames;
};

Scanned scan(const QByteArray& bytes)
{
    Scanned s;
    // The length is passed explicitly because frames contain zero bytes.
    s.result = kv::scanFrames(std::string_view(bytes.constData(), size_t(bytes.size())), [&](const kv::FrameView& f) {
        s.frames.emplace_back(std::string(f.key),
                              f.value ? std::optional<std::string>(std::string(*f.value)) : std::nullopt);
    });
    return s;
}

}  // namespace

// Checksums computed independently (Python's zlib.crc32).
TEST(KvFormat, GoldenBytes)
{
    // The explicit 17 is needed, as the literal would otherwise end at its first zero byte. A put
    // frame takes 15 bytes besides key and value, here 15 + 1 + 1.
    EXPECT_EQ(putFrame(QStringLiteral("a"), QStringLiteral("b")),
              QByteArray("\x11\x00\x00\x00\x01\x01\x61\x04\x01\x00\x00\x00\x62\x83\x01\xb8\x95", 17));
    EXPECT_EQ(deleteFrame(QStringLiteral("a")), QByteArray("\x0b\x00\x00\x00\x01\x01\x61\x3c\x81\x07\xbd", 11));
    const QByteArray utf8(
        "\x2b\x00\x00\x00\x01\x04\x6c\x61\x6e\x67\x04\x18\x00\x00\x00\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5"
        "\xd1\x82\x2c\x20\xe4\xb8\x96\xe7\x95\x8c\x20\xe2\x9c\x93\xe2\x51\x27\xa2",
        43);
    EXPECT_EQ(putFrame(QStringLiteral("lang"), QStringLiteral("Привет, 世界 ✓")), utf8);

    const Scanned s = scan(utf8 + deleteFrame(QStringLiteral("lang")));
    // The put frame is 15 + 4 + 24 = 43 bytes, and the deletion is 10 + 4 = 14, its key being four
    // bytes long.
    EXPECT_EQ(s.result.validEnd, 43 + 14);
    EXPECT_TRUE(s.result.problem.isEmpty());
    ASSERT_EQ(s.frames.size(), 2u);
    EXPECT_EQ(QString::fromStdString(*s.frames[0].second), QStringLiteral("Привет, 世界 ✓"));
    EXPECT_FALSE(s.frames[1].second.has_value());
}

TEST(KvFormat, EmptyValueAndEmptyKeyRoundTrip)
{
    const Scanned s = scan(putFrame(QString(), QString()) + putFrame(QStringLiteral("k"), QString()));
    ASSERT_EQ(s.frames.size(), 2u);
    EXPECT_EQ(s.frames[0].first, "");
    // An empty value is still a value; reading it as nullopt would turn the write into a deletion.
    EXPECT_EQ(s.frames[1].second, std::optional<std::string>(""));
}

// Frames whose checksum is right but whose content cannot be read stop the
// reader exactly where they begin.
struct BadContent {
    // Becomes the suffix of the test name, so it may hold only letters, digits and underscores.
    const char* name;
    QByteArray frame;
};

class KvFormatBadContent : public ::testing::TestWithParam<BadContent> {};

TEST_P(KvFormatBadContent, StopsAtTheFrame)
{
    const QByteArray good = putFrame(QStringLiteral("ok"), QStringLiteral("1"));
    // A good frame follows the bad one to show that the reader does not skip ahead and resume:
    // just the first frame is reported.
    const QByteArray bytes = good + GetParam().frame + putFrame(QStringLiteral("after"), QStringLiteral("2"));
    const Scanned s = scan(bytes);
    EXPECT_EQ(s.result.validEnd, good.size()) << s.result.problem.toStdString();
    EXPECT_FALSE(s.result.problem.isEmpty());
    EXPECT_EQ(s.frames.size(), 1u);
}

// rawFrame puts a matching checksum on each body, so a rejection can come only from the content
// checks. In key_longer_than_frame, for example, the key claims 0xc8 = 200 bytes and two are
// there.
INSTANTIATE_TEST_SUITE_P(
    Table, KvFormatBadContent,
    ::testing::Values(
        BadContent{"integer_key_type", rawFrame(QByteArray("\x00\x01k\x04", 4) + le32(1) + "v")},
        BadContent{"unknown_key_type", rawFrame(QByteArray("\x07\x01k\x04", 4) + le32(1) + "v")},
        BadContent{"key_longer_than_frame", rawFrame(QByteArray("\x01\xc8kk", 4))},
        BadContent{"no_key_length", rawFrame(QByteArray("\x01", 1))},
        BadContent{"unknown_value_type", rawFrame(QByteArray("\x01\x01k\x07", 4) + le32(1) + "v")},
        BadContent{"list_value_type", rawFrame(QByteArray("\x01\x01k\x05", 4) + le32(1) + "v")},
        BadContent{"value_length_past_frame", rawFrame(QByteArray("\x01\x01k\x04", 4) + le32(500) + "v")},
        BadContent{"value_length_cut", rawFrame(QByteArray("\x01\x01k\x04\x01", 5))},
        BadContent{"stray_bytes_after_value", rawFrame(QByteArray("\x01\x01k\x04", 4) + le32(1) + "vXX")},
        BadContent{"invalid_utf8_key", rawFrame(QByteArray("\x01\x01\xff\x04", 4) + le32(1) + "v")},
        BadContent{"invalid_utf8_value", rawFrame(QByteArray("\x01\x01k\x04", 4) + le32(2) + "\xc3\x28")},
        BadContent{"surrogate_in_value", rawFrame(QByteArray("\x01\x01k\x04", 4) + le32(3) + "\xed\xa0\x80")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(KvFormat, LengthProblems)
{
    const QByteArray good = putFrame(QStringLiteral("ok"), QStringLiteral("1"));
    // Four bad lengths: a length field cut after two bytes, a zero, a 7 that is less than the 8
    // bytes of length and checksum alone, and a 1000 with just 24 bytes present. None may be read
    // past or make the reader loop.
    for (const QByteArray& tail : {QByteArray("\x05\x00", 2), QByteArray(4, '\0'), QByteArray("\x07\x00\x00\x00", 4),
                                   le32(1000) + QByteArray(20, 'x')}) {
        const Scanned s = scan(good + tail);
        EXPECT_EQ(s.result.validEnd, good.size());
        EXPECT_EQ(s.frames.size(), 1u);
    }
    // An empty file is a valid store with no frames.
    EXPECT_EQ(scan(QByteArray()).result.validEnd, 0);
}
