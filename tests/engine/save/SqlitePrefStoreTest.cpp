// The SQLite preferences file: where it lives, who may read it, and what happens when
// it is damaged or cannot be written.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/save/SqlitePrefStore.h"
#include "tests/engine/save/TempDir.h"
#include "tests/support/RunSql.h"

namespace {

namespace fs = std::filesystem;
using engine::SqlitePrefStore;
using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

// Follows links, unlike lstat, and keeps the permission bits together with setuid, setgid and
// sticky, so the result compares directly with values such as 0600u. If stat fails, the
// expectation records the path and the zeroed struct makes the result 0.
unsigned Mode(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

using testing_support::RunSql;

// Set-aside copies of the main file (not their -wal/-shm companions).
std::vector<std::string> SetAsideFiles(const fs::path& dir) {
    std::vector<std::string> names;
    // Companions share the main copy's prefix, so without the suffix checks one damaged file moved
    // with its -wal and -shm would give three names instead of one, and the callers' size checks
    // would fail.
    for (auto& name : testing_support::FilesStartingWith(dir, "prefs.db.damaged-"))
        if (!name.ends_with("-wal") && !name.ends_with("-shm") && !name.ends_with("-journal")) names.push_back(name);
    return names;
}

class SqlitePrefStoreTest : public ::testing::Test {
protected:
    TempDir dir_;
    // Initialised from dir_, so it must stay declared after it. GoogleTest builds a new fixture
    // for each test, which gives each its own directory.
    std::string path_ = dir_.File("prefs.db");
};

TEST_F(SqlitePrefStoreTest, NewFileAndItsDirectoriesArePrivate) {
    const mode_t oldMask = ::umask(0);  // so the modes seen are the store's own choice
    // Neither a nor a/b exists yet, so the store has to create both levels, and both modes are
    // checked below.
    const std::string path = dir_.File("a/b/prefs.db");
    {
        SqlitePrefStore store(path);
        ASSERT_TRUE(store.IsPersistent());
        store.SetInt("runs", 1);
        EXPECT_EQ(Mode(dir_.File("a")), 0700u);
        EXPECT_EQ(Mode(dir_.File("a/b")), 0700u);
        EXPECT_EQ(Mode(path), 0600u);
        // Checked while the store is open, after a write: SQLite normally deletes the -wal and
        // -shm files when the last connection closes.
        EXPECT_EQ(Mode(path + "-wal"), 0600u);
        EXPECT_EQ(Mode(path + "-shm"), 0600u);
    }
    ::umask(oldMask);
}

TEST_F(SqlitePrefStoreTest, ExistingReadableByOthersFileIsMadePrivate) {
    // SQLite takes a zero-length file for an empty database, so this is usable as it stands,
    // unlike the one-byte files in kDamageCases.
    WriteBytes(path_, "");
    ::chmod(path_.c_str(), 0644);
    SqlitePrefStore store(path_);
    ASSERT_TRUE(store.IsPersistent());
    EXPECT_EQ(Mode(path_), 0600u);
}

TEST_F(SqlitePrefStoreTest, ValuesWrittenWithoutSaveSurviveReopening) {
    {
        SqlitePrefStore store(path_);
        store.SetInt("innings", 3);
        store.SetFloat("volume", 0.75f);
        store.SetString("name", "Lara");
        // Overwrites the first write to the same key, so four writes must come back as three
        // entries, with innings at 4.
        store.SetInt("innings", 4);
    }
    SqlitePrefStore store(path_);
    EXPECT_EQ(store.Entries().size(), 3u);
    EXPECT_EQ(store.GetInt("innings", 0), 4);
    // Exact comparison is fine here because 0.75 has an exact binary representation.
    EXPECT_EQ(store.GetFloat("volume", 0), 0.75f);
    EXPECT_EQ(store.GetString("name", ""), "Lara");
}

TEST_F(SqlitePrefStoreTest, SaveLeavesEverythingInTheMainFile) {
    {
        SqlitePrefStore store(path_);
        store.SetString("name", "Lara");
        store.Save();
        // With the WAL emptied into the database file, a copy of that file alone is whole.
        fs::copy_file(path_, dir_.File("copy.db"));
    }
    SqlitePrefStore copy(dir_.File("copy.db"));
    EXPECT_EQ(copy.GetString("name", ""), "Lara");
}

TEST_F(SqlitePrefStoreTest, RowWithUnknownKindIsSkippedAndTheRestLoads) {
    {
        SqlitePrefStore store(path_);
        store.SetInt("runs", 50);
    }
    // Plain SQL gets past the typed setters. No setter writes the kind 'bool', and 4294967296 is
    // 2^32, too large for a 32-bit int, so each of the two rows accounts for one of the two
    // warnings expected below.
    RunSql(path_, "INSERT INTO prefs VALUES ('flag', 'bool', 1), ('big', 'int', 4294967296)");
    engine::log::LogCapture capture;
    SqlitePrefStore store(path_);
    EXPECT_EQ(store.GetInt("runs", 0), 50);
    EXPECT_FALSE(store.HasKey("flag"));
    EXPECT_FALSE(store.HasKey("big"));
    EXPECT_EQ(capture.Count(engine::log::Level::Warning), 2);
    EXPECT_EQ(capture.Count(engine::log::Level::Error), 0);
    store.SetInt("big", 1);  // the row is still writable
    // Opens a second store while the first is still open, so the value must come from the file and
    // not from the first store's memory.
    EXPECT_EQ(SqlitePrefStore(path_).GetInt("big", 0), 1);
}

struct DamageCase {
    const char* name;
    // Lays the damaged file out at path.
    void (*make)(const std::string& path);
    // GoogleTest finds this by argument-dependent lookup and prints the case name in place of the
    // struct's raw bytes.
    friend void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }
};

// Stores 300 strings of 200 characters, about 60,000 in all, so the database spans many pages and
// a cut removes real content. Save moves the WAL into the main file first, and the store is closed
// on return, before a caller resizes the file.
void MakeRealStore(const std::string& path) {
    SqlitePrefStore store(path);
    for (int i = 0; i < 300; ++i) store.SetString("key" + std::to_string(i), std::string(200, 'a' + i % 26));
    store.Save();
}

void Truncate(const std::string& path, double fraction) {
    MakeRealStore(path);
    fs::resize_file(path, static_cast<uintmax_t>(fs::file_size(path) * fraction));
}

// The fixed seed gives the same bytes on every run, so a failure can be repeated.
std::string RandomBytes(size_t n) {
    std::mt19937 rng(1234);
    std::string bytes(n, '\0');
    for (auto& b : bytes) b = static_cast<char>(rng());
    return bytes;
}

const DamageCase kDamageCases[] = {
    {"TruncatedToHeader",
     [](const std::string& p) {
         // SQLite's database header is 100 bytes long, so the cut leaves the header whole and
         // nothing after it.
         MakeRealStore(p);
         fs::resize_file(p, 100);
     }},
    {"TruncatedToHalf", [](const std::string& p) { Truncate(p, 0.5); }},
    {"RandomBytes", [](const std::string& p) { WriteBytes(p, RandomBytes(8192)); }},
    {"HeaderThenGarbage",
     [](const std::string& p) { WriteBytes(p, std::string("SQLite format 3\0", 16) + RandomBytes(8176)); }},
    {"TextFile", [](const std::string& p) { WriteBytes(p, "volume=0.8\nname=Player One\n"); }},
    // SQLite itself would take these for empty databases and write over them.
    {"OneByte", [](const std::string& p) { WriteBytes(p, "x"); }},
    {"OneZeroByte", [](const std::string& p) { WriteBytes(p, std::string(1, '\0')); }},
    {"HeaderCutShort", [](const std::string& p) { WriteBytes(p, "SQLite for"); }},
    {"OtherTableLayout",
     [](const std::string& p) { RunSql(p, "CREATE TABLE prefs (a, b); INSERT INTO prefs VALUES (1, 2)"); }},
    {"KeyNotUnique",
     [](const std::string& p) {
         // The column names fit but key has no uniqueness constraint, so the table could hold two
         // rows for one key. This file and the one before it are sound SQLite databases: a wrong
         // layout alone counts as damage.
         RunSql(p, "CREATE TABLE prefs (key TEXT, kind TEXT, value); INSERT INTO prefs VALUES ('a', 'int', 1)");
     }},
};

// Takes dir_ and path_ from the plain fixture. WithParamInterface adds only the parameter;
// TestWithParam would bring in a second ::testing::Test base.
class DamagedFileTest : public SqlitePrefStoreTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedFileTest, IsMovedAsideWithOneErrorAndAFreshStoreStarts) {
    GetParam().make(path_);
    // Read before the store opens the path, since opening moves the file away.
    const std::string original = ReadBytes(path_);
    engine::log::LogCapture capture;
    {
        SqlitePrefStore store(path_);
        ASSERT_TRUE(store.IsPersistent());
        EXPECT_TRUE(store.Entries().empty());
        store.SetInt("runs", 99);
    }

