/*
 * Checks and repairs UTF-8. repairUtf8 validates first and builds a new buffer only for a text
 * that fails; the repair then copies well-formed runs whole and writes a replacement between them.
 */
#include "models/utf8_repair.h"
#include <simdjson.h>

namespace nv {

bool isValidUtf8(std::string_view bytes)
{
    return simdjson::validate_utf8(bytes.data(), bytes.size());
}

void appendRepairedUtf8(std::string_view bytes, QByteArray& out)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    const auto* run = p;  // start of the well-formed bytes not yet copied
    while (p < end) {
        if (*p < 0x80) {
            ++p;
            continue;
        }
        int bad = 0;
        // For E2 82 41 the third byte is out of range, so bad becomes 2: one replacement is
        // written and scanning resumes at 41.
        const int n = utf8::sequenceLength(p, end, &bad);
        if (n > 0) {
            p += n;
            continue;
        }
        out.append(reinterpret_cast<const char*>(run), p - run);
        out.append(utf8::kReplacement, 3);
        p += bad;
        run = p;
    }
    out.append(reinterpret_cast<const char*>(run), p - run);
}

bool repairUtf8(QByteArray& text)
{
    if (isValidUtf8({text.constData(), size_t(text.size())}))
        return false;
    QByteArray out;
    // One bad byte can become three, so the result may outgrow the input.
    out.reserve(text.size() + text.size() / 8 + 16);
    appendRepairedUtf8({text.constData(), size_t(text.size())}, out);
    text = std::move(out);
    return true;
}

}  // namespace nv
