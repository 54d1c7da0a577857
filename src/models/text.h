#pragma once
#include <QString>
#include <QStringView>
#include <QUtf8StringView>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace nv {

// A read-only UTF-8 text inside a record. The bytes belong to the record's
// arena (see RecordArena), which the record keeps alive; a Text copied out of
// a record is only valid while some record of that arena is held.
// Catalogues hold hundreds of thousands of these, so a Text is a pointer and a
// length, and the QString is built only when somebody shows it.
class Text {
public:
    constexpr Text() = default;
    constexpr Text(const char* data, uint32_t size) : m_data(data), m_size(size) {}

    std::string_view view() const { return {m_data, m_size}; }
    QUtf8StringView u8() const { return QUtf8StringView(m_data, qsizetype(m_size)); }
    QString toString() const { return QString::fromUtf8(m_data, qsizetype(m_size)); }
    operator QString() const { return toString(); }  // NOLINT: records read like QString fields

    bool isEmpty() const { return m_size == 0; }
    uint32_t size() const { return m_size; }
    const char* data() const { return m_data; }

    friend bool operator==(Text a, Text b) { return a.view() == b.view(); }
    friend bool operator==(Text a, std::string_view b) { return a.view() == b; }
    friend bool operator==(Text a, const char* b) { return a.view() == std::string_view(b); }
    friend bool operator==(Text a, QStringView b) { return QAnyStringView::equal(a.u8(), b); }
    friend bool operator==(Text a, const QString& b) { return QAnyStringView::equal(a.u8(), b); }

private:
    const char* m_data = "";
    uint32_t m_size = 0;
};

}  // namespace nv
