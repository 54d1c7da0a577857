#pragma once
#include <QAnyStringView>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <vector>

namespace nv {

// Finds the titles that contain a typed text, ignoring case in every script
// (Latin, Cyrillic, Greek ...), fast enough to run on every keystroke over a
// catalogue of 200,000 titles.
//
// The titles are case-folded once, up front, into one contiguous buffer; a
// query is folded the same way and searched there. Typing usually extends the
// previous text, so the result of the previous text is kept and only its
// titles are searched again; erasing falls back to the result kept for the
// shorter text. Not thread-safe: one filter per list, used on one thread.
class TitleFilter {
public:
    using Indices = std::vector<uint32_t>;

    TitleFilter() = default;

    // Replaces the titles; reserve() first when the count is known.
    void clear();
    void reserve(qsizetype titles, qsizetype characters = 0);
    void append(QAnyStringView title);
    // Folds the titles appended since the last call; filter() calls it itself.
    void finish();

    qsizetype size() const { return qsizetype(m_starts.size()) - 1; }
    // The folded form of title i (for tests and diagnostics).
    QStringView foldedTitle(qsizetype i) const;

    // Indices, ascending, of the titles that contain `text` ignoring case.
    // An empty text matches every title. The reference stays valid until the
    // next call that changes the filter.
    const Indices& filter(QStringView text);

    // The comparison form of a text: Unicode simple case folding, which keeps
    // the length (ß stays ß, ς becomes σ).
    static QString fold(QStringView text);

private:
    void fullScan(QStringView needle, Indices& out) const;
    void narrow(QStringView needle, const Indices& from, Indices& out) const;

    // All titles, folded, each followed by a U+0000 that no match may cross.
    QString m_text;
    // Start offset of every title in m_text, and one past the last.
    std::vector<uint32_t> m_starts{0};
    qsizetype m_folded = 0;  // characters of m_text already folded

    // Results of the texts typed so far, each one's text containing the one before.
    struct Step {
        QString text;
        Indices result;
    };
    std::vector<Step> m_steps;
    Indices m_all;
};

}  // namespace nv
