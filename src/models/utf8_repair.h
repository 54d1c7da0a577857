#pragma once
#include <QByteArray>
#include <string_view>

namespace nv {

// Outside texts (provider lists, M3U files) are meant to be UTF-8, yet panels
// serve a Latin-1 title now and then. These keep such a text usable: every
// ill-formed sequence becomes one U+FFFD, in the "maximal subpart" manner of
// the Unicode standard (a truncated sequence is one replacement, a stray byte
// is one replacement), and everything else is kept byte for byte.

// True when the bytes are well-formed UTF-8 (fast, vectorised).
bool isValidUtf8(std::string_view bytes);
// Appends `bytes` to `out` with ill-formed sequences replaced.
void appendRepairedUtf8(std::string_view bytes, QByteArray& out);
// Replaces ill-formed sequences in place; false when there were none (the
// text is then untouched).
bool repairUtf8(QByteArray& text);

namespace utf8 {

// Length of the well-formed sequence at p (1 to 4), or 0 when the bytes at p
// do not start one; in that case `*badLength` receives the length of the
// maximal subpart to replace (at least 1). `end` bounds the read.
inline int sequenceLength(const unsigned char* p, const unsigned char* end, int* badLength)
{
    const unsigned char b = *p;
    if (b < 0x80)
        return 1;
    int need = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // range of the second byte
    if (b >= 0xC2 && b <= 0xDF) {
        need = 1;
    } else if (b >= 0xE0 && b <= 0xEF) {
        need = 2;
        if (b == 0xE0)
            lo = 0xA0;
        else if (b == 0xED)
            hi = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        need = 3;
        if (b == 0xF0)
            lo = 0x90;
        else if (b == 0xF4)
            hi = 0x8F;
    } else {
        *badLength = 1;
        return 0;
    }
    for (int i = 1; i <= need; ++i) {
        const unsigned char lower = i == 1 ? lo : 0x80;
        const unsigned char upper = i == 1 ? hi : 0xBF;
        if (p + i >= end || p[i] < lower || p[i] > upper) {
            *badLength = i;
            return 0;
        }
    }
    return need + 1;
}

inline constexpr char kReplacement[] = "\xEF\xBF\xBD";

}  // namespace utf8

}  // namespace nv
