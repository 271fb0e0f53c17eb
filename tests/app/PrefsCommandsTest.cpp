// The support commands: --prefs-dump output and --prefs-set parsing.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/PrefText.h"
#include "app/PrefsCommands.h"
#include "engine/save/MemoryPrefStore.h"
#include "engine/save/SqlitePrefStore.h"
#include "tests/engine/save/TempDir.h"

namespace {

using engine::PrefValue;
using namespace std::string_literals;

// Tests the preference commands in process, mostly on stores held in memory: DumpPrefs must write
// the entries as JSON that loses nothing, and SetPref must parse typed text or refuse it and leave
// the store as it was. The text escaping is checked alone and as a round trip from dump back to
// set. Bits turns a float into its bit pattern because == cannot tell -0 from 0. The return codes
// are part of what is tested: 0 for done, 2 for a refused request, 1 for a value the store could
// not save.
uint32_t Bits(float f) {
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

// Copies the bytes because reading a float through a cast pointer would break the language's
// aliasing rules. It lets a test pick a float by its exact bits.
float FloatFromBits(uint32_t bits) {
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

// A real in-memory store that also counts how often it was told to save.
class CountingStore : public engine::MemoryPrefStore {
public:
    // Counting the calls lets a test tell a value that was only set from one that was also saved.
    void Save() override { ++saves; }
    int saves = 0;
};

// Also checks the return code and the final newline for each test that dumps through it; parse
// throws if the text is not one whole JSON document.
nlohmann::json Dump(const engine::PrefStore& store) {
    std::ostringstream out;
    EXPECT_EQ(app::DumpPrefs(store, out), 0);
    const std::string text = out.str();
    EXPECT_TRUE(text.ends_with("\n"));
    return nlohmann::json::parse(text);
}

TEST(DumpPrefsTest, EmptyStoreIsAnEmptyArray) {
    engine::MemoryPrefStore store;
    const nlohmann::json dump = Dump(store);
    EXPECT_TRUE(dump.is_array());
    EXPECT_TRUE(dump.empty());
}

TEST(DumpPrefsTest, EveryEntryAppearsSortedWithItsKindAndExactValue) {
    engine::MemoryPrefStore store;
    // The keys go in out of order so that the sorting is really tested, and the quotes and the
    // emoji must come through the JSON unchanged.
    store.SetString("name", "O'Brien \"the wall\" 🏏");
    store.SetInt("zmax", std::numeric_limits<int32_t>::max());
    store.SetInt("amin", std::numeric_limits<int32_t>::min());
    // Values that are easily damaged in print: the sign of -0, a third, which has no finite
    // decimal form, and the largest and smallest positive floats.
    const float floats[] = {0.1f,
                            -0.0f,
                            1.0f / 3.0f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::denorm_min(),
                            FloatFromBits(0x15ae43fdu)};  // its shortest digits read as a double miss it
    for (size_t i = 0; i < std::size(floats); ++i) store.SetFloat("f" + std::to_string(i), floats[i]);

    const nlohmann::json dump = Dump(store);
    ASSERT_TRUE(dump.is_array());
    // Sorting by key fixes the positions used below: amin at 0, f0 to f5 at 1 to 6, name at 7 and
    // zmax at 8.
    ASSERT_EQ(dump.size(), 3 + std::size(floats));
    std::string previous;
    for (const auto& item : dump) {
        ASSERT_TRUE(item.is_object());
        EXPECT_EQ(item.size(), 3u) << item;
        // previous starts empty, which sorts before any other key, and the strict comparison
        // rejects duplicates as well as a wrong order.
        const std::string key = item.at("key");
        EXPECT_LT(previous, key);
        previous = key;
    }

    EXPECT_EQ(dump[0], (nlohmann::json{{"key", "amin"}, {"kind", "int"}, {"value", -2147483648LL}}));
    for (size_t i = 0; i < std::size(floats); ++i) {
        const auto& item = dump[1 + i];
        SCOPED_TRACE(item.dump());
        EXPECT_EQ(item.at("key"), "f" + std::to_string(i));
        EXPECT_EQ(item.at("kind"), "float");
        ASSERT_TRUE(item.at("value").is_number());
        // Reads the number as a double and then narrows it, as a JSON reader would, so the printed
        // digits have to survive both roundings.
        EXPECT_EQ(Bits(static_cast<float>(item.at("value").get<double>())), Bits(floats[i]));
    }
    EXPECT_EQ(dump[1 + std::size(floats)],
              (nlohmann::json{{"key", "name"}, {"kind", "string"}, {"value", "O'Brien \"the wall\" 🏏"}}));
    EXPECT_EQ(dump.back(), (nlohmann::json{{"key", "zmax"}, {"kind", "int"}, {"value", 2147483647}}));
}

TEST(DumpPrefsTest, FloatsArePrintedInTheirShortForm) {
    engine::MemoryPrefStore store;
    store.SetFloat("volume", 0.1f);
    std::ostringstream out;
    app::DumpPrefs(store, out);
    // Widened to a double, 0.1f would print as 0.10000000149011612. The newline in the pattern
    // makes sure that no digits follow the short form.
    EXPECT_NE(out.str().find("\"value\": 0.1\n"), std::string::npos) << out.str();
}

TEST(DumpPrefsTest, BytesThatAreNotUtf8AreEscapedSoKeysStayDistinct) {
    engine::MemoryPrefStore store;
    store.SetString("bad\xff", "\xfe\x80 ok");
    store.SetInt("bad\xfe", 1);
    store.SetInt("bad\\xff", 2);  // a real backslash, as a person could type it
    const nlohmann::json dump = Dump(store);
    ASSERT_EQ(dump.size(), 3u);
    // The typed backslash is doubled, so this key's text differs from the escape of the byte 0xff
    // two entries further on.
    EXPECT_EQ(dump[0].at("key"), "bad\\\\xff");
    EXPECT_EQ(dump[1].at("key"), "bad\\xfe");
    EXPECT_EQ(dump[2].at("key"), "bad\\xff");
    EXPECT_EQ(dump[2].at("value"), "\\xfe\\x80 ok");

    // What the dump shows, --prefs-set takes back to the same bytes.
    engine::MemoryPrefStore copy;
    std::ostringstream err;
    for (const auto& item : dump) {
        const std::string kind = item.at("kind");
        // SetPref takes plain text: a string goes in as its contents, because dump() would add
        // quotes and JSON escapes, while a number goes in as it is printed.
        const std::string value = kind == "string" ? item.at("value").get<std::string>() : item.at("value").dump();
        ASSERT_EQ(app::SetPref(copy, item.at("key").get<std::string>(), kind, value, err), 0) << err.str();
    }
    // Three entries show that no two keys fell together on the way back.
    EXPECT_EQ(copy.Entries().size(), 3u);
    EXPECT_EQ(copy.GetString("bad\xff", ""), "\xfe\x80 ok");
    EXPECT_EQ(copy.GetInt("bad\xfe", 0), 1);
    EXPECT_EQ(copy.GetInt("bad\\xff", 0), 2);
}

TEST(PrefTextTest, EscapesExactlyWhatIsNotUtf8AndReadsItBack) {
    // In the cases below one literal is split after \x80, because a hex escape takes in all the
    // hex digits that follow and a, b and c are such digits. The case with a zero byte gives its
    // length, since a plain literal would end at that byte.
    struct Case {
        std::string bytes;
        std::string shown;
    } cases[] = {
        {"PlayerName", "PlayerName"},
        {"नेट 🏏 é", "नेट 🏏 é"},
        {"C:\\games", "C:\\\\games"},
        {"\xff", "\\xff"},
        {"\x80"
         "abc",
         "\\x80abc"},                                  // a stray continuation byte
        {"\xc3", "\\xc3"},                             // a sequence cut short
        {"\xc0\xaf", "\\xc0\\xaf"},                    // an overlong slash
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},           // a surrogate
        {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},  // past U+10FFFF
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(app::EscapePrefText(c.bytes), c.shown);
        EXPECT_EQ(app::UnescapePrefText(c.shown), c.bytes);
    }
    // Backslashes that are no escape are kept as typed.
    EXPECT_EQ(app::UnescapePrefText("C:\\games\\x1"), "C:\\games\\x1");
    // Upper-case hex digits are read too, although the escapes written in the cases above are
    // lower-case.
    EXPECT_EQ(app::UnescapePrefText("\\xAB"), "\xab");
}

struct GoodSet {
    const char* kind;
    const char* text;
    PrefValue expected;
    friend void PrintTo(const GoodSet& c, std::ostream* os) { *os << c.kind << " \"" << c.text << '"'; }
};

class SetPrefGoodTest : public ::testing::TestWithParam<GoodSet> {};

TEST_P(SetPrefGoodTest, WritesTheParsedValueAndSaves) {
    const GoodSet& c = GetParam();
    CountingStore store;
    // An entry of another kind already sits under the key, so the test also shows that setting
    // replaces both value and kind and leaves a single entry.
    store.SetString("TotalCash", "previous value of another kind");
    std::ostringstream err;
    EXPECT_EQ(app::SetPref(store, "TotalCash", c.kind, c.text, err), 0);
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(store.saves, 1);

    const auto entries = store.Entries();
    ASSERT_EQ(entries.size(), 1u);
    // The kind has to be settled first: std::get throws when the variant holds another
    // alternative.
    ASSERT_EQ(entries[0].value.index(), c.expected.index());
    // Floats are compared by bits, so the last digit and the sign of zero count too.
    if (const auto* f = std::get_if<float>(&c.expected))
        EXPECT_EQ(Bits(std::get<float>(entries[0].value)), Bits(*f));
    else
        EXPECT_EQ(entries[0].value, c.expected);
}

// The integer cases include both ends of the 32-bit range, which must be accepted; the table of
// refusals has their neighbours one step outside. The string "42" must stay a string, as the kind
// given decides and not the look of the text.
INSTANTIATE_TEST_SUITE_P(
    , SetPrefGoodTest,
    ::testing::Values(GoodSet{"int", "42", 42}, GoodSet{"int", "-2147483648", std::numeric_limits<int32_t>::min()},
                      GoodSet{"int", "2147483647", std::numeric_limits<int32_t>::max()}, GoodSet{"int", "-0", 0},
                      GoodSet{"float", "0.1", 0.1f}, GoodSet{"float", "-1.5e3", -1500.0f},
                      GoodSet{"float", "3.4028235e38", std::numeric_limits<float>::max()}, GoodSet{"float", "7", 7.0f},
                      GoodSet{"string", "", ""s},
                      GoodSet{"string", "Virat \"King\" O'Kohli; --", "Virat \"King\" O'Kohli; --"s},
                      GoodSet{"string", "42", "42"s}));

struct BadSet {
    const char* name;
    const char* key;
    const char* kind;
    const char* text;
    const char* message;  // exact text on err, or nullptr to only require one naming the key
    friend void PrintTo(const BadSet& c, std::ostream* os) { *os << c.name; }
};

class SetPrefBadTest : public ::testing::TestWithParam<BadSet> {};

TEST_P(SetPrefBadTest, IsRefusedWithExitTwoAndWritesNothing) {
    const BadSet& c = GetParam();
    CountingStore store;
    // The store already holds 5 under the same key, even for the empty key, so a refusal that
    // changed, removed or added an entry would show.
    store.SetInt(c.key, 5);
    std::ostringstream err;
    EXPECT_EQ(app::SetPref(store, c.key, c.kind, c.text, err), 2);
    EXPECT_EQ(store.saves, 0);
    const auto entries = store.Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].value, PrefValue(5));

