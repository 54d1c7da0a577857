#include "models/json_list_reader.h"
#include "models/utf8_repair.h"
#include <charconv>
#include <cstring>
#include <deque>
#include <simdjson.h>

namespace nv {

using namespace simdjson;

struct JsonListReader::Impl {
    ondemand::parser parser;
    JsonFields fields;
};

JsonListReader::JsonListReader() : d(std::make_unique<Impl>()) {}
JsonListReader::~JsonListReader() = default;

void padForJson(QByteArray& text)
{
    const qsizetype n = text.size();
    text.append(QByteArray(SIMDJSON_PADDING, '\0'));
    text.truncate(n);  // keeps the capacity, and with it the zeroed padding
}

namespace {

// Starts the On-Demand walk over `text`. Bytes that are not UTF-8 (a Latin-1
// title in an otherwise fine list) would fail the whole document: they are
// replaced by U+FFFD instead and the walk starts again, so that every record
// is kept. Well-formed text is never copied.
error_code iterate(ondemand::parser& parser, QByteArray& text, ondemand::document& doc)
{
    padForJson(text);
    error_code error =
        parser.iterate(padded_string_view(text.constData(), size_t(text.size()), size_t(text.capacity()))).get(doc);
    if (error != UTF8_ERROR || !repairUtf8(text))
        return error;
    padForJson(text);
    return parser.iterate(padded_string_view(text.constData(), size_t(text.size()), size_t(text.capacity())))
        .get(doc);
}

// The key text of a member. Plain keys are viewed in place (between their
// quotes, found within the text's own `end`); a key with escapes is decoded
// by simdjson into the parser's string buffer, which also rejects bad escapes
// (a backslash-u without four hex digits). Valid during the callback only.
std::string_view memberKey(ondemand::field& field, const char* end, bool& ok)
{
    const char* raw = field.key().raw();
    ok = false;
    if (raw >= end)
        return {};
    const size_t room = size_t(end - raw);
    const char* q = static_cast<const char*>(std::memchr(raw, '"', room));
    if (!q)
        return {};
    if (!std::memchr(raw, '\\', size_t(q - raw))) {
        ok = true;
        return {raw, size_t(q - raw)};
    }
    // Rare: an escaped key (an escaped quote ends the scan above too early).
    std::string_view key;
    if (field.unescaped_key().get(key))
        return {};
    ok = true;
    return key;
}

bool readValue(ondemand::value v, JsonValue& out)
{
    ondemand::json_type t;
    if (v.type().get(t))
        return false;
    switch (t) {
    case ondemand::json_type::string: {
        std::string_view s;
        if (v.get_string().get(s))
            return false;
        out = JsonValue::string(s);
        return true;
    }
    case ondemand::json_type::number: {
        ondemand::number n;
        if (v.get_number().get(n)) {
            // Whole numbers beyond 64 bits: keep them as a real, as script JSON decoders do.
            std::string_view tok = v.raw_json_token();
            while (!tok.empty() && (tok.back() == ' ' || tok.back() == '\n' || tok.back() == '\r' || tok.back() == '\t'))
                tok.remove_suffix(1);
            double d = 0;
            auto r = std::from_chars(tok.data(), tok.data() + tok.size(), d);
            if (r.ec != std::errc() && r.ec != std::errc::result_out_of_range)
                return false;
            out = JsonValue::realNumber(d);
            return true;
        }
        switch (n.get_number_type()) {
        case ondemand::number_type::signed_integer: out = JsonValue::number(n.get_int64()); break;
        case ondemand::number_type::unsigned_integer: out = JsonValue::unsignedNumber(n.get_uint64()); break;
        case ondemand::number_type::floating_point_number: out = JsonValue::realNumber(n.get_double()); break;
        }
        return true;
    }
    case ondemand::json_type::boolean: {
        bool b = false;
        if (v.get_bool().get(b))
            return false;
        out = JsonValue::flag(b);
        return true;
    }
    case ondemand::json_type::null: {
        bool isNull = false;
        if (v.is_null().get(isNull) || !isNull)
            return false;
        out = JsonValue::null();
        return true;
    }
    case ondemand::json_type::array:
    case ondemand::json_type::object: {
        std::string_view raw;
        if (t == ondemand::json_type::array) {
            ondemand::array a;
            if (v.get_array().get(a) || a.raw_json().get(raw))
                return false;
        } else {
            ondemand::object o;
            if (v.get_object().get(o) || o.raw_json().get(raw))
                return false;
        }
        out = JsonValue();
        out.type = t == ondemand::json_type::array ? JsonValue::Type::Array : JsonValue::Type::Object;
        out.text = raw;
        return true;
    }
    }
    return false;
}

// Collects the wanted members of one object; false on malformed JSON.
bool readMembers(ondemand::object obj, std::span<const std::string_view> keys, JsonFields& fields,
                 const char* end, std::deque<std::string>* ownedKeys)
{
    fields.clear();
    for (auto member : obj) {
        ondemand::field field;
        if (std::move(member).get(field))
            return false;
        bool ok = true;
        const std::string_view key = memberKey(field, end, ok);
        if (!ok)
            return false;
        std::string_view canonical;
        if (keys.empty()) {
            ownedKeys->emplace_back(key);
            canonical = ownedKeys->back();
        } else {
            for (std::string_view k : keys) {
                if (k == key) {
                    canonical = k;
                    break;
                }
            }
            if (canonical.empty())
                continue;  // not needed: On-Demand skips the value
        }
        JsonValue v;
        if (!readValue(field.value(), v))
            return false;
        if (keys.empty())
            fields.set(canonical, v);
        else
            fields.setListedKey(canonical, v);  // `canonical` is one of `keys`
    }
    return true;
}

}  // namespace

JsonListReader::Result JsonListReader::forEachObject(QByteArray& text, std::span<const std::string_view> keys,
                                                     FunctionRef<bool(const JsonFields&)> onObject, qsizetype* count,
                                                     qsizetype* skipped)
{
    if (skipped)
        *skipped = 0;
    qsizetype n = 0;
    auto finish = [&](Result r) {
        if (count)
            *count = r == Result::Ok || r == Result::Rejected ? n : -1;
        return r;
    };
    ondemand::document doc;
    if (iterate(d->parser, text, doc))
        return finish(Result::Malformed);
    ondemand::json_type t;
    if (doc.type().get(t))
        return finish(Result::Malformed);
    if (t != ondemand::json_type::array)
        return finish(Result::NotAnArray);
    ondemand::array arr;
    if (doc.get_array().get(arr))
        return finish(Result::Malformed);
    const char* end = text.constData() + text.size();
    std::deque<std::string> ownedKeys;
    bool rejected = false;
    qsizetype others = 0;
    for (auto element : arr) {
        ondemand::value value;
        if (std::move(element).get(value))
            return finish(Result::Malformed);
        ++n;
        // Once an element is refused the rest is only walked, so that the
        // caller still learns whether the text was a whole JSON array.
        if (rejected)
            continue;
        ondemand::object obj;
        if (auto err = value.get_object().get(obj)) {
            if (err != INCORRECT_TYPE)
                return finish(Result::Malformed);
            ++others;  // null, a text, a number, a list: On-Demand skips it
            continue;
        }
        ownedKeys.clear();
        if (!readMembers(obj, keys, d->fields, end, &ownedKeys))
            return finish(Result::Malformed);
        if (!onObject(d->fields))
            rejected = true;
    }
    // Anything after the array makes the document invalid.
    const char* rest = nullptr;
    if (!doc.current_location().get(rest))
        return finish(Result::Malformed);
    if (skipped)
        *skipped = others;
    return finish(rejected ? Result::Rejected : Result::Ok);
}

JsonListReader::Result JsonListReader::readObject(QByteArray& text, std::span<const std::string_view> keys,
                                                  FunctionRef<bool(const JsonFields&)> onObject)
{
    ondemand::document doc;
    if (iterate(d->parser, text, doc))
        return Result::Malformed;
    ondemand::object obj;
    if (doc.get_object().get(obj))
        return Result::Malformed;
    std::deque<std::string> ownedKeys;
    if (!readMembers(obj, keys, d->fields, text.constData() + text.size(), &ownedKeys))
        return Result::Malformed;
    const char* rest = nullptr;
    if (!doc.current_location().get(rest))
        return Result::Malformed;
    return onObject(d->fields) ? Result::Ok : Result::Rejected;
}

}  // namespace nv
