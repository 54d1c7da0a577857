/*
 * Checks the reversible text form in which JSON requests are sent. The encoder turns the UTF-8
 * bytes of a text into base64, adds k filler characters and ends with two markers from a shared
 * alphabet: the split position p raised by a shift, then the filler count. The tests call
 * customEncode with a fixed p and k or let it draw them, then hand the result to customDecode and
 * compare JSON values. Refusal shows as an empty string from the encoder and as an empty optional
 * from the decoder.
 */
#include "repositories/data_encode/codec_constants.h"
#include "repositories/data_encode/data_encode_repository.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using nv::DataEncodeRepository;
namespace codec = nv::codec;

namespace {

// A request as the backend session sends it: long enough for every split.
const QString kRequest = QStringLiteral(
    R"({"app_device_id":"MDA6MUE6MkI6M0M6NEQ6NUU=","app_type":"windows","version":"1.0.0+1","name":"Zoë – 東京"})");

// Suits texts whose top level is an object. Qt's object() gives an empty object for anything else,
// so the scalar and array cases below spell out their expected values instead.
QJsonValue jsonOf(const QString& text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

}  // namespace

TEST(DataEncode, RoundTripForEverySplitAndFiller)
{
    DataEncodeRepository repo;
    const QJsonValue expected = jsonOf(kRequest);
    // Measured on the UTF-8 bytes, because the non-ASCII name in the request takes more bytes than
    // characters.
    const int base64Size = int(kRequest.toUtf8().toBase64().size());
    // Strictly greater: a split has to leave at least one character behind it, so equality would
    // make the largest p invalid.
    ASSERT_GT(base64Size, codec::kSplitMax);
    for (int p = codec::kSplitMin; p <= codec::kSplitMax; ++p) {
        for (int k = 0; k <= codec::kFillerMax; ++k) {
            const QString encoded = repo.customEncode(kRequest, p, k);
            // The 2 stands for the markers. With p = 5 and k = 3 the result is five characters
            // longer than the plain base64.
            ASSERT_EQ(encoded.size(), base64Size + k + 2) << "P=" << p << " K=" << k;
            const auto decoded = repo.customDecode(encoded);
            ASSERT_TRUE(decoded.has_value()) << "P=" << p << " K=" << k;
            ASSERT_EQ(*decoded, expected) << "P=" << p << " K=" << k;
        }
    }
}

TEST(DataEncode, RandomEncodingsDifferAndDecode)
{
    DataEncodeRepository repo;
    const QString a = repo.customEncode(kRequest);
    const QString b = repo.customEncode(kRequest);
    // The two results could match only if the split, the filler count and all filler characters
    // were drawn alike.
    EXPECT_NE(a, b);
    EXPECT_EQ(repo.customDecode(a), jsonOf(kRequest));
    EXPECT_EQ(repo.customDecode(b), jsonOf(kRequest));
}

TEST(DataEncode, ScalarsAndShortTextsRoundTrip)
{
    // Short texts only allow splits below their base64 length.
    DataEncodeRepository repo;
    const QList<QPair<QString, QJsonValue>> cases = {
        {QStringLiteral("true"), QJsonValue(true)},
        {QStringLiteral("[1,2]"), QJsonArray{1, 2}},
        {QStringLiteral("\"x\""), QJsonValue(QStringLiteral("x"))},
        {QStringLiteral("{}"), QJsonObject()},
    };
    for (const auto& [text, value] : cases) {
        // Split and filler are drawn anew in each round, so repeating covers many combinations.
        // "{}" is the tightest case: its base64 "e30=" has four characters, so the draw must stay
        // below 4.
        for (int i = 0; i < 50; ++i) {
            const QString encoded = repo.customEncode(text);
            ASSERT_FALSE(encoded.isEmpty()) << text.toStdString();
            EXPECT_EQ(repo.customDecode(encoded), value) << text.toStdString();
        }
    }
    EXPECT_TRUE(repo.customEncode(QString()).isEmpty());
}

// Pins the layout itself, which a round trip cannot: encoder and decoder could change together and
// still agree. With k = 0 the text before the markers is the unchanged base64.
TEST(DataEncode, NoFillerEndsWithFirstAlphabetCharacter)
{
    DataEncodeRepository repo;
    const QString encoded = repo.customEncode(kRequest, 5, 0);
    EXPECT_EQ(encoded.back(), QLatin1Char(codec::kAlphabet[0]));
    // The split marker comes before the filler marker and carries the shift, here index 5 +
    // kShift. The filler count is used as an index without a shift.
    EXPECT_EQ(encoded.at(encoded.size() - 2), QLatin1Char(codec::kAlphabet[5 + codec::kShift]));
    EXPECT_EQ(encoded.left(encoded.size() - 2), QString::fromLatin1(kRequest.toUtf8().toBase64()));
}

TEST(DataEncode, RandomStringUsesOnlyTheAlphabet)
{
    EXPECT_TRUE(DataEncodeRepository::randomString(0).isEmpty());
    const QString s = DataEncodeRepository::randomString(5000);
    ASSERT_EQ(s.size(), 5000);
    QSet<QChar> seen;
    for (QChar c : s) {
        ASSERT_NE(codec::kAlphabet.find(char(c.unicode())), std::string_view::npos);
        seen.insert(c);
    }
    EXPECT_EQ(seen.size(), 62);  // 5000 draws miss a character with odds ~1e-33
}

TEST(DataEncode, OutOfRangeParametersGiveNothing)
{
    DataEncodeRepository repo;
    // One step outside each limit, and then a split that is too large for the text at hand.
    EXPECT_TRUE(repo.customEncode(kRequest, codec::kSplitMin - 1, 0).isEmpty());
    EXPECT_TRUE(repo.customEncode(kRequest, codec::kSplitMax + 1, 0).isEmpty());
    EXPECT_TRUE(repo.customEncode(kRequest, 4, codec::kFillerMax + 1).isEmpty());
    EXPECT_TRUE(repo.customEncode(kRequest, 4, -1).isEmpty());
    EXPECT_TRUE(repo.customEncode(QStringLiteral("{}"), 4, 0).isEmpty());  // "e30=" cannot split at 4
}

TEST(DataEncode, MalformedTextsFailCleanly)
{
    DataEncodeRepository repo;
    // Fixed parameters keep the cases cut from this text the same in each run. The last check
    // decodes it unchanged, so those cases fail because of the replaced marker.
    const QString valid = repo.customEncode(kRequest, 10, 3);
    const QChar a0 = QLatin1Char(codec::kAlphabet[0]);
    // Turns an index into its alphabet character. Split markers are written as p + kShift, so
    // kShift alone means split 0 and kShift - 1 means split -1.
    auto marker = [](int i) { return QLatin1Char(codec::kAlphabet[size_t(i)]); };
    const QString b64 = QString::fromLatin1(kRequest.toUtf8().toBase64());

    struct Case {
        const char* name;
        QString text;
    };
    // Cases about content carry valid markers, so that decoding gets past the split and fails at
    // the intended step. "1,2" becomes "MSwy", split at 2; put in brackets it would be a valid
    // array, yet it holds two values and must be refused.
    const std::vector<Case> cases = {
        {"empty", QString()},
        {"one character", QStringLiteral("a")},
        {"two markers only", QString(marker(2 + codec::kShift)) + a0},
        {"first marker foreign", valid.left(valid.size() - 2) + QStringLiteral("=") + valid.back()},
        {"second marker foreign", valid.left(valid.size() - 1) + QStringLiteral("+")},
        {"non-ASCII marker", valid.left(valid.size() - 1) + QChar(0x00e9)},
        {"split below zero", b64 + marker(codec::kShift - 1) + a0},
        {"split beyond the end", QStringLiteral("abcd") + marker(10 + codec::kShift) + a0},
        {"filler beyond the end", b64.left(8) + marker(4 + codec::kShift) + marker(61)},
        {"empty head", b64 + marker(codec::kShift) + a0},
        {"empty tail", b64.left(8) + marker(8 + codec::kShift) + a0},
        {"not base64", QStringLiteral("ab!d*fgh") + marker(4 + codec::kShift) + a0},
        {"not UTF-8", QString::fromLatin1(QByteArray("\xff\xfe\xfd\x22").toBase64()) + marker(4 + codec::kShift) + a0},
        {"not JSON", QString::fromLatin1(QByteArray("{oops").toBase64()) + marker(4 + codec::kShift) + a0},
        {"two JSON values", QString::fromLatin1(QByteArray("1,2").toBase64()) + marker(2 + codec::kShift) + a0},
        {"bracket injection", QString::fromLatin1(QByteArray("1],[2").toBase64()) + marker(2 + codec::kShift) + a0},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(repo.customDecode(c.text).has_value()) << c.name;
    EXPECT_TRUE(repo.customDecode(valid).has_value());
}
