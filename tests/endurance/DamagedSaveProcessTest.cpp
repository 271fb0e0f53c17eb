// The game meets a damaged save file: it says where it put it, keeps it byte for byte,
// and starts on a fresh save.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/save/SqlitePrefStore.h"
#include "tests/engine/save/TempDir.h"
#include "tests/support/ProcessRun.h"

namespace {

namespace fs = std::filesystem;

// Damages a save in several ways and checks that the game sets each aside unchanged and carries on
// with a new one. Each entry of the table builds its damaged file in a new folder; the test keeps
// a copy of the bytes, starts the game twice and then opens the new store itself. The random bytes
// come from a fixed seed, so a failure can be repeated.
std::string RandomBytes(size_t n) {
    std::mt19937 rng(99);
    std::string bytes(n, '\0');
    for (auto& b : bytes) b = static_cast<char>(rng());
    return bytes;
}

// The set-aside save files, without the companions (-wal, -shm) that move with them.
std::vector<std::string> SetAside(const testing_support::TempDir& dir) {
    // These are bare file names, not paths, so the caller puts the folder back in front.
    std::vector<std::string> files = testing_support::FilesStartingWith(dir.Path() / "cricket", "prefs.db.damaged-");
    std::erase_if(files, [](const std::string& f) { return f.ends_with("-wal") || f.ends_with("-shm"); });
    return files;
}

struct Damage {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*make)(const testing_support::TempDir& dir, const std::string& path);
};

const Damage kDamages[] = {
    {"TruncatedRealSave",
     [](const testing_support::TempDir& dir, const std::string& path) {
         // A few pages of saved values.
         for (int i = 0; i < 12; ++i)
             testing_support::RunCricket(dir.Path().string(), "--prefs-set Ad_Players" + std::to_string(i) +
                                                                  " string " + std::string(1500, 'a' + i));
         // The 12 values of 1500 characters come to 18,000 bytes, so half the file still begins
         // like a SQLite database but has lost its later pages.
         fs::resize_file(path, fs::file_size(path) / 2);
     }},
    {"OneByte",
     [](const testing_support::TempDir&, const std::string& path) {
         // The game has not run yet in this folder, so the directory has to be made first.
         fs::create_directories(fs::path(path).parent_path());
         testing_support::WriteBytes(path, "x");
     }},
    {"RandomBytes",
     [](const testing_support::TempDir&, const std::string& path) {
         fs::create_directories(fs::path(path).parent_path());
         testing_support::WriteBytes(path, RandomBytes(12288));
     }},
};

TEST(DamagedSaveProcess, IsSetAsideWithAMessageAndTheGameStartsFresh) {
    for (const Damage& damage : kDamages) {
        SCOPED_TRACE(damage.name);
        testing_support::TempDir dir;
        const std::string path = dir.File("cricket/prefs.db");
        damage.make(dir, path);
        // Must be read before the game starts, because the game moves the file away.
        const std::string original = testing_support::ReadBytes(path);
        ASSERT_FALSE(original.empty());

        const testing_support::ProcessResult r =
            testing_support::RunCricket(dir.Path().string(), "--headless --frames 60");
        EXPECT_EQ(r.exitCode, 0) << r.output;
        EXPECT_NE(r.output.find("Stopped after 60 frames"), std::string::npos) << r.output;

        const auto moved = SetAside(dir);
        // Stops the test here if nothing was moved, as moved[0] is read next.
        ASSERT_EQ(moved.size(), 1u) << r.output;
        const std::string movedPath = dir.File("cricket/" + moved[0]);
        EXPECT_NE(r.output.find("Preferences file " + path + " was damaged ("), std::string::npos) << r.output;
        EXPECT_NE(r.output.find("moved it to " + movedPath), std::string::npos) << r.output;
        // Compared as a bool so that a failure prints the message and not pages of binary.
        EXPECT_TRUE(testing_support::ReadBytes(movedPath) == original) << "the set-aside file is not the damaged one";

        // A fresh save with the first-run settings, which a second start keeps.
        EXPECT_EQ(testing_support::RunCricket(dir.Path().string(), "--headless --frames 5").exitCode, 0);
        engine::SqlitePrefStore store(path);
        EXPECT_TRUE(store.IsPersistent());
        // The fallback is 0, so a 1 can only have come from the file.
        EXPECT_EQ(store.GetInt("SoundManager", 0), 1);
        // The truncated save was given this key, so its absence shows that no old value was
        // carried over.
        EXPECT_FALSE(store.HasKey("Ad_Players3"));
        // Still one file after the second start, so the new save was not itself taken for damaged.
        EXPECT_EQ(SetAside(dir).size(), 1u);
    }
}

}  // namespace
