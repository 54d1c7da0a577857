#include "guide/text_cleaner.h"
#include "models/utf8_repair.h"
#include <algorithm>

namespace nv::guide {

namespace {

// Windows-1252's characters for 0x80..0x9F (0 where it has none).
constexpr char16_t kCp1252High[32] = {0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                                      0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013,
                                      0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

void appendCodePoint(QByteArray& out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

void appendStrayByte(QByteArray& out, unsigned char b)
{
    if (b >= 0xA0)
        appendCodePoint(out, b);
    else if (b >= 0x80 && kCp1252High[b - 0x80])
        appendCodePoint(out, kCp1252High[b - 0x80]);
    else
        out += utf8::kReplacement;
}

bool forbiddenControl(unsigned char b) { return b < 0x20 && b != '\t' && b != '\n' && b != '\r'; }

QByteArray declaredEncoding(QByteArrayView head)
{
    if (!head.startsWith("<?xml"))
        return {};
    const qsizetype end = head.indexOf("?>");
    const QByteArrayView decl = end < 0 ? head : head.first(end);
    const qsizetype at = decl.indexOf("encoding");
    if (at < 0)
        return {};
    qsizetype i = at + 8;
    while (i < decl.size() && (decl[i] == ' ' || decl[i] == '='))
        ++i;
    if (i >= decl.size() || (decl[i] != '"' && decl[i] != '\''))
        return {};
    const char quote = decl[i];
    const qsizetype close = decl.indexOf(quote, i + 1);
    if (close < 0)
        return {};
    return decl.sliced(i + 1, close - i - 1).toByteArray().trimmed();
}

}  // namespace

bool TextCleaner::start(QByteArrayView head)
{
    m_started = true;
    const auto* b = reinterpret_cast<const unsigned char*>(head.data());
    QByteArray name;
    if (head.size() >= 2 && ((b[0] == 0xFF && b[1] == 0xFE) || (b[0] == 0xFE && b[1] == 0xFF)))
        name = b[0] == 0xFF ? "UTF-16LE" : "UTF-16BE";
    else if (!(head.size() >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF))
        name = declaredEncoding(head);
    const QByteArray lower = name.toLower();
    if (name.isEmpty() || lower == "utf-8" || lower == "utf8" || lower == "us-ascii" || lower == "ascii")
        return true;
    auto decoder = std::make_unique<QStringDecoder>(name.constData(), QStringDecoder::Flag::Default);
    if (!decoder->isValid())
        return true;  // an encoding nobody knows: read it as UTF-8, which repairs what it must
    m_decoder = std::move(decoder);
    m_encoding = name;
    return true;
}

bool TextCleaner::push(QByteArrayView bytes)
{
    if (!m_started) {
        m_head.append(bytes.data(), bytes.size());
        if (m_head.size() < 512 && !m_head.contains("?>"))
            return true;
        start(m_head);
        const QByteArray head = std::exchange(m_head, QByteArray());
        return push(head);
    }
    if (m_decoder) {
        const QString text = m_decoder->decode(bytes);
        return cleanUtf8(text.toUtf8(), false);
    }
    return cleanUtf8(bytes, false);
}

bool TextCleaner::finish()
{
    if (!m_started) {
        start(m_head);
        const QByteArray head = std::exchange(m_head, QByteArray());
        if (!push(head))
            return false;
    }
    return cleanUtf8({}, true);
}

bool TextCleaner::cleanUtf8(QByteArrayView bytes, bool last)
{
    // A sequence cut at the end of the previous piece: complete it from
    // the start of this one, on its own.
    if (m_carryLen > 0) {
        char joined[8];
        std::copy(m_carry, m_carry + m_carryLen, joined);
        const int take = int(std::min<qsizetype>(4 - m_carryLen, bytes.size()));
        std::copy(bytes.data(), bytes.data() + take, joined + m_carryLen);
        const int total = m_carryLen + take;
        int bad = 0;
        const auto* p = reinterpret_cast<const unsigned char*>(joined);
        const int len = utf8::sequenceLength(p, p + total, &bad);
        m_fixed.clear();
        int used;
        if (len == 3 && p[0] == 0xEF && p[1] == 0xBF && p[2] >= 0xBE) {
            m_fixed += utf8::kReplacement;  // U+FFFE, U+FFFF: not XML characters
            ++m_repaired;
            used = len;
        } else if (len > 0) {
            m_fixed.append(joined, len);
            used = len;
        } else if (bad == total && !last && total < 4) {
            // Still incomplete (the new piece was tiny): keep waiting.
            std::copy(joined, joined + total, m_carry);
            m_carryLen = total;
            return true;
        } else {
            appendStrayByte(m_fixed, p[0]);
            ++m_repaired;
            used = 1;
        }
        // Bytes of the carry not used go back in front of the rest.
        const int fromCarry = std::min(used, m_carryLen);
        const int leftInCarry = m_carryLen - fromCarry;
        const int fromBytes = used - fromCarry;
        QByteArray rest(joined + fromCarry, leftInCarry);
        m_carryLen = 0;
        if (!m_fixed.isEmpty() && !m_sink(m_fixed))
            return false;
        bytes = bytes.sliced(fromBytes);
        if (leftInCarry > 0) {
            rest.append(bytes.data(), bytes.size());
            return cleanUtf8(rest, last);
        }
    }
    const auto* begin = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = begin + bytes.size();
    const auto* p = begin;
    const auto* clean = begin;  // start of the run not yet copied
    bool copying = false;
    m_fixed.clear();
    while (p < end) {
        // Plain ASCII runs are the bulk of any guide.
        if (*p >= 0x20 && *p < 0x80) {
            ++p;
            continue;
        }
        if (*p < 0x80) {
            if (!forbiddenControl(*p)) {
                ++p;
                continue;
            }
            if (!copying) {
                m_fixed.reserve(bytes.size() + 16);
                copying = true;
            }
            m_fixed.append(reinterpret_cast<const char*>(clean), p - clean);
            m_fixed += ' ';
            ++m_repaired;
            clean = ++p;
            continue;
        }
        int bad = 0;
        const int len = utf8::sequenceLength(p, end, &bad);
        if (len > 0) {
            // U+FFFE and U+FFFF are not XML characters.
            if (len == 3 && p[0] == 0xEF && p[1] == 0xBF && p[2] >= 0xBE) {
                if (!copying) {
                    m_fixed.reserve(bytes.size() + 16);
                    copying = true;
                }
                m_fixed.append(reinterpret_cast<const char*>(clean), p - clean);
                m_fixed += utf8::kReplacement;
                ++m_repaired;
                clean = p += 3;
                continue;
            }
            p += len;
            continue;
        }
        if (p + bad >= end && !last) {
            // Possibly a sequence that the next piece completes.
            const int keep = int(end - p);
            if (keep < 4) {
                std::copy(p, end, reinterpret_cast<unsigned char*>(m_carry));
                m_carryLen = keep;
                break;
            }
        }
        if (!copying) {
            m_fixed.reserve(bytes.size() + 16);
            copying = true;
        }
        m_fixed.append(reinterpret_cast<const char*>(clean), p - clean);
        appendStrayByte(m_fixed, *p);
        ++m_repaired;
        clean = ++p;
    }
    const auto* stop = m_carryLen > 0 ? end - m_carryLen : end;
    if (!copying)
        return stop == begin || m_sink(QByteArrayView(reinterpret_cast<const char*>(begin), stop - begin));
    m_fixed.append(reinterpret_cast<const char*>(clean), stop - clean);
    return m_sink(m_fixed);
}

}  // namespace nv::guide
