#pragma once
#include "models/text.h"
#include <QByteArray>
#include <QList>
#include <cstddef>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace nv {

struct JsonValue;

// Owns the memory of a batch of catalogue records: their texts and the
// records themselves. A catalogue of 200,000 entries is built without one
// allocation per record or per text; each record handed out is a shared_ptr
// that shares ownership of the whole arena (aliasing), so a record outlives
// the list it came from and keeps its texts valid.
//
// Building is single-threaded: one thread fills an arena (a worker thread for
// bulk lists), after which the records may be handed to any thread. Texts
// never change; the mutable record fields are changed on the UI thread only.
class RecordArena : public std::enable_shared_from_this<RecordArena> {
public:
    static std::shared_ptr<RecordArena> create() { return std::shared_ptr<RecordArena>(new RecordArena); }
    ~RecordArena();
    RecordArena(const RecordArena&) = delete;
    RecordArena& operator=(const RecordArena&) = delete;

    // Keeps `bytes` alive as long as the arena: texts that lie inside them are
    // then used in place instead of being copied.
    void adopt(QByteArray bytes);

    // A text the arena keeps valid: used in place when it lies in an adopted
    // buffer or in static storage given through literal(), copied otherwise.
    Text intern(std::string_view s);
    Text copy(std::string_view s);
    // The text form of a JSON value (see appendTextForm).
    Text textForm(const JsonValue& v);
    // Room for n text bytes; fill it, then wrap it with Text(ptr, n).
    char* allocateText(size_t n) { return static_cast<char*>(allocate(n, 1)); }

    // Room for n default-built values of a type without a destructor; they
    // live as long as the arena.
    template <class T>
    T* allocateArray(size_t n)
    {
        static_assert(std::is_trivially_destructible_v<T>);
        T* p = static_cast<T*>(allocate(sizeof(T) * n, alignof(T)));
        for (size_t i = 0; i < n; ++i)
            new (p + i) T();
        return p;
    }

    template <class T, class... A>
    std::shared_ptr<T> make(A&&... args)
    {
        T* p = new (allocate(sizeof(T), alignof(T))) T(std::forward<A>(args)...);
        if constexpr (!std::is_trivially_destructible_v<T>)
            m_destructors.push_back({p, [](void* o) { static_cast<T*>(o)->~T(); }});
        return std::shared_ptr<T>(shared_from_this(), p);
    }

    // Bytes held by the arena (chunks and adopted buffers), for diagnostics.
    size_t bytesHeld() const;

private:
    RecordArena() = default;
    void* allocate(size_t n, size_t align);
    bool isAdopted(const char* p, size_t n) const;

    struct Chunk {
        std::unique_ptr<std::byte[]> data;
        size_t size = 0;
    };
    std::vector<Chunk> m_chunks;
    std::byte* m_cursor = nullptr;
    std::byte* m_end = nullptr;
    size_t m_nextChunk = 64 * 1024;
    QList<QByteArray> m_adopted;
    std::vector<std::pair<void*, void (*)(void*)>> m_destructors;
};

// A text in static storage (a literal), valid for ever.
template <size_t N>
constexpr Text literal(const char (&s)[N]) { return Text(s, uint32_t(N - 1)); }

}  // namespace nv

class QJsonObject;

namespace nv {

// fromJson over a Qt JSON object, for callers that already hold one; the
// record gets an arena of its own.
template <class T>
std::shared_ptr<T> fromQtJsonObject(const QJsonObject& object);

}  // namespace nv
