#pragma once
#include <QJsonValue>
#include <QString>
#include <optional>

namespace nv {

// The reversible scramble used for every payload exchanged with the backend:
// base64 of the JSON text, split at a random position P, random filler of
// length K inserted there, then two marker characters that encode P (with the
// shift) and K. No key is involved; it only keeps payloads from being plain
// text on the wire. Stateless apart from the shift; safe from any thread.
class DataEncodeRepository {
public:
    DataEncodeRepository();

    // Encodes a JSON text with a random split position and filler length.
    // Texts whose base64 form is too short to be split around a non-empty
    // head and tail (under four characters of JSON) give an empty text.
    QString customEncode(const QString& text) const;
    // The same with a chosen split position and filler length (tests, the
    // bundled server's fault switches). Requires kSplitMin <= split <=
    // kSplitMax, split < length of the base64 form, 0 <= filler <= kFillerMax;
    // otherwise gives an empty text.
    QString customEncode(const QString& text, int split, int filler) const;

    // The JSON value carried by an encoded text, or nothing when the text is
    // too short, a marker is foreign, a position falls outside the text, head
    // or tail is empty, or the content is not base64 / UTF-8 / JSON.
    std::optional<QJsonValue> customDecode(const QString& encoded) const;

    // count characters drawn independently and uniformly from the alphabet.
    static QString randomString(int count);

    int shift() const { return m_shift; }

private:
    int m_shift;
};

}  // namespace nv
