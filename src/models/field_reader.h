#pragma once
#include "models/json_value.h"
#include "models/record_arena.h"

namespace nv {

// Reads typed fields of one JSON map for a record's fromJson. A value of the
// wrong JSON type marks the read as failed; the builder then yields no record.
class FieldReader {
public:
    FieldReader(const JsonFields& json, RecordArena& arena) : m_json(json), m_arena(arena) {}

    // Text form; "null" for a missing value or null.
    Text textForm(std::string_view key) { return m_arena.textForm(m_json.get(key)); }
    // Text form, with `fallback` for a missing value or null.
    Text textFormOr(std::string_view key, Text fallback)
    {
        const JsonValue& v = m_json.get(key);
        return v.isNullish() ? fallback : m_arena.textForm(v);
    }
    // A JSON string; `fallback` for a missing value or null; any other type fails.
    Text text(std::string_view key, Text fallback)
    {
        const JsonValue& v = m_json.get(key);
        if (v.isNullish())
            return fallback;
        if (!v.isString()) {
            m_failed = true;
            return fallback;
        }
        return m_arena.intern(v.text);
    }
    // A JSON boolean; false for a missing value or null; any other type fails.
    bool flag(std::string_view key)
    {
        const JsonValue& v = m_json.get(key);
        if (v.type == JsonValue::Type::Bool)
            return v.boolean;
        if (!v.isNullish())
            m_failed = true;
        return false;
    }
    // A JSON number; 0.0 for a missing value or null; any other type fails.
    double real(std::string_view key)
    {
        const JsonValue& v = m_json.get(key);
        if (v.isNumber())
            return v.toReal();
        if (!v.isNullish())
            m_failed = true;
        return 0.0;
    }
    // The value is not kept, but must be a text when present.
    void requireTextOrAbsent(std::string_view key)
    {
        const JsonValue& v = m_json.get(key);
        if (!v.isNullish() && !v.isString())
            m_failed = true;
    }

    const JsonValue& raw(std::string_view key) const { return m_json.get(key); }
    RecordArena& arena() { return m_arena; }
    bool failed() const { return m_failed; }

private:
    const JsonFields& m_json;
    RecordArena& m_arena;
    bool m_failed = false;
};

inline Text orUnknown(Text t) { return t.isEmpty() ? literal("Unknown") : t; }

}  // namespace nv