    if (c.message)
        EXPECT_EQ(err.str(), c.message);
    else
        EXPECT_TRUE(err.str().starts_with("cannot set \""s + c.key + "\": ")) << err.str();
}

// Many of these are near misses: a number with something before or after it is refused, as the
// whole text has to be the number. 1e39 is an ordinary double but lies above the largest float,
// about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    , SetPrefBadTest,
    ::testing::Values(
        BadSet{"IntWord", "X", "int", "abc", "cannot set \"X\": \"abc\" is not a 32-bit integer\n"},
        BadSet{"IntTrailingJunk", "X", "int", "12abc", nullptr}, BadSet{"IntEmpty", "X", "int", "", nullptr},
        BadSet{"IntLeadingSpace", "X", "int", " 12", nullptr}, BadSet{"IntFraction", "X", "int", "1.5", nullptr},
        BadSet{"IntHex", "X", "int", "0x10", nullptr},
        BadSet{"IntJustOverMax", "X", "int", "2147483648",
               "cannot set \"X\": \"2147483648\" is outside the 32-bit integer range\n"},
        BadSet{"IntJustUnderMin", "X", "int", "-2147483649", nullptr},
        BadSet{"IntHuge", "X", "int", "99999999999999999999999", nullptr},
        BadSet{"FloatWord", "Volume", "float", "loud",
               "cannot set \"Volume\": \"loud\" is not a finite 32-bit float\n"},
        BadSet{"FloatSuffix", "Volume", "float", "1.5f", nullptr}, BadSet{"FloatEmpty", "Volume", "float", "", nullptr},
        BadSet{"FloatComma", "Volume", "float", "1,5", nullptr}, BadSet{"FloatInf", "Volume", "float", "inf", nullptr},
        BadSet{"FloatNan", "Volume", "float", "nan", nullptr},
        BadSet{"FloatBeyondRange", "Volume", "float", "1e39", nullptr},
        BadSet{"KindUnknown", "X", "money", "5",
               "cannot set \"X\": unknown kind \"money\" (use int, float or string)\n"},
        BadSet{"KindCapitalised", "X", "Int", "5", nullptr}, BadSet{"KindEmpty", "X", "", "5", nullptr},
        BadSet{"KeyEmpty", "", "int", "5", "cannot set \"\": the key is empty\n"},
        BadSet{"KeyEmptyString", "", "string", "x", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// The request itself is well formed, so the result is 1 and not the 2 of a refusal. The store
// object can still be built on the unusable path; the trouble reaches the caller through SetPref.
TEST(SetPrefTest, AValueTheStoreCannotKeepIsExitOneWithTheReason) {
    testing_support::TempDir dir;
    std::filesystem::create_directory(dir.File("prefs.db"));  // a folder where the file should be
    engine::SqlitePrefStore store(dir.File("prefs.db"));
    std::ostringstream err;
    EXPECT_EQ(app::SetPref(store, "TotalCash", "int", "500", err), 1);
    // The comparison stops at the opening bracket, which leaves the wording of the reason after it
    // free.
    EXPECT_TRUE(err.str().starts_with("cannot set \"TotalCash\": the value was not saved: the save file " +
                                      dir.File("prefs.db") + " cannot be used ("))
        << err.str();
}

}  // namespace
