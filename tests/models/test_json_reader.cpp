// The On-Demand list walker: what counts as a list, which members arrive.
#include "models/json_list_reader.h"
#include <QByteArray>
#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace nv;

namespace {

// Runs JsonListReader over texts held in memory and checks its result code, the objects handed to
// the callback and the element count. walk() does one pass and gathers all three in a Walk, which
// the table test compares with its Case rows. The remaining tests call the reader directly, for
// input cut short, a callback that stops the walk and a reader used several times.
struct Walk {
    JsonListReader::Result result;
    qsizetype count = 0;
    std::vector<std::string> ids;  // text form of "id" per element
};

Walk walk(const char* json)
{
    // Both keys are requested but only "id" is recorded, so an object holding just "name" still
    // adds an entry, with the text "null".
    static constexpr std::array<std::string_view, 2> keys{"id", "name"};
    JsonListReader reader;
    QByteArray text(json);
    Walk w;
    auto onObject = [&](const JsonFields& f) {
        // Returning true asks for the next object.
        w.ids.push_back(textForm(f.get("id")));
        return true;
    };
    w.result = reader.forEachObject(text, keys, onObject, &w.count);
    return w;
}

struct Case {
    const char* json;
    JsonListReader::Result result;
    const char* ids;  // joined with "|"
    int count = -2;   // elements of a well-formed array, -1 otherwise; -2: not checked
};

class ListWalk : public ::testing::TestWithParam<Case> {};

TEST_P(ListWalk, Table)
{
    const Walk w = walk(GetParam().json);
    EXPECT_EQ(int(w.result), int(GetParam().result)) << GetParam().json;
    std::string joined;
    for (const auto& id : w.ids)
        joined += (joined.empty() ? "" : "|") + id;
    // Ids are compared only after Ok. Objects ahead of the broken spot may already have reached
    // the callback, so the ids column says nothing for the failing rows.
    if (GetParam().result == JsonListReader::Result::Ok) {
        EXPECT_EQ(joined, GetParam().ids) << GetParam().json;
    }
    if (GetParam().count != -2) {
        EXPECT_EQ(w.count, GetParam().count) << GetParam().json;
    }
}

using R = JsonListReader::Result;
INSTANTIATE_TEST_SUITE_P(
    Cases, ListWalk,
    ::testing::Values(Case{"[]", R::Ok, ""}, Case{" [ ] \n", R::Ok, ""}, Case{R"([{"id":1},{"id":"2"}])", R::Ok, "1|2"},
                      Case{R"([{"name":"x"}])", R::Ok, "null"}, Case{R"([{"id":1,"id":2}])", R::Ok, "2"},
                      Case{R"([{"\u0069d":5}])", R::Ok, "5"}, Case{R"([{"i\"d":5,"id":6}])", R::Ok, "6"},
                      Case{R"([{"id":[1,2]}])", R::Ok, "[1,2]"}, Case{R"([{"id":{"a":null}}])", R::Ok, "{\"a\":null}"},
                      Case{R"([{"id":123456789012345678901234567890}])", R::Ok, "1.2345678901234568e+29"},
                      Case{R"([{"id":18446744073709551615}])", R::Ok, "18446744073709551615"},
                      Case{R"({"id":1})", R::NotAnArray, "", -1}, Case{R"("text")", R::NotAnArray, ""},
                      Case{R"([1,2])", R::Ok, "", 2}, Case{R"([{"id":1},2,{"id":3}])", R::Ok, "1|3", 3},
                      Case{R"([{"id\"":1,"id":7}])", R::Ok, "7"}, Case{R"([{"\\":1,"id":"\\"}])", R::Ok, "\\"},
                      Case{R"([{"\u00e9":1,"\ud83d\udcfa":2,"\u0041":3}])", R::Ok, "null"},
                      Case{R"([{"\u":1}])", R::Malformed, "", -1}, Case{R"([{"\u00":1}])", R::Malformed, ""},
                      Case{R"([{"\x":1}])", R::Malformed, ""}, Case{R"([{"id\u":1}])", R::Malformed, ""},
                      Case{R"([{"id":1},2,{"id":3])", R::Malformed, "", -1}, Case{"[]", R::Ok, "", 0}, Case{R"([{"id":1},)", R::Malformed, ""},
                      Case{R"([{"id":1}] x)", R::Malformed, ""}, Case{R"([{"id":tru}])", R::Malformed, ""},
                      Case{"", R::Malformed, ""}, Case{R"([{"id":"unterminated}])", R::Malformed, ""}));

