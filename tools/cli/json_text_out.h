#pragma once
#include "models/text.h"
#include "models/utf8_repair.h"
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>

namespace nv::cli {

// Compact JSON written straight from UTF-8 record texts to a stream: only
// what JSON needs is escaped (quote, backslash, control characters), other
// bytes are copied in runs, and ill-formed UTF-8 becomes U+FFFD. Large lists
// (200,000 entries) come out without a detour through UTF-16. The text goes
// through one fixed buffer that is handed to the stream whenever it fills, so
// the output never has to sit in memory as a whole.
class JsonTextOut {
public:
    explicit JsonTextOut(std::FILE* sink, size_t bufferSize = size_t(1) << 20)
        : m_sink(sink), m_buffer(new char[bufferSize]), m_capacity(bufferSize)
    {
    }
    ~JsonTextOut() { flush(); }
    JsonTextOut(const JsonTextOut&) = delete;
    JsonTextOut& operator=(const JsonTextOut&) = delete;

    // Hands everything written so far to the stream; false on a write error.
    bool flush()
    {
        if (m_size > 0 && std::fwrite(m_buffer.get(), 1, m_size, m_sink) != m_size)
            m_failed = true;
        m_size = 0;
        return !m_failed && std::fflush(m_sink) == 0;
    }

    void raw(std::string_view s) { put(s.data(), s.size()); }
    void text(Text t)
    {
        put('"');
        appendEscaped(t.view());
        put('"');
    }
    void member(const char* name, Text t, bool first = false)
    {
        if (!first)
            put(',');
        put('"');
        raw(name);
        put("\":", 2);
        text(t);
    }
    template <class List, class Fn>
    void list(const char* name, const List& items, Fn each, bool first = false)
    {
        if (!first)
            put(',');
        put('"');
        raw(name);
        put("\":[", 3);
        bool firstItem = true;
        for (const auto& item : items) {
            if (!firstItem)
                put(',');
            firstItem = false;
            put('{');
            each(*item);
            put('}');
        }
        put(']');
    }

    // Appends `s` as the inside of a JSON string.
    void appendEscaped(std::string_view s)
    {
        const auto* p = reinterpret_cast<const unsigned char*>(s.data());
        const auto* end = p + s.size();
        const auto* run = p;  // bytes not yet copied that need no change
        auto flushRun = [&] { put(reinterpret_cast<const char*>(run), size_t(p - run)); };
        while (p < end) {
            const Kind kind = kKinds[*p];
            if (kind == Kind::Plain) {
                ++p;
                continue;
            }
            if (kind == Kind::Multibyte) {
                int bad = 0;
                if (const int n = utf8::sequenceLength(p, end, &bad)) {
                    p += n;
                    continue;
                }
                flushRun();
                put(utf8::kReplacement, 3);
                p += bad;
                run = p;
                continue;
            }
            flushRun();
            appendEscape(*p);
            ++p;
            run = p;
        }
        flushRun();
    }

private:
    enum class Kind : unsigned char { Plain, Escape, Multibyte };
    static constexpr std::array<Kind, 256> kKinds = [] {
        std::array<Kind, 256> k{};
        for (int c = 0; c < 256; ++c)
            k[size_t(c)] = c < 0x20 || c == '"' || c == '\\' ? Kind::Escape : c >= 0x80 ? Kind::Multibyte : Kind::Plain;
        return k;
    }();

    void appendEscape(unsigned char c)
    {
        switch (c) {
        case '"': put("\\\"", 2); return;
        case '\\': put("\\\\", 2); return;
        case '\n': put("\\n", 2); return;
        case '\r': put("\\r", 2); return;
        case '\t': put("\\t", 2); return;
        default: {
            static constexpr char hex[] = "0123456789abcdef";
            const char u[6] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 15]};
            put(u, 6);
        }
        }
    }

    void put(char c)
    {
        if (m_size == m_capacity)
            drain();
        m_buffer[m_size++] = c;
    }
    void put(const char* data, size_t n)
    {
        if (n > m_capacity - m_size) {
            drain();
            if (n > m_capacity) {
                if (std::fwrite(data, 1, n, m_sink) != n)
                    m_failed = true;
                return;
            }
        }
        std::memcpy(m_buffer.get() + m_size, data, n);
        m_size += n;
    }
    void drain()
    {
        if (m_size > 0 && std::fwrite(m_buffer.get(), 1, m_size, m_sink) != m_size)
            m_failed = true;
        m_size = 0;
    }

    std::FILE* m_sink;
    std::unique_ptr<char[]> m_buffer;
    size_t m_capacity;
    size_t m_size = 0;
    bool m_failed = false;
};

}  // namespace nv::cli
