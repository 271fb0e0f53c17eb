// What the game does with the thing named as its save (or its event log) when that is no
// save file: a FIFO, a link, a folder, a file of other bytes. Nothing it names is made
// private, opened to be used or moved unless it is a regular file; a file of other bytes
// is set aside with the mode it had.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/save/PrivateDbFile.h"
#include "engine/save/SqlitePrefStore.h"
#include "tests/engine/save/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

// The mode of the entry itself (a link's own, not its target's).
unsigned EntryMode(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

std::string NewDatabase(const std::string& path) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, "CREATE TABLE t (x)", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    return testing_support::ReadBytes(path);
}

// A FIFO kept open at both ends by the test, so no open or read of it can ever wait.
struct HeldFifo {
    int fd = -1;
    explicit HeldFifo(const std::string& path) {
        EXPECT_EQ(::mkfifo(path.c_str(), 0666), 0);
        ::chmod(path.c_str(), 0666);
        fd = ::open(path.c_str(), O_RDWR | O_NONBLOCK);
        EXPECT_GE(fd, 0);
        EXPECT_EQ(::write(fd, "x", 1), 1);
    }
    ~HeldFifo() { ::close(fd); }
};

struct NotASave {
    const char* name;
    // Lays out `path` under `dir`; returns the target a link leads to, if any.
    std::function<std::string(const TempDir& dir, const std::string& path)> make;
    bool looksLikeADatabase;  // a folder is left for SQLite to refuse
    friend void PrintTo(const NotASave& c, std::ostream* os) { *os << c.name; }
};

class NotASaveFile : public ::testing::TestWithParam<NotASave> {
protected:
    TempDir dir_;
    std::string path_ = dir_.File("S");
};

TEST_P(NotASaveFile, IsRefusedWithItsModeAndPlaceUntouched) {
    std::unique_ptr<HeldFifo> fifo;
    if (std::string(GetParam().name) == "Fifo") fifo = std::make_unique<HeldFifo>(path_);
    const std::string target = GetParam().make(dir_, path_);
    const unsigned mode = EntryMode(path_);
    const unsigned targetMode = target.empty() ? 0 : EntryMode(target);
    const std::string targetBytes = target.empty() ? "" : testing_support::ReadBytes(target);

    std::string error;
    EXPECT_FALSE(engine::dbfile::CreatePrivateFile(path_, error));
    EXPECT_NE(error.find(path_), std::string::npos) << error;
    std::string reason;
    EXPECT_EQ(engine::dbfile::LooksLikeADatabase(path_, reason), GetParam().looksLikeADatabase) << reason;
    std::string movedTo;
    EXPECT_FALSE(engine::dbfile::SetAside(path_, movedTo, error));
    EXPECT_TRUE(testing_support::FilesStartingWith(dir_.Path(), "S.damaged-").empty());

    {
        // The store plays in memory and says why, leaving the thing where it is.
        engine::SqlitePrefStore store(path_);
        EXPECT_FALSE(store.IsPersistent());
        EXPECT_FALSE(store.IsReadOnly());
        EXPECT_NE(store.WriteProblem().find(path_), std::string::npos) << store.WriteProblem();
        EXPECT_NE(store.WriteProblem().find("not a regular file"), std::string::npos) << store.WriteProblem();
        EXPECT_EQ(store.WriteProblem().find("damaged"), std::string::npos) << store.WriteProblem();
        store.SetInt("TotalCash", 5);
    }
    EXPECT_EQ(EntryMode(path_), mode);
    EXPECT_TRUE(testing_support::FilesStartingWith(dir_.Path(), "S.damaged-").empty());
    if (!target.empty()) {
        EXPECT_EQ(EntryMode(target), targetMode) << "the file a link leads to keeps its mode";
        EXPECT_EQ(testing_support::ReadBytes(target), targetBytes);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, NotASaveFile,
    ::testing::Values(NotASave{"Fifo", [](const TempDir&, const std::string&) { return std::string(); }, false},
                      NotASave{"LinkToASave",
                               [](const TempDir& dir, const std::string& path) {
                                   const std::string target = dir.File("real.db");
                                   NewDatabase(target);
                                   ::chmod(target.c_str(), 0644);
                                   fs::create_symlink(target, path);
                                   return target;
                               },
                               false},
                      NotASave{"LinkToNothing",
                               [](const TempDir& dir, const std::string& path) {
                                   fs::create_symlink(dir.File("none.db"), path);
                                   return std::string();
                               },
                               false},
                      NotASave{"Folder",
                               [](const TempDir&, const std::string& path) {
                                   fs::create_directory(path);
                                   ::chmod(path.c_str(), 0755);
                                   return std::string();
                               },
                               true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrivateDbFile, OnlyADatabaseIsMadePrivateAndOtherBytesAreSetAsideAsTheyWere) {
    TempDir dir;
    const std::string save = dir.File("save.db");
    NewDatabase(save);
    ::chmod(save.c_str(), 0644);
    const std::string other = dir.File("other.db");
    testing_support::WriteBytes(other, "the player's notes, not a save");
    ::chmod(other.c_str(), 0644);

    std::string error;
    ASSERT_TRUE(engine::dbfile::CreatePrivateFile(save, error)) << error;
    EXPECT_EQ(EntryMode(save), 0600u);
    ASSERT_TRUE(engine::dbfile::CreatePrivateFile(other, error)) << error;
    EXPECT_EQ(EntryMode(other), 0644u) << "not a save: its mode is left for when it is set aside";

    {
        engine::SqlitePrefStore store(other);  // damaged: set aside, a new save begun
        EXPECT_TRUE(store.IsPersistent()) << store.WriteProblem();
    }
    const auto aside = testing_support::FilesStartingWith(dir.Path(), "other.db.damaged-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(EntryMode(dir.File(aside[0])), 0644u);
    EXPECT_EQ(testing_support::ReadBytes(dir.File(aside[0])), "the player's notes, not a save");
    EXPECT_EQ(EntryMode(other), 0600u) << "the new save is private";
}

}  // namespace