// Keys with escapes are decoded within the text: an escape cut short right
// before the closing quote, with bytes that are not JSON after it, once made
// the key decoder run past the end of the buffer.
TEST(ListWalk, EscapedKeysNeverReadPastTheText)
{
    static constexpr std::array<std::string_view, 2> keys{"id", "cate"};
    const QByteArray found = QByteArray::fromBase64(
        "W3siZCI6IjIiLCJjYXRlIjoibGl2ZSIsIlx1IjoxaQsAAAAAAAAAcmNldF9zb3VyY/8L//99XQ==");
    // fromBase64 skips invalid characters silently, so the length shows that the sample arrived
    // whole.
    ASSERT_EQ(found.size(), 55);
    JsonListReader reader;
    auto onObject = [](const JsonFields&) { return true; };
    // The input as it came, cut at every length, and followed by more text
    // that holds no quote: each is read to its end and refused.
    for (qsizetype n = 0; n <= found.size(); ++n) {
        QByteArray text = found.left(n);
        EXPECT_NE(reader.forEachObject(text, keys, onObject), R::Ok) << n;
    }
    QByteArray longer = found + QByteArray(70000, 'x');
    EXPECT_EQ(reader.forEachObject(longer, keys, onObject), R::Malformed);
    // Drops one byte at each end, leaving 53, because readObject takes a single object instead of
    // a list. No keys are requested, yet the bad escape must still be refused.
    QByteArray object = found.mid(1, found.size() - 2);
    EXPECT_EQ(reader.readObject(object, {}, onObject), R::Malformed);
}

TEST(ListWalk, CallbackCanStopTheWalk)
{
    static constexpr std::array<std::string_view, 1> keys{"id"};
    JsonListReader reader;
    QByteArray text(R"([{"id":1},{"id":2},{"id":3}])");
    int seen = 0;
    // The first call gives 1 < 2 and goes on, the second 2 < 2 and stops, so the third object
    // never reaches the callback.
    auto stopAtTwo = [&](const JsonFields&) { return ++seen < 2; };
    qsizetype count = 0;
    // A stop by the callback has its own result, distinct from malformed text.
    EXPECT_EQ(reader.forEachObject(text, keys, stopAtTwo, &count), R::Rejected);
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(count, 3) << "the whole array is still counted";
    // The text must still measure 28 bytes after the walk.
    EXPECT_EQ(text.size(), qsizetype(std::strlen(R"([{"id":1},{"id":2},{"id":3}])"))) << "padding is not part of the text";
}

TEST(ListWalk, ReaderIsReusable)
{
    // One reader serves all three texts, so anything kept from an earlier pass would show up as a
    // wrong id.
    JsonListReader reader;
    static constexpr std::array<std::string_view, 1> keys{"id"};
    for (int i = 0; i < 3; ++i) {
        QByteArray text = QByteArray("[{\"id\":") + QByteArray::number(i) + "}]";
        // Starts empty each round, so a callback that is never called fails the comparison.
        std::string got;
        auto onObject = [&](const JsonFields& f) {
            got = textForm(f.get("id"));
            return true;
        };
        ASSERT_EQ(reader.forEachObject(text, keys, onObject), R::Ok);
        EXPECT_EQ(got, std::to_string(i));
    }
}

}  // namespace
