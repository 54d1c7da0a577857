// encode / decode: the backend payload scramble, for looking at captured traffic.
#include "cli_commands.h"
#include "repositories/data_encode/data_encode_repository.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

namespace {

// Compact JSON text of any value (QJsonDocument only writes objects and arrays).
QByteArray valueText(const QJsonValue& value)
{
    // The value is wrapped in an array and the brackets are cut off again: 42 becomes [42], four
    // characters, and mid(1, 2) gives back 42. This relies on the compact form, which puts no line
    // breaks or spaces around the brackets.
    QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return text.mid(1, text.size() - 2);
}

int encode(const QStringList& args)
{
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: nuvarro-cli encode TEXT\n");
        return 1;
    }
    const QString encoded = nv::DataEncodeRepository().customEncode(args.first());
    // An empty result is the only sign of a refused text, so it must not be printed as a success.
    if (encoded.isEmpty()) {
        std::fprintf(stderr, "nuvarro-cli: the text is too short to encode\n");
        return 1;
    }
    nv::cli::printJson(QJsonDocument(QJsonObject{{QStringLiteral("encoded"), encoded}}).toJson(QJsonDocument::Compact));
    return 0;
}

int decode(const QStringList& args)
{
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: nuvarro-cli decode TEXT\n");
        return 1;
    }
    const auto value = nv::DataEncodeRepository().customDecode(args.first());
    // Asks whether a value came back, not what it is: a decoded null or false is still printed.
    if (!value) {
        std::fprintf(stderr, "nuvarro-cli: not a decodable text\n");
        return 1;
    }
    nv::cli::printJson(valueText(*value));
    return 0;
}

nv::cli::Register encodeCmd("encode", QStringLiteral("encode TEXT      scramble a JSON text as the backend expects it"), encode);
nv::cli::Register decodeCmd("decode", QStringLiteral("decode TEXT      the JSON value carried by a scrambled text"), decode);

}  // namespace
