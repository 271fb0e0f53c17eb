// A save the game can read but not write (a read-only folder or file), a disk that
// fills up, and how the player comes to hear that changes are not being kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/save/MemoryPrefStore.h"
#include "engine/save/PlayerPrefs.h"
#include "engine/save/PrefTransaction.h"
#include "engine/save/SqlitePrefStore.h"
#include "tests/engine/save/TempDir.h"
#include "tests/support/Mounts.h"

namespace {

namespace fs = std::filesystem;
using engine::SqlitePrefStore;
using testing_support::Mount;
using testing_support::TempDir;

// One way of making the save unwritable: `mounted` is the path that gets remounted read-only, and
// `name` becomes the last part of the test's name.
struct ReadOnlyCase {
    const char* name;
    const char* mounted;  // what is made read-only, under the test's folder
    // GoogleTest finds this overload through the argument's type and prints the case's name in its
    // messages instead of the struct's raw bytes.
    friend void PrintTo(const ReadOnlyCase& c, std::ostream* os) { *os << c.name; }
};

class ReadOnlySave : public ::testing::TestWithParam<ReadOnlyCase> {
protected:
    TempDir dir_;
    // Built from `dir_`, so it must stay declared after it: members are initialised in declaration
    // order.
    std::string path_ = dir_.File("save/prefs.db");
};

TEST_P(ReadOnlySave, IsPlayedOnWithOneLineSayingChangesAreNotKept) {
    {
        // This store gets its own scope so that it is closed, with both values on disk, before the
        // path turns read-only.
        SqlitePrefStore store(path_);
        store.SetInt("TotalCash", 2500);
        store.SetString("PlayerName", "Lara");
    }
    const Mount readOnly = Mount::ReadOnly(dir_.File(GetParam().mounted));
    if (!readOnly.mounted()) GTEST_SKIP() << readOnly.problem();

    // Capturing starts only now, so the count below covers the read-only run and not the store
    // that wrote the values.
    engine::log::LogCapture capture;
    {
        SqlitePrefStore store(path_);
        EXPECT_TRUE(store.IsReadOnly());
        EXPECT_FALSE(store.IsPersistent());
        EXPECT_EQ(store.GetInt("TotalCash", 0), 2500);
        EXPECT_EQ(store.GetString("PlayerName", ""), "Lara");
        // Only the text up to the opening bracket is compared; what follows it may differ between
        // the two cases.
        EXPECT_TRUE(store.WriteProblem().starts_with("the save file " + path_ + " can be read but not written ("))
            << store.WriteProblem();

        store.SetInt("TotalCash", 2600);  // played on in memory
        store.Save();
        EXPECT_EQ(store.GetInt("TotalCash", 0), 2600);
    }
    // Opening, changing and saving together may log a single line. The check is an ASSERT because
    // the next statement indexes the first line.
    ASSERT_EQ(capture.Lines().size(), 1u);
    const std::string line = capture.Lines()[0].text;
    EXPECT_TRUE(line.starts_with("Preferences file " + path_ + " can be read but not written (")) << line;
    EXPECT_TRUE(line.ends_with("your progress is loaded, but changes will not be kept")) << line;
    // A file that merely refuses writes must not be treated as a damaged one, which would leave a
    // prefs.db.damaged file beside it.
    EXPECT_TRUE(testing_support::FilesStartingWith(dir_.File("save"), "prefs.db.damaged").empty());
    // A fresh store sees what the disk holds: still 2500, although the earlier store answered 2600
    // from memory. It opens after the log lines were counted, so anything it logs does not matter.
    EXPECT_EQ(SqlitePrefStore(path_).GetInt("TotalCash", 0), 2500);
}

// The empty first argument leaves the suite without a prefix. "Folder" remounts the directory
// holding the save, "File" just the database file.
INSTANTIATE_TEST_SUITE_P(, ReadOnlySave,
                         ::testing::Values(ReadOnlyCase{"Folder", "save"}, ReadOnlyCase{"File", "save/prefs.db"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FullDisk, AWriteThatDoesNotFitIsReportedAndTheNextOneThatFitsIsKept) {
    TempDir dir;
    fs::create_directory(dir.File("disk"));
    const Mount disk = Mount::SmallDisk(dir.File("disk"), 96 * 1024);
    if (!disk.mounted()) GTEST_SKIP() << disk.problem();
    const std::string path = dir.File("disk/prefs.db");
    SqlitePrefStore store(path);
    ASSERT_TRUE(store.IsPersistent());
    store.SetInt("TotalCash", 100);
    store.Save();
    // The sizes are chosen together: 96 KiB less this 40 KiB leaves at most 56 KiB, too little for
    // the 60 KiB string below, while the small values already saved stay in place.
    testing_support::WriteBytes(dir.File("disk/filler"), std::string(40 * 1024, 'f'));

    engine::log::LogCapture capture;
    store.SetString("Ad_Players", std::string(60 * 1024, 'a'));
    // No Save() comes before this check: the failure must show straight after the change. The
    // ending is SQLite's own text for a full disk.
    EXPECT_EQ(store.WriteProblem(), "the save file " + path + " was not written: database or disk is full");
    EXPECT_TRUE(capture.ContainsPrefix("Could not save preference \"Ad_Players\" to " + path));

    fs::remove(dir.File("disk/filler"));
    store.SetInt("TotalCash", 150);
    // A later write that succeeds clears the problem, so the text describes the present state and
    // not a past failure.
    EXPECT_EQ(store.WriteProblem(), "");
    EXPECT_EQ(SqlitePrefStore(path).GetInt("TotalCash", 0), 150);
}

TEST(FullDisk, AnActionWithAWriteThatDoesNotFitKeepsNoneOfItsWritesOnDisk) {
    TempDir dir;
    fs::create_directory(dir.File("disk"));
    const Mount disk = Mount::SmallDisk(dir.File("disk"), 96 * 1024);
    if (!disk.mounted()) GTEST_SKIP() << disk.problem();
    const std::string path = dir.File("disk/prefs.db");
    SqlitePrefStore store(path);
    ASSERT_TRUE(store.IsPersistent());
    engine::PlayerPrefs::Use(&store);
    store.SetInt("TotalCash", 200);
    store.Save();
    testing_support::WriteBytes(dir.File("disk/filler"), std::string(40 * 1024, 'f'));

    engine::log::LogCapture capture;
    {
        // The transaction lasts until the closing brace. The two integers are small, but they
        // share its outcome with the string that cannot fit, so neither may reach the disk.
        engine::PrefTransaction purchase;
        engine::PlayerPrefs::SetInt("TotalCash", 50);
        engine::PlayerPrefs::SetString("Ad_Players", std::string(60 * 1024, 'a'));
        engine::PlayerPrefs::SetInt("Kit2", 1);
    }
    EXPECT_EQ(store.GetInt("TotalCash", 0), 50) << "this run plays on with the change";
    EXPECT_EQ(engine::PlayerPrefs::LostChange(),
              "the save file " + path + " was not written: database or disk is full");
    {
        // Opened beside the live store to read the disk alone: TotalCash is still the 200 saved
        // before the purchase, while `store` already answers 50.
        const SqlitePrefStore reopened(path);
        EXPECT_EQ(reopened.GetInt("TotalCash", 0), 200);
        EXPECT_FALSE(reopened.HasKey("Kit2"));
    }

    fs::remove(dir.File("disk/filler"));
    {
        // With the filler gone a new transaction goes through whole: both of its values are found
        // on disk, and the failed one before it does not block it.
        engine::PrefTransaction next;
        engine::PlayerPrefs::SetInt("TotalCash", 40);
        engine::PlayerPrefs::SetInt("Kit3", 1);
    }
    EXPECT_EQ(store.WriteProblem(), "");
    const SqlitePrefStore reopened(path);
    EXPECT_EQ(reopened.GetInt("TotalCash", 0), 40);
    EXPECT_EQ(reopened.GetInt("Kit3", 0), 1);
    // The store is a local variable, so PlayerPrefs is turned away from it before it is destroyed.
    engine::PlayerPrefs::Use(nullptr);
}

class LostChange : public ::testing::Test {
protected:
    // Detaching here runs however a test's body ends, so no test leaves its store selected for the
    // next.
    ~LostChange() override { engine::PlayerPrefs::Use(nullptr); }
    TempDir dir_;
};

TEST_F(LostChange, IsNotedAtTheFirstChangeTheStoreCannotKeep) {
    fs::create_directory(dir_.File("prefs.db"));  // a folder where the file should be
    SqlitePrefStore store(dir_.File("prefs.db"));
    engine::PlayerPrefs::Use(&store);
    EXPECT_EQ(engine::PlayerPrefs::LostChange(), "");  // nothing lost until something changes
    // Reading falls back to 0 and does not count as a loss; only the SetInt below does.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("TotalCash"), 0);
    EXPECT_EQ(engine::PlayerPrefs::LostChange(), "");

    engine::PlayerPrefs::SetInt("TotalCash", 50);
    const std::string lost = engine::PlayerPrefs::LostChange();
    EXPECT_TRUE(lost.starts_with("the save file " + dir_.File("prefs.db") + " cannot be used (")) << lost;
    // A second change that cannot be kept leaves the noted text as it was.
    engine::PlayerPrefs::SetFloat("Volume", 0.5f);
    EXPECT_EQ(engine::PlayerPrefs::LostChange(), lost);
}

TEST_F(LostChange, StoresThatKeepTheirChangesNeverNoteOne) {
    SqlitePrefStore saved(dir_.File("prefs.db"));
    engine::MemoryPrefStore isolated;  // a bot's match keeps its values in memory by design
    // The casts give both pointers one type, which the braced list needs for its element type to
    // be deduced.
    for (engine::PrefStore* store :
         {static_cast<engine::PrefStore*>(&saved), static_cast<engine::PrefStore*>(&isolated)}) {
        engine::PlayerPrefs::Use(store);
        engine::PlayerPrefs::SetInt("TotalCash", 50);
        engine::PlayerPrefs::SetString("PlayerName", "Lara");
        engine::PlayerPrefs::Save();
        EXPECT_EQ(engine::PlayerPrefs::LostChange(), "");
    }
}

}  // namespace
