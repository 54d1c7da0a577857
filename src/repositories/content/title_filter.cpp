#include "repositories/content/title_filter.h"
#include <QStringDecoder>
#include <numeric>

namespace nv {

namespace {

// Unicode simple case folding in place, one code point to one, so every
// offset stays where it was. ASCII, most of any catalogue, takes the short way.
void foldInPlace(QChar* p, qsizetype n)
{
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i].unicode();
        if (c < 0x80) {
            if (c >= u'A' && c <= u'Z')
                p[i] = QChar(char16_t(c + 32));
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(p[i + 1].unicode())) {
            const char32_t folded = QChar::toCaseFolded(QChar::surrogateToUcs4(c, p[i + 1].unicode()));
            if (QChar::requiresSurrogates(folded)) {
                p[i] = QChar(QChar::highSurrogate(folded));
                p[i + 1] = QChar(QChar::lowSurrogate(folded));
            }
            ++i;
            continue;
        }
        const char32_t folded = QChar::toCaseFolded(char32_t(c));
        if (!QChar::requiresSurrogates(folded))
            p[i] = QChar(char16_t(folded));
    }
}

}  // namespace

QString TitleFilter::fold(QStringView text)
{
    QString out = text.toString();
    foldInPlace(out.data(), out.size());
    return out;
}

void TitleFilter::clear()
{
    m_text.clear();
    m_starts.assign(1, 0);
    m_folded = 0;
    m_steps.clear();
    m_all.clear();
}

void TitleFilter::reserve(qsizetype titles, qsizetype characters)
{
    m_starts.reserve(size_t(titles) + 1);
    if (characters > 0)
        m_text.reserve(characters + titles);
}

void TitleFilter::append(QAnyStringView title)
{
    m_steps.clear();
    m_all.clear();
    title.visit([this](auto view) {
        using View = decltype(view);
        if constexpr (std::is_same_v<View, QStringView> || std::is_same_v<View, QLatin1StringView>) {
            m_text.append(view);
        } else {
            // UTF-8: decode straight into the buffer, no temporary string.
            const qsizetype at = m_text.size();
            m_text.resize(at + view.size());
            QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            QChar* end = utf8.appendToBuffer(m_text.data() + at, QByteArrayView(view.data(), view.size()));
            m_text.resize(end - m_text.constData());
        }
    });
    m_text.append(QChar(0));
    m_starts.push_back(uint32_t(m_text.size()));
}

void TitleFilter::finish()
{
    if (m_folded == m_text.size())
        return;
    foldInPlace(m_text.data() + m_folded, m_text.size() - m_folded);
    m_folded = m_text.size();
}

QStringView TitleFilter::foldedTitle(qsizetype i) const
{
    const auto at = size_t(i);
    return QStringView(m_text).mid(m_starts[at], m_starts[at + 1] - m_starts[at] - 1);
}

void TitleFilter::fullScan(QStringView needle, Indices& out) const
{
    out.clear();
    const QStringView hay(m_text);
    const qsizetype n = needle.size();
    size_t title = 0;
    qsizetype from = 0;
    while (true) {
        const qsizetype at = hay.indexOf(needle, from);
        if (at < 0)
            break;
        // Hits come in order, so finding the title of a hit is a walk forward.
        while (m_starts[title + 1] <= uint32_t(at))
            ++title;
        const qsizetype titleEnd = qsizetype(m_starts[title + 1]) - 1;
        if (at + n <= titleEnd) {
            out.push_back(uint32_t(title));
            from = titleEnd + 1;  // one hit per title is enough
        } else {
            from = at + 1;  // the hit runs into the next title
        }
    }
}

void TitleFilter::narrow(QStringView needle, const Indices& from, Indices& out) const
{
    out.clear();
    out.reserve(from.size());
    for (uint32_t i : from)
        if (foldedTitle(i).contains(needle))
            out.push_back(i);
}

const TitleFilter::Indices& TitleFilter::filter(QStringView text)
{
    finish();
    const QString needle = fold(text);
    if (needle.isEmpty()) {
        if (m_all.size() != size_t(size())) {
            m_all.resize(size_t(size()));
            std::iota(m_all.begin(), m_all.end(), 0u);
        }
        return m_all;
    }
    // Drop kept results whose text the new one does not contain: they may
    // have left out titles that match now.
    while (!m_steps.empty() && !needle.contains(m_steps.back().text))
        m_steps.pop_back();
    if (!m_steps.empty() && m_steps.back().text == needle)
        return m_steps.back().result;
    Step step{needle, {}};
    // No title holds U+0000, however a pasted text might.
    if (!needle.contains(QChar(0))) {
        if (m_steps.empty())
            fullScan(needle, step.result);
        else
            narrow(needle, m_steps.back().result, step.result);
    }
    m_steps.push_back(std::move(step));
    return m_steps.back().result;
}

}  // namespace nv
