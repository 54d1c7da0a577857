#pragma once
#include <QVarLengthArray>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

class QJsonObject;
class QJsonValue;

namespace nv {

// One JSON value as the record builders see it. Texts are views: they must stay
// valid for the duration of the fromJson call that reads them.
struct JsonValue {
    enum class Type : uint8_t { Missing, Null, String, Int, UInt, Real, Bool, Array, Object };

    Type type = Type::Missing;
    bool boolean = false;
    union {
        int64_t integer = 0;
        uint64_t uinteger;
        double real;
    };
    // String: the unescaped text. Array and Object: the raw JSON text.
    std::string_view text;

    static JsonValue null() { JsonValue v; v.type = Type::Null; return v; }
    static JsonValue string(std::string_view s) { JsonValue v; v.type = Type::String; v.text = s; return v; }
    static JsonValue number(int64_t i) { JsonValue v; v.type = Type::Int; v.integer = i; return v; }
    static JsonValue unsignedNumber(uint64_t u) { JsonValue v; v.type = Type::UInt; v.uinteger = u; return v; }
    static JsonValue realNumber(double d) { JsonValue v; v.type = Type::Real; v.real = d; return v; }
    static JsonValue flag(bool b) { JsonValue v; v.type = Type::Bool; v.boolean = b; return v; }

    bool isNullish() const { return type == Type::Missing || type == Type::Null; }
    bool isString() const { return type == Type::String; }
    bool isNumber() const { return type == Type::Int || type == Type::UInt || type == Type::Real; }
    // The number's value as a real (0 for anything that is not a number).
    double toReal() const;
};

// Appends the value the way it prints: texts unchanged, whole numbers in
// decimal, reals in their shortest round-trip form with at least one decimal
// ("7.5", "8.0", "1e+21"), "null" for a missing value or null.
void appendTextForm(const JsonValue& v, std::string& out);
std::string textForm(const JsonValue& v);
// Shortest form of a real with at least one decimal; written into buf (32 bytes), returns the length.
int formatReal(double d, char* buf);

// A small string-keyed map of JSON values, the input of every fromJson.
// Keys are views too (literals, or keys of a parsed document). Setting a key
// that is already present replaces its value, so the last duplicate in a
// document wins, as with any JSON decoder.
class JsonFields {
public:
    void set(std::string_view key, const JsonValue& v);
    void setString(std::string_view key, std::string_view s) { set(key, JsonValue::string(s)); }
    // set() for a key that is always given as the same view (a reader's key
    // list): a repeat is found by its address alone.
    void setListedKey(std::string_view key, const JsonValue& v);
    const JsonValue& get(std::string_view key) const;
    bool contains(std::string_view key) const { return get(key).type != JsonValue::Type::Missing; }
    void clear() { m_items.clear(); }
    qsizetype size() const { return m_items.size(); }
    const std::pair<std::string_view, JsonValue>& at(qsizetype i) const { return m_items[i]; }

private:
    QVarLengthArray<std::pair<std::string_view, JsonValue>, 16> m_items;
};

// Adapters for callers that hold Qt JSON. The returned views point into
// `storage`, which must outlive the use of the fields. Qt's parser stores a
// whole real such as 8.0 as an integer, so through Qt it prints as "8";
// catalogue lists are read with JsonListReader, which keeps the difference.
struct QtJsonStorage {
    std::deque<std::string> texts;  // a deque never moves its elements, so views stay valid
};
JsonValue fromQtJson(const QJsonValue& v, QtJsonStorage& storage);
void fromQtJson(const QJsonObject& o, JsonFields& out, QtJsonStorage& storage);

}  // namespace nv
