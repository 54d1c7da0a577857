#pragma once
#include "models/json_value.h"
#include <QByteArray>
#include <memory>
#include <span>
#include <string_view>

namespace nv {

// A non-owning reference to a callable, cheap to pass per element.
template <class Sig>
class FunctionRef;
template <class R, class... A>
class FunctionRef<R(A...)> {
public:
    template <class F>
    FunctionRef(F& f) : m_obj(&f), m_call([](void* o, A... a) -> R { return (*static_cast<F*>(o))(a...); }) {}  // NOLINT
    R operator()(A... a) const { return m_call(m_obj, a...); }

private:
    void* m_obj;
    R (*m_call)(void*, A...);
};

// Walks a JSON array of objects with simdjson On-Demand (the fast path for
// catalogue lists of 100,000 entries). For every element the members named in
// `keys` are collected into a JsonFields map (keys point at the given names,
// texts into the parser's buffers, valid during the callback only).
// Not thread-safe; use one reader per thread.
class JsonListReader {
public:
    JsonListReader();
    ~JsonListReader();

    enum class Result { Ok, NotAnArray, Malformed, Rejected };
    // `text` gets padding appended past its end (its size does not change).
    // Bytes in it that are not UTF-8 are replaced by U+FFFD (then its size
    // grows) rather than failing the whole text.
    // An element that is not an object (null, a text, a number, a list) is
    // passed over, as one bad entry must not cost the others; `skipped`
    // receives how many were. A callback that returns false gives Rejected:
    // no more callbacks, but the rest of the array is still walked. `count`
    // receives the number of elements of a well-formed array (Ok or
    // Rejected), -1 otherwise.
    Result forEachObject(QByteArray& text, std::span<const std::string_view> keys,
                         FunctionRef<bool(const JsonFields&)> onObject, qsizetype* count = nullptr,
                         qsizetype* skipped = nullptr);
    // Reads one JSON object into fields (all members when `keys` is empty).
    Result readObject(QByteArray& text, std::span<const std::string_view> keys, FunctionRef<bool(const JsonFields&)> onObject);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// Ensures the bytes past the end that simdjson may read are present and zero.
void padForJson(QByteArray& text);

}  // namespace nv
