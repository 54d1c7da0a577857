/*
 * Holds the JSON value handling that record builders draw on: a small key-to-value map, conversion
 * from Qt's JSON types, and printing of values as text. Qt input is copied as UTF-8 into
 * caller-held storage, and the values and keys put in the map are only views into it. Lookups hand
 * back a reference into the map, which can then be read as a number or printed. Printing reals
 * goes through one formatter with its own layout rules, so text output doesn't depend on locale.
 */
#include "models/json_value.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QVariant>
#include <charconv>
#include <cmath>
#include <cstring>

namespace nv {

// The type tag decides which union member may be read. Whole numbers beyond 2^53 in magnitude may
// be rounded here.
double JsonValue::toReal() const
{
    switch (type) {
    case Type::Int: return double(integer);
    case Type::UInt: return double(uinteger);
    case Type::Real: return real;
    default: return 0.0;
    }
}

// The result has no terminating zero, so callers must use the returned length. The longest output
// is 25 characters: a sign, "0.", five zeros and 17 digits.
int formatReal(double d, char* buf)
{
    // NaN and the infinities must leave early, because their std::to_chars text has no exponent
    // part for the parsing below to find.
    if (std::isnan(d)) {
        std::memcpy(buf, "NaN", 3);
        return 3;
    }
    if (std::isinf(d)) {
        const char* s = d < 0 ? "-Infinity" : "Infinity";
        const int n = int(std::strlen(s));
        std::memcpy(buf, s, size_t(n));
        return n;
    }
    // The shortest round-trip digits, then laid out as a script language
    // prints a number: fixed notation from 1e-6 up to 1e21, exponent
    // notation outside, and ".0" after a whole number.
    char sci[40];
    auto res = std::to_chars(sci, sci + sizeof sci, d, std::chars_format::scientific);
    std::string_view s(sci, size_t(res.ptr - sci));
    char* out = buf;
    // Negative zero also carries a sign and ends up as "-0.0".
    if (s.front() == '-') {
        *out++ = '-';
        s.remove_prefix(1);
    }
    const size_t ePos = s.find('e');
    char digits[24];
    int k = 0;
    for (size_t i = 0; i < ePos; ++i)
        if (s[i] != '.')
            digits[k++] = s[i];
    int exp = 0;
    // std::from_chars accepts a minus but not a plus, so a plus is stepped over.
    std::from_chars(s.data() + ePos + 1 + (s[ePos + 1] == '+'), s.data() + s.size(), exp);
    const int n = exp + 1;  // position of the decimal point relative to the digits
    // Whole numbers: 1200 gives digits "12", k = 2 and n = 4, so two zeros are filled in for
    // "1200.0". Zero has k = 1 and n = 1 and prints "0.0".
    if (k <= n && n <= 21) {
        std::memcpy(out, digits, size_t(k));
        out += k;
        for (int i = k; i < n; ++i)
            *out++ = '0';
        *out++ = '.';
        *out++ = '0';
    } else if (0 < n && n <= 21) {
        // The point falls inside the digits: 1234.5 has k = 5 and n = 4.
        std::memcpy(out, digits, size_t(n));
        out += n;
        *out++ = '.';
        std::memcpy(out, digits + n, size_t(k - n));
        out += k - n;
    } else if (-6 < n && n <= 0) {
        *out++ = '0';
        *out++ = '.';
        // 0.000001 has n = -5, giving five zeros before the 1; 1e-7 has n = -6 and takes the
        // exponent branch.
        for (int i = 0; i < -n; ++i)
            *out++ = '0';
        std::memcpy(out, digits, size_t(k));
        out += k;
    } else {
        *out++ = digits[0];
        if (k > 1) {
            *out++ = '.';
            std::memcpy(out, digits + 1, size_t(k - 1));
            out += k - 1;
        }
        *out++ = 'e';
        *out++ = n - 1 < 0 ? '-' : '+';
        auto r = std::to_chars(out, out + 8, std::abs(n - 1));
        out = r.ptr;
    }
    return int(out - buf);
}

void appendTextForm(const JsonValue& v, std::string& out)
{
    char buf[40];
    switch (v.type) {
    case JsonValue::Type::Missing:
    case JsonValue::Type::Null: out += "null"; break;
    // Strings get no quotes or escapes, so the text "null" prints the same as a JSON null.
    case JsonValue::Type::String:
    case JsonValue::Type::Array:
    case JsonValue::Type::Object: out += v.text; break;
    case JsonValue::Type::Bool: out += v.boolean ? "true" : "false"; break;
    case JsonValue::Type::Int: out.append(buf, std::to_chars(buf, buf + sizeof buf, v.integer).ptr); break;
    case JsonValue::Type::UInt: out.append(buf, std::to_chars(buf, buf + sizeof buf, v.uinteger).ptr); break;
    case JsonValue::Type::Real: out.append(buf, size_t(formatReal(v.real, buf))); break;
    }
}

std::string textForm(const JsonValue& v)
{
    std::string s;
    appendTextForm(v, s);
    return s;
}

// Keys are nearly always the same string constants the map was filled with
// (a reader's key list, a record's member names), so they are matched by
// address first; comparing the texts of same-length keys cost more than
// building the records.
void JsonFields::set(std::string_view key, const JsonValue& v)
{
    for (auto& item : m_items) {
        if (item.first.data() == key.data() && item.first.size() == key.size()) {
            item.second = v;
            return;
        }
    }
    for (auto& item : m_items) {
        if (item.first == key) {
            item.second = v;
            return;
        }
    }
    m_items.append({key, v});
}

// The same text at a different address would be appended as a second entry, so callers must keep
// passing views from one list.
void JsonFields::setListedKey(std::string_view key, const JsonValue& v)
{
    for (auto& item : m_items) {
        if (item.first.data() == key.data() && item.first.size() == key.size()) {
            item.second = v;
            return;
        }
    }
    m_items.append({key, v});
}

const JsonValue& JsonFields::get(std::string_view key) const
{
    // One shared Missing value lets an absent key be returned by reference. References to real
    // entries last only until the map is changed.
    static const JsonValue missing{};
    for (const auto& item : m_items)
        if (item.first.data() == key.data() && item.first.size() == key.size())
            return item.second;
    for (const auto& item : m_items)
        if (item.first == key)
            return item.second;
    return missing;
}

JsonValue fromQtJson(const QJsonValue& v, QtJsonStorage& storage)
{
    // The views must refer to the stored string, not to `bytes`, which is gone when the lambda
    // returns.
    auto keep = [&](QByteArray bytes) {
        storage.texts.emplace_back(bytes.constData(), size_t(bytes.size()));
        return std::string_view(storage.texts.back());
    };
    switch (v.type()) {
    case QJsonValue::Null: return JsonValue::null();
    case QJsonValue::Undefined: return JsonValue();
    case QJsonValue::Bool: return JsonValue::flag(v.toBool());
    case QJsonValue::Double: {
        // Qt keeps a number written without fraction or exponent as an integer.
        const QVariant var = v.toVariant();
        // UInt is never produced here: a whole number too large for 64 signed bits arrives as a
        // real.
        if (var.typeId() == QMetaType::LongLong)
            return JsonValue::number(var.toLongLong());
        return JsonValue::realNumber(v.toDouble());
    }
    case QJsonValue::String: return JsonValue::string(keep(v.toString().toUtf8()));
    case QJsonValue::Array: {
        JsonValue out;
        out.type = JsonValue::Type::Array;
        out.text = keep(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
        return out;
    }
    case QJsonValue::Object: {
        JsonValue out;
        out.type = JsonValue::Type::Object;
        out.text = keep(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
        return out;
    }
    }
    return {};
}

// Neither `out` nor `storage` is cleared first, so fields already present stay unless the object
// has the same key.
void fromQtJson(const QJsonObject& o, JsonFields& out, QtJsonStorage& storage)
{
    for (auto it = o.begin(); it != o.end(); ++it) {
        storage.texts.emplace_back(it.key().toStdString());
        const std::string_view key = storage.texts.back();
        // Each key has a fresh address in `storage`, so replacing an earlier entry depends on the
        // text comparison in set().
        out.set(key, fromQtJson(it.value(), storage));
    }
}

}  // namespace nv