    const auto moved = SetAsideFiles(dir_.Path());
    ASSERT_EQ(moved.size(), 1u);
    // Compared inside EXPECT_TRUE so that a mismatch doesn't print kilobytes of binary data.
    EXPECT_TRUE(ReadBytes(dir_.File(moved[0])) == original) << "the set-aside file differs from the damaged one";

    ASSERT_EQ(capture.Count(engine::log::Level::Error), 1);
    const std::string line = capture.Lines().back().text;
    EXPECT_TRUE(line.starts_with("Preferences file " + path_ + " was damaged (")) << line;
    EXPECT_TRUE(line.ends_with("); moved it to " + dir_.File(moved[0]) + " and started with empty preferences"))
        << line;

    // Drops the first opening's error so that the count below covers the reopening alone, which
    // must accept the fresh file and set nothing more aside.
    capture.Clear();
    SqlitePrefStore reopened(path_);
    EXPECT_EQ(reopened.GetInt("runs", 0), 99);
    EXPECT_EQ(capture.Count(engine::log::Level::Error), 0);
    EXPECT_EQ(SetAsideFiles(dir_.Path()).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(, DamagedFileTest, ::testing::ValuesIn(kDamageCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqlitePrefStoreTest, RepeatedDamageNeverOverwritesAnEarlierSetAsideFile) {
    std::vector<std::string> originals;
    for (int i = 0; i < 3; ++i) {
        originals.push_back("not a database, take " + std::to_string(i));
        WriteBytes(path_, originals.back());
        SqlitePrefStore store(path_);
        EXPECT_TRUE(store.IsPersistent());
    }
    std::vector<std::string> kept;
    for (const auto& name : SetAsideFiles(dir_.Path())) kept.push_back(ReadBytes(dir_.File(name)));
    // Directory order is not fixed. The texts differ only in their final digit, 0 to 2, so sorting
    // restores the order in which originals was filled.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, originals);
}

TEST_F(SqlitePrefStoreTest, CompanionFilesMoveWithTheDamagedFile) {
    WriteBytes(path_, "garbage");
    WriteBytes(path_ + "-wal", "old wal");
    WriteBytes(path_ + "-shm", "old shm");
    {
        SqlitePrefStore store(path_);
        store.SetInt("runs", 1);
    }

    const auto moved = SetAsideFiles(dir_.Path());
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(ReadBytes(dir_.File(moved[0] + "-wal")), "old wal");  // not emptied into the file or deleted
    EXPECT_TRUE(fs::exists(dir_.File(moved[0] + "-shm")));          // SQLite rebuilds this one, it holds nothing
    // The new store may or may not have left a -wal of its own; what matters is that the old
    // content is no longer at that name. The file is read only if it exists.
    EXPECT_FALSE(fs::exists(path_ + "-wal") && ReadBytes(path_ + "-wal") == "old wal");
    EXPECT_EQ(SqlitePrefStore(path_).GetInt("runs", 0), 1);
}

struct UnusableCase {
    const char* name;
    const char* relativePath;
    void (*make)(const TempDir& dir);
    friend void PrintTo(const UnusableCase& c, std::ostream* os) { *os << c.name; }
};

const UnusableCase kUnusableCases[] = {
    {"ParentIsAFile", "blocker/prefs.db", [](const TempDir& d) { WriteBytes(d.File("blocker"), "x"); }},
    {"PathIsADirectory", "prefs.db", [](const TempDir& d) { fs::create_directory(d.File("prefs.db")); }},
};

class UnusableFileTest : public SqlitePrefStoreTest, public ::testing::WithParamInterface<UnusableCase> {};

// The store must keep working without a file: the value set is still readable after Save, and the
// write and the Save add no second error to the one logged on opening.
TEST_P(UnusableFileTest, FallsBackToMemoryAndSaysChangesAreNotKept) {
    GetParam().make(dir_);
    const std::string path = dir_.File(GetParam().relativePath);
    engine::log::LogCapture capture;
    SqlitePrefStore store(path);

    EXPECT_FALSE(store.IsPersistent());
    store.SetString("name", "Kallis");
    store.Save();
    EXPECT_EQ(store.GetString("name", ""), "Kallis");

    ASSERT_EQ(capture.Count(engine::log::Level::Error), 1);
    const std::string line = capture.Lines().back().text;
    EXPECT_TRUE(line.starts_with("Cannot use preferences file " + path + " (")) << line;
    EXPECT_TRUE(line.ends_with("preferences are kept in memory only and changes will not be saved")) << line;
    EXPECT_TRUE(SetAsideFiles(dir_.Path()).empty());  // nothing that merely can't be opened is moved
}

INSTANTIATE_TEST_SUITE_P(, UnusableFileTest, ::testing::ValuesIn(kUnusableCases),
                         [](const auto& info) { return std::string(info.param.name); });

class DefaultPathTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The environment belongs to the whole process, so the values are copied into strings
        // before a test changes them. A variable that is unset gets no entry in saved_.
        for (const char* name : {"XDG_DATA_HOME", "HOME"})
            if (const char* v = std::getenv(name)) saved_.emplace_back(name, v);
    }
    void TearDown() override {
        ::unsetenv("XDG_DATA_HOME");
        // XDG_DATA_HOME was cleared just before, so it comes back only if it had been set at the
        // start.
        for (const auto& [name, value] : saved_) ::setenv(name.c_str(), value.c_str(), 1);
    }
    // Null removes the variable while "" sets it to an empty value, two different states that the
    // cases below both cover.
    static void Set(const char* name, const char* value) {
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    std::vector<std::pair<std::string, std::string>> saved_;
};

TEST_F(DefaultPathTest, UsesAnAbsoluteXdgDataHomeElseHome) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // A trailing slash must not be doubled in the result. An unset, empty or relative
    // XDG_DATA_HOME is passed over, and the path is built from HOME with .local/share added.
    const Case cases[] = {
        {"/data/me", "/home/me", "/data/me/cricket/prefs.db"},
        {"/data/me/", "/home/me", "/data/me/cricket/prefs.db"},
        {nullptr, "/home/me", "/home/me/.local/share/cricket/prefs.db"},
        {"", "/home/me", "/home/me/.local/share/cricket/prefs.db"},
        {"relative/data", "/home/me", "/home/me/.local/share/cricket/prefs.db"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xdg ? c.xdg : "(unset)");
        Set("XDG_DATA_HOME", c.xdg);
        Set("HOME", c.home);
        EXPECT_EQ(SqlitePrefStore::DefaultPath(), c.expected);
    }
}

}  // namespace
