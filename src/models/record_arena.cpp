#include "models/record_arena.h"
#include "models/json_value.h"
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <sys/mman.h>

namespace nv {

namespace {

constexpr size_t kFirstChunk = 64 * 1024;
constexpr size_t kLargestChunk = 8 * 1024 * 1024;
constexpr size_t kHugePage = 2 * 1024 * 1024;

// A catalogue of 200,000 records touches tens of megabytes in one go; with
// 4 KiB pages every first touch is a page fault of its own, and those cost
// more than building the records. Large chunks ask for huge pages (where the
// system grants them on request) over their 2 MiB-aligned interior.
void adviseHugePages(std::byte* p, size_t size)
{
#ifdef MADV_HUGEPAGE
    const uintptr_t begin = (reinterpret_cast<uintptr_t>(p) + kHugePage - 1) & ~uintptr_t(kHugePage - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(p) + size) & ~uintptr_t(kHugePage - 1);
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    (void)p;
    (void)size;
#endif
}

}  // namespace

RecordArena::~RecordArena()
{
    for (auto it = m_destructors.rbegin(); it != m_destructors.rend(); ++it)
        it->second(it->first);
}

void RecordArena::adopt(QByteArray bytes)
{
    if (!bytes.isEmpty())
        m_adopted.append(std::move(bytes));
}

bool RecordArena::isAdopted(const char* p, size_t n) const
{
    for (const QByteArray& b : m_adopted) {
        const char* begin = b.constData();
        if (p >= begin && p + n <= begin + b.size())
            return true;
    }
    return false;
}

void* RecordArena::allocate(size_t n, size_t align)
{
    auto aligned = [&](std::byte* c) {
        return reinterpret_cast<std::byte*>((reinterpret_cast<uintptr_t>(c) + align - 1) & ~(uintptr_t(align) - 1));
    };
    std::byte* p = m_cursor ? aligned(m_cursor) : nullptr;
    if (!p || p + n > m_end) {
        // Small lists stay in one small chunk; big ones grow to 8 MiB chunks
        // (a very large text gets a chunk of its own).
        size_t size = std::max(std::max(m_nextChunk, kFirstChunk), n + align);
        m_nextChunk = std::min<size_t>(std::max(m_nextChunk, kFirstChunk) * 2, kLargestChunk);
        Chunk c{std::make_unique_for_overwrite<std::byte[]>(size), size};
        if (size >= 2 * kHugePage)
            adviseHugePages(c.data.get(), size);
        m_cursor = c.data.get();
        m_end = m_cursor + size;
        m_chunks.push_back(std::move(c));
        p = aligned(m_cursor);
    }
    m_cursor = p + n;
    return p;
}

Text RecordArena::intern(std::string_view s)
{
    if (s.empty())
        return {};
    if (isAdopted(s.data(), s.size()))
        return Text(s.data(), uint32_t(s.size()));
    return copy(s);
}

Text RecordArena::copy(std::string_view s)
{
    if (s.empty())
        return {};
    char* p = allocateText(s.size());
    std::memcpy(p, s.data(), s.size());
    return Text(p, uint32_t(s.size()));
}

Text RecordArena::textForm(const JsonValue& v)
{
    char buf[40];
    switch (v.type) {
    case JsonValue::Type::Missing:
    case JsonValue::Type::Null: return literal("null");
    case JsonValue::Type::Bool: return v.boolean ? literal("true") : literal("false");
    case JsonValue::Type::String: return intern(v.text);
    case JsonValue::Type::Array:
    case JsonValue::Type::Object: return intern(v.text);
    case JsonValue::Type::Int: return copy({buf, size_t(std::to_chars(buf, buf + sizeof buf, v.integer).ptr - buf)});
    case JsonValue::Type::UInt: return copy({buf, size_t(std::to_chars(buf, buf + sizeof buf, v.uinteger).ptr - buf)});
    case JsonValue::Type::Real: return copy({buf, size_t(formatReal(v.real, buf))});
    }
    return {};
}

size_t RecordArena::bytesHeld() const
{
    size_t total = 0;
    for (const Chunk& c : m_chunks)
        total += c.size;
    for (const QByteArray& b : m_adopted)
        total += size_t(b.size());
    return total;
}

}  // namespace nv
