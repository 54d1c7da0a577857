/*
 * Scrambles a text for the backend and reverses it. Encoding turns the UTF-8 bytes into base64,
 * inserts random filler at a split position and appends two marker characters that record the
 * split and the filler length. Decoding reads the markers first, cuts the filler out, then checks
 * base64, UTF-8 and JSON in turn. Both directions must use the same alphabet and shift.
 */
#include "repositories/data_encode/data_encode_repository.h"
#include "repositories/data_encode/codec_constants.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QStringDecoder>

namespace nv {

namespace {

int alphabetIndex(QChar c)
{
    // Must come before the narrowing to char, or U+0141 would be cut to 0x41 and pass for "A".
    if (c.unicode() > 0x7f)
        return -1;
    const auto pos = codec::kAlphabet.find(char(c.unicode()));
    return pos == std::string_view::npos ? -1 : int(pos);
}

QChar alphabetAt(int i) { return QLatin1Char(codec::kAlphabet[size_t(i)]); }

// Any JSON value, scalars included: QJsonDocument only takes an object or an
// array at the top, so the text is parsed inside a one-element array.
std::optional<QJsonValue> parseJsonValue(const QByteArray& utf8)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson("[" + utf8 + "]", &error);
    // The size check rejects text that is valid only inside the brackets: "1,2" would give two
    // elements, and an empty text none.
    if (error.error != QJsonParseError::NoError || !doc.isArray() || doc.array().size() != 1)
        return std::nullopt;
    return doc.array().at(0);
}

}  // namespace

DataEncodeRepository::DataEncodeRepository()
    : m_shift(codec::kShift)
{
}

QString DataEncodeRepository::randomString(int count)
{
    QString out;
    out.reserve(qMax(count, 0));
    auto* rng = QRandomGenerator::global();
    for (int i = 0; i < count; ++i)
        out += alphabetAt(int(rng->bounded(quint32(codec::kAlphabet.size()))));
    return out;
}

QString DataEncodeRepository::customEncode(const QString& text) const
{
    const int base64Size = int(text.toUtf8().toBase64().size());
    // The split must leave a non-empty tail, or the backend (and we) could not
    // decode the result; real payloads are far longer than kSplitMax.
    const int maxSplit = qMin(codec::kSplitMax, base64Size - 1);
    // Four base64 characters allow a split of 2 or 3. An empty text gives maxSplit -1 and ends
    // here with an empty result.
    if (maxSplit < codec::kSplitMin)
        return {};
    auto* rng = QRandomGenerator::global();
    // The upper bound of bounded() is exclusive, hence the + 1 here and for the filler.
    const int split = int(rng->bounded(codec::kSplitMin, maxSplit + 1));
    const int filler = int(rng->bounded(0, codec::kFillerMax + 1));
    return customEncode(text, split, filler);
}

// Example: "hi" is "aGk=" in base64. With split 2 and filler 3 the result is "aG", three random
// characters, "k=", then "z" (index 2 + 9) and "B" (index 3). Values out of range give an empty
// string.
QString DataEncodeRepository::customEncode(const QString& text, int split, int filler) const
{
    const QString base64 = QString::fromLatin1(text.toUtf8().toBase64());
    if (split < codec::kSplitMin || split > codec::kSplitMax || split >= base64.size() || filler < 0
        || filler > codec::kFillerMax)
        return {};
    QString out;
    out.reserve(base64.size() + filler + 2);
    out += QStringView(base64).left(split);
    out += randomString(filler);
    out += QStringView(base64).mid(split);
    out += alphabetAt(split + m_shift);
    out += alphabetAt(filler);
    return out;
}

std::optional<QJsonValue> DataEncodeRepository::customDecode(const QString& encoded) const
{
    const qsizetype n = encoded.size();
    if (n < 2)
        return std::nullopt;
    const int first = alphabetIndex(encoded.at(n - 2));
    const int filler = alphabetIndex(encoded.at(n - 1));
    if (first < 0 || filler < 0)
        return std::nullopt;
    // A first marker with an index below the shift makes this negative, which the check below
    // refuses before any slicing.
    const int split = first - m_shift;
    const QStringView body = QStringView(encoded).left(n - 2);
    if (split < 0 || split + filler > body.size())
        return std::nullopt;
    const QStringView head = body.left(split);
    const QStringView tail = body.mid(split + filler);
    if (head.isEmpty() || tail.isEmpty())
        return std::nullopt;

    const QByteArray base64 = (head.toString() + tail.toString()).toLatin1();
    // toLatin1 maps foreign characters to '?', which the strict decoder rejects.
    const auto decoded = QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    // Decoded only to detect malformed UTF-8; the JSON parser then works on the raw bytes.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString checked = utf8.decode(*decoded);
    if (utf8.hasError())
        return std::nullopt;
    Q_UNUSED(checked);
    return parseJsonValue(*decoded);
}

}  // namespace nv
