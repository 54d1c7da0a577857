// The keystroke filter: case-insensitive in every script, narrowing and widening.
#include "repositories/content/title_filter.h"
#include <QStringList>
#include <gtest/gtest.h>

using namespace nv;

namespace {

// The reference answer the filter is measured against: it folds and scans each title on every call
// and keeps nothing between calls. Rows come out in ascending order, which the vector comparisons
// in the tests depend on.
std::vector<uint32_t> naive(const QStringList& titles, const QString& text)
{
    std::vector<uint32_t> out;
    for (qsizetype i = 0; i < titles.size(); ++i)
        if (titles[i].toCaseFolded().contains(text.toCaseFolded()))
            out.push_back(uint32_t(i));
    return out;
}

// The expected vectors name titles by their position here, so a new title belongs at the end; one
// inserted earlier shifts the numbers after it.
const QStringList kTitles = {
    QStringLiteral("Первый канал HD"),    QStringLiteral("ПЕРВЫЙ КИНО"),     QStringLiteral("ΕΛΛΗΝΙΚΗ ΤΗΛΕΌΡΑΣΗ"),
    QStringLiteral("Ελληνική Τηλεόραση"), QStringLiteral("BBC One"),         QStringLiteral("bbc two"),
    QStringLiteral("Straße der Lieder"),  QStringLiteral("ΟΔΥΣΣΕΑΣ"),        QStringLiteral("Οδυσσέας ς"),
    QStringLiteral(""),                   QStringLiteral("Ab"),              QStringLiteral("Cd"),
    QStringLiteral("Ünïcödé Çafé"),       QStringLiteral("日本のテレビ"),    QStringLiteral("😀 Emoji TV"),
};

// The row number is the distance of the element's address from the start of the list, so the loop
// must walk the list itself by reference. Even rows go in as UTF-8, odd ones as UTF-16.
TitleFilter make(const QStringList& titles)
{
    TitleFilter f;
    f.reserve(titles.size());
    for (const QString& t : titles) {
        // half as UTF-16, half as UTF-8, as the screens hand them over
        if ((&t - titles.constData()) & 1)
            f.append(t);
        else {
            // The bytes need a name of their own, because the view passed to append does not own
            // them.
            const QByteArray utf8 = t.toUtf8();
            f.append(QUtf8StringView(utf8));
        }
    }
    return f;
}

}  // namespace

// Folding ignores case but not accents or spelling: "ελληνικη" finds only row 2, which is written
// without the accent, and "STRASSE" does not find "Straße". Final and ordinary sigma fold alike,
// so both give rows 2, 3, 7 and 8.
TEST(TitleFilter, MatchesIgnoringCaseInEveryScript)
{
    TitleFilter f = make(kTitles);
    struct Case { const char* text; std::vector<uint32_t> expected; };
    const Case cases[] = {
        {"первый", {0, 1}},    {"ПЕРВЫЙ к", {0, 1}},    {"ελληνική", {3}},       {"ΕΛΛΗΝΙΚΉ", {3}},
        {"ελληνικη", {2}},     {"bbc", {4, 5}},          {"BBC T", {5}},          {"οδυσσ", {7, 8}},
        {"ΟΔΥΣΣΈΑΣ", {8}},     {"ς", {2, 3, 7, 8}},      {"σ", {2, 3, 7, 8}},           {"STRASSE", {}},
        {"straße", {6}},       {"bc", {4, 5}},           {"BD", {}},              {"ünïcödé", {12}},
        {"テレビ", {13}},      {"😀", {14}},             {"emoji", {14}},         {"zzz", {}},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(f.filter(text), c.expected) << c.text;
        // Asking for the same text a second time must not change the answer.
        EXPECT_EQ(f.filter(text), naive(kTitles, text)) << c.text;
    }
    // no match runs from one title into the next ("Ab" then "Cd")
    EXPECT_TRUE(f.filter(u"bc").size() == 2);
    // The literal keeps its NUL, so three characters are searched for. Cut off at the NUL it would
    // be "b" and find rows 4, 5 and 10.
    EXPECT_EQ(f.filter(QStringLiteral("b\u0000c")).size(), 0u);
    EXPECT_EQ(f.filter(QString()).size(), size_t(kTitles.size()));
}

// One filter lives through the whole sequence while a new one is built for each text, so anything
// wrongly carried over from an earlier search shows up as a difference.
TEST(TitleFilter, TypingAndErasingAgreeWithAFreshScan)
{
    TitleFilter f = make(kTitles);
    const QString typed = QStringLiteral("Первый канал");
    // type, erase back to nothing, retype differently
    QStringList sequence;
    for (qsizetype i = 1; i <= typed.size(); ++i)
        sequence << typed.left(i);
    for (qsizetype i = typed.size() - 1; i >= 0; --i)
        sequence << typed.left(i);
    // "x bbc" finds nothing and "bbc" after it must find rows 4 and 5 again, so the previous hits
    // cannot serve as the starting set there.
    sequence << QStringLiteral("b") << QStringLiteral("bb") << QStringLiteral("bbc o") << QStringLiteral("x bbc")
             << QStringLiteral("bbc");
    for (const QString& text : sequence) {
        TitleFilter fresh = make(kTitles);
        EXPECT_EQ(f.filter(text), fresh.filter(text)) << text.toStdString();
        EXPECT_EQ(f.filter(text), naive(kTitles, text)) << text.toStdString();
    }
}

TEST(TitleFilter, TitlesAddedLaterAreFoldedAndFound)
{
    TitleFilter f = make(kTitles);
    // Searched before the title exists, so that the same text asked again after the append has to
    // find row 15 and not repeat the empty answer.
    EXPECT_EQ(f.filter(u"ivan").size(), 0u);
    f.append(u"IVAN the Terrible");
    f.append(u"ИВАН Грозный");
    EXPECT_EQ(f.filter(u"ivan"), std::vector<uint32_t>{uint32_t(kTitles.size())});
    EXPECT_EQ(f.filter(u"иван"), std::vector<uint32_t>{uint32_t(kTitles.size() + 1)});
    EXPECT_EQ(f.foldedTitle(kTitles.size() + 1), QStringLiteral("иван грозный"));
    f.clear();
    EXPECT_EQ(f.size(), 0);
    EXPECT_TRUE(f.filter(u"a").empty());
}
