// Both preference backends must behave the same. The SQLite store is run twice: read
// back from the live store, and read back after closing and reopening the file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/save/MemoryPrefStore.h"
#include "engine/save/SqlitePrefStore.h"
#include "tests/engine/save/TempDir.h"

namespace {

using engine::PrefStore;
using engine::PrefValue;
using namespace std::string_literals;

// The typed tests use a backend through Store, Reset and Reread. Memory has no file to read back,
// so Reread does nothing and the folder is ignored.
struct MemoryBackend {
    explicit MemoryBackend(const testing_support::TempDir&) {}
    PrefStore& Store() { return store; }
    void Reset() { store.Clear(); }
    void Reread() {}
    engine::MemoryPrefStore store;
};

// Reset and Reopen replace the store object, so a reference from Store is good only until the next
// of these calls.
struct SqliteBackend {
    explicit SqliteBackend(const testing_support::TempDir& dir) : path(dir.File("prefs.db")) { Reopen(); }
    PrefStore& Store() { return *store; }
    void Reset() {
        // The database has to be closed before its files are deleted.
        store.reset();
        // SQLite may keep a write-ahead log and a shared-memory file next to the database. They go
        // too, so that no earlier write can find its way into the new one. Removing a file that is
        // not there is no error.
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
        Reopen();
    }
    void Reread() {}
    void Reopen() {
        // Closing first matters: the assignment below builds the new store before it drops the old
        // one, so without this line two stores would have the file open at once and nothing would
        // really be reread.
        store.reset();
        store = std::make_unique<engine::SqlitePrefStore>(path);
        // A failure here leaves only Reopen; the caller carries on, with the test marked as
        // failed.
        ASSERT_TRUE(store->IsPersistent());
    }
    std::string path;
    std::unique_ptr<engine::SqlitePrefStore> store;
};

struct ReopenedSqliteBackend : SqliteBackend {
    using SqliteBackend::SqliteBackend;
    // This hides the base's Reread and does not override it, as nothing is virtual. It takes
    // effect because the fixture holds the backend by its exact type.
    void Reread() { Reopen(); }
};

// Builds a float from an exact bit pattern, which a literal cannot do for a particular NaN.
float FloatFromBits(uint32_t bits) {
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

// Floats are compared by their bits because == would accept 0.0 for -0.0 and would never accept a
// NaN, not even the same one.
uint32_t Bits(float f) {
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

// One Set call to be made; the kind held in the value picks the setter.
struct Write {
    std::string key;
    PrefValue value;
};

struct Case {
    const char* name;
    std::vector<Write> writes;
    std::string key;                  // the key read back
    std::optional<PrefValue> expect;  // nullopt: the key must read as absent
};

// This is longer than SQLite's largest page, 65536 bytes, so the value cannot fit on one page and
// has to be put together again from several.
const std::string kLongString(100000, 'x');

// The s suffix matters for texts with a zero byte: a plain literal would be cut at the first one.
// In KeyEmbeddedNul a store that cut its keys the same way would take both writes for the key "a"
// and read back 12 instead of 11.
std::vector<Case> Cases() {
    // A quiet NaN with extra bits set below the quiet bit. A store that only remembered "not a
    // number" would return other bits.
    const float nanWithPayload = FloatFromBits(0x7fc12345u);
    return {
        {"AbsentKey", {{"other", 1}}, "missing", std::nullopt},
        {"EmptyStoreAbsent", {}, "anything", std::nullopt},
        {"Int", {{"runs", 42}}, "runs", PrefValue(42)},
        {"IntZero", {{"runs", 0}}, "runs", PrefValue(0)},
        {"IntMin",
         {{"runs", std::numeric_limits<int32_t>::min()}},
         "runs",
         PrefValue(std::numeric_limits<int32_t>::min())},
        {"IntMax",
         {{"runs", std::numeric_limits<int32_t>::max()}},
         "runs",
         PrefValue(std::numeric_limits<int32_t>::max())},
        {"FloatTenth", {{"volume", 0.1f}}, "volume", PrefValue(0.1f)},
        {"FloatNegativeZero", {{"volume", -0.0f}}, "volume", PrefValue(-0.0f)},
        {"FloatDenormMin",
         {{"volume", std::numeric_limits<float>::denorm_min()}},
         "volume",
         PrefValue(std::numeric_limits<float>::denorm_min())},
        {"FloatMax",
         {{"volume", std::numeric_limits<float>::max()}},
         "volume",
         PrefValue(std::numeric_limits<float>::max())},
        {"FloatLowest",
         {{"volume", std::numeric_limits<float>::lowest()}},
         "volume",
         PrefValue(std::numeric_limits<float>::lowest())},
        {"FloatInfinity",
         {{"volume", -std::numeric_limits<float>::infinity()}},
         "volume",
         PrefValue(-std::numeric_limits<float>::infinity())},
        {"FloatNanPayload", {{"volume", nanWithPayload}}, "volume", PrefValue(nanWithPayload)},
        {"FloatOddDigits", {{"volume", FloatFromBits(0x15ae43fdu)}}, "volume", PrefValue(FloatFromBits(0x15ae43fdu))},
        {"String", {{"name", "Tendulkar"s}}, "name", PrefValue("Tendulkar"s)},
        {"StringEmpty", {{"name", ""s}}, "name", PrefValue(""s)},
        {"StringQuotes",
         {{"name", "O'Brien said \"howzat\" \\ %_"s}},
         "name",
         PrefValue("O'Brien said \"howzat\" \\ %_"s)},
        {"StringSql", {{"name", "'); DROP TABLE prefs; --"s}}, "name", PrefValue("'); DROP TABLE prefs; --"s)},
        {"StringUnicode", {{"name", "Überschlag ñ 日本 🏏"s}}, "name", PrefValue("Überschlag ñ 日本 🏏"s)},
        {"StringEmbeddedNul", {{"name", "a\0b"s}}, "name", PrefValue("a\0b"s)},
        {"StringInvalidUtf8", {{"name", "\xff\xfe\x80"s}}, "name", PrefValue("\xff\xfe\x80"s)},
        {"StringLong", {{"name", kLongString}}, "name", PrefValue(kLongString)},
        {"KeySql", {{"k'); DROP TABLE prefs; --", 7}}, "k'); DROP TABLE prefs; --", PrefValue(7)},
        {"KeyQuotes", {{"say \"hi\" 'there'", 8}}, "say \"hi\" 'there'", PrefValue(8)},
        {"KeyUnicode",
         {{"bowler/Muralitharan/ශ්‍රී", 9}},
         "bowler/Muralitharan/ශ්‍රී",
         PrefValue(9)},
        {"KeyEmpty", {{"", 10}}, "", PrefValue(10)},
        {"KeyEmbeddedNul", {{"a\0b"s, 11}, {"a", 12}}, "a\0b"s, PrefValue(11)},
        {"KeyPrefixIsOtherKey", {{"ab", 1}}, "a", std::nullopt},
        {"KeyTrailingSpace", {{"runs ", 1}}, "runs", std::nullopt},
        {"OverwriteSameKind", {{"runs", 1}, {"runs", 2}}, "runs", PrefValue(2)},
        {"OverwriteIntWithString", {{"runs", 5}, {"runs", "five"s}}, "runs", PrefValue("five"s)},
        {"OverwriteStringWithFloat", {{"runs", "five"s}, {"runs", 5.5f}}, "runs", PrefValue(5.5f)},
        {"OverwriteFloatWithInt", {{"runs", 5.5f}, {"runs", 6}}, "runs", PrefValue(6)},
        {"CaseUpper", {{"Volume", 1}, {"volume", 2}}, "Volume", PrefValue(1)},
        {"CaseLower", {{"Volume", 1}, {"volume", 2}}, "volume", PrefValue(2)},
        {"CaseOtherSpelling", {{"Volume", 1}, {"volume", 2}}, "VOLUME", std::nullopt},
    };
}

template <class Backend>
class PrefStoreContractTest : public ::testing::Test {
protected:
    // Sends a write to the setter for its kind. Going through the base interface keeps this the
    // same for each backend.
    void Apply(const Write& w) {
        PrefStore& s = backend_.Store();
        if (const auto* i = std::get_if<int32_t>(&w.value))
            s.SetInt(w.key, *i);
        else if (const auto* f = std::get_if<float>(&w.value))
            s.SetFloat(w.key, *f);
        else
            s.SetString(w.key, std::get<std::string>(w.value));
    }

    // The folder is declared before the backend, so it exists when the backend opens its file and
    // is removed only after the backend has closed it.
    testing_support::TempDir dir_;
    Backend backend_{dir_};
};

using Backends = ::testing::Types<MemoryBackend, SqliteBackend, ReopenedSqliteBackend>;
// Gives the typed test suites readable names in place of numbers.
class BackendNames {
public:
    template <class T>
    static std::string GetName(int) {
        if (std::is_same_v<T, MemoryBackend>) return "Memory";
        // The match is on the exact type, so the reopened backend, though derived from this one,
        // falls through to the last name.
        if (std::is_same_v<T, SqliteBackend>) return "Sqlite";
        return "SqliteReopened";
    }
};
TYPED_TEST_SUITE(PrefStoreContractTest, Backends, BackendNames);

// Each getter is asked with two different defaults: a stored value must come back from
// both, an absent or other-kind value must give back each default.
TYPED_TEST(PrefStoreContractTest, ReadsBackWhatWasWritten) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so leftovers must go. KeyPrefixIsOtherKey expects "a" to be
        // absent, yet KeyEmbeddedNul, earlier in the list, wrote that very key.
        this->backend_.Reset();
        for (const Write& w : c.writes) this->Apply(w);
        this->backend_.Reread();
        // The store is fetched only now because Reread may have replaced it.
        const PrefStore& s = this->backend_.Store();

        // At most one of these three pointers is set, and none when the key should be absent. For
        // a stored 42 only i is set: GetInt must return 42 both times, while GetFloat and
        // GetString must give back their defaults.
        const auto* i = c.expect ? std::get_if<int32_t>(&*c.expect) : nullptr;
        const auto* f = c.expect ? std::get_if<float>(&*c.expect) : nullptr;
        const auto* str = c.expect ? std::get_if<std::string>(&*c.expect) : nullptr;

        // HasKey looks at the key alone, so it is true even where two of the three getters return
        // their defaults.
        EXPECT_EQ(s.HasKey(c.key), c.expect.has_value());
        EXPECT_EQ(s.GetInt(c.key, -3), i ? *i : -3);
        EXPECT_EQ(s.GetInt(c.key, 77), i ? *i : 77);
        EXPECT_EQ(Bits(s.GetFloat(c.key, -3.5f)), Bits(f ? *f : -3.5f));
        EXPECT_EQ(Bits(s.GetFloat(c.key, 77.25f)), Bits(f ? *f : 77.25f));
        EXPECT_EQ(s.GetString(c.key, "dflt"), str ? *str : "dflt");
        EXPECT_EQ(s.GetString(c.key, ""), str ? *str : "");
    }
}

// A default-constructed view has no data pointer at all, unlike "".
TYPED_TEST(PrefStoreContractTest, NullViewsActAsEmptyStrings) {
    // This reference is used for writing only; after Reread it may dangle, so the reads fetch the
    // store again.
    PrefStore& s = this->backend_.Store();
    s.SetInt(std::string_view{}, 5);
    s.SetString("name", std::string_view{});
    this->backend_.Reread();
    // The null view and "" must be one and the same key.
    EXPECT_EQ(this->backend_.Store().GetInt("", 0), 5);
    EXPECT_TRUE(this->backend_.Store().HasKey("name"));
    // Getting "" and not the default shows that an empty string was stored, not nothing.
    EXPECT_EQ(this->backend_.Store().GetString("name", "dflt"), "");
}

TYPED_TEST(PrefStoreContractTest, EntriesAreSortedByKeyBytesWithOneEntryPerKey) {
    PrefStore& s = this->backend_.Store();
    s.SetInt("b", 1);
    s.SetString("é", "accent");  // UTF-8 lead byte 0xC3 sorts after ASCII
    s.SetFloat("a", 2.5f);
    s.SetInt("B", 3);
    s.SetString("", "empty key");
    // This replaces the int under "b" with a string, so six writes leave five entries.
    s.SetString("b", "replaced");
    this->backend_.Reread();

    const auto entries = this->backend_.Store().Entries();
    std::vector<std::string> keys;
    for (const auto& e : entries) keys.push_back(e.key);
    // "B" is byte 0x42 and "a" is 0x61, so capitals come first; an order that ignored case would
    // put "a" ahead of "B".
    EXPECT_EQ(keys, (std::vector<std::string>{"", "B", "a", "b", "é"}));
    // The indexing below needs all five entries to be there.
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[0].Kind(), engine::PrefKind::String);
    EXPECT_EQ(entries[1].value, PrefValue(3));
    EXPECT_EQ(entries[2].value, PrefValue(2.5f));
    EXPECT_EQ(entries[3].value, PrefValue("replaced"s));
    EXPECT_EQ(entries[4].Kind(), engine::PrefKind::String);
}

}  // namespace
