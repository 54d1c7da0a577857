#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace nvs {

// Appends JSON text to a string without building a document first: the
// benchmark catalogue has hundreds of thousands of entries, and panels send
// their own byte-level quirks (escaped slashes) that a document would lose.
// The caller is responsible for the nesting being well formed.
class JsonWriter {
public:
    std::string& out() { return m_out; }
    std::string take() { return std::move(m_out); }

    JsonWriter& beginObject() { sep(); m_out += '{'; m_first = true; return *this; }
    JsonWriter& endObject() { m_out += '}'; m_first = false; return *this; }
    JsonWriter& beginArray() { sep(); m_out += '['; m_first = true; return *this; }
    JsonWriter& endArray() { m_out += ']'; m_first = false; return *this; }

    JsonWriter& key(std::string_view k)
    {
        sep();
        appendString(k);
        m_out += ':';
        m_first = true;  // the value that follows needs no comma
        return *this;
    }
    JsonWriter& str(std::string_view v) { sep(); appendString(v); return *this; }
    JsonWriter& num(int64_t v) { sep(); m_out += std::to_string(v); return *this; }
    JsonWriter& real(double v)
    {
        sep();
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.10g", v);
        m_out += buf;
        return *this;
    }
    JsonWriter& boolean(bool v) { sep(); m_out += v ? "true" : "false"; return *this; }
    JsonWriter& null() { sep(); m_out += "null"; return *this; }
    // Already valid JSON text.
    JsonWriter& raw(std::string_view json) { sep(); m_out += json; return *this; }

    // Shorthands for object members.
    JsonWriter& member(std::string_view k, std::string_view v) { return key(k).str(v); }
    JsonWriter& member(std::string_view k, const char* v) { return key(k).str(v); }
    JsonWriter& member(std::string_view k, const std::string& v) { return key(k).str(v); }
    JsonWriter& member(std::string_view k, int64_t v) { return key(k).num(v); }
    JsonWriter& member(std::string_view k, int v) { return key(k).num(v); }
    JsonWriter& member(std::string_view k, bool v) { return key(k).boolean(v); }

    // Panels escape "/" as "\/"; the catalogue mimics that so parsers meet it.
    void setEscapeSlash(bool on) { m_escapeSlash = on; }

private:
    void sep()
    {
        if (!m_first)
            m_out += ',';
        m_first = false;
    }
    void appendString(std::string_view s)
    {
        m_out += '"';
        for (unsigned char c : s) {
            switch (c) {
            case '"': m_out += "\\\""; break;
            case '\\': m_out += "\\\\"; break;
            case '\n': m_out += "\\n"; break;
            case '\r': m_out += "\\r"; break;
            case '\t': m_out += "\\t"; break;
            case '/':
                if (m_escapeSlash)
                    m_out += "\\/";
                else
                    m_out += '/';
                break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    m_out += buf;
                } else {
                    m_out += char(c);
                }
            }
        }
        m_out += '"';
    }

    std::string m_out;
    bool m_first = true;
    bool m_escapeSlash = false;
};

}  // namespace nvs
