// The files the game writes for the player (traces, frame times, recordings,
// screenshots) on a full disk and on devices that refuse them.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "engine/core/LineFile.h"
#include "engine/core/Log.h"
#include "engine/core/WholeFile.h"
#include "tests/engine/save/TempDir.h"
#include "tests/support/Mounts.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Mount;
using testing_support::ReadBytes;
using testing_support::TempDir;

std::string NumberedLine(int i) {
    return "{\"line\":" + std::to_string(i) + ",\"pad\":\"" + std::string(57, 'x') + "\"}";
}

TEST(LineFile, OnAFullDiskKeepsOnlyWholeLinesAndSaysSoOnce) {
    TempDir dir;
    // The mount point has to exist before the small disk can be mounted on it.
    fs::create_directory(dir.File("disk"));
    const Mount disk = Mount::SmallDisk(dir.File("disk"), 16 * 1024);
    // Where mounting is not possible the test is skipped, not failed.
    if (!disk.mounted()) GTEST_SKIP() << disk.problem();

    // Buffered and unbuffered, as the trace and the input recording use it.
    for (size_t buffer : {size_t{4096}, size_t{0}}) {
        SCOPED_TRACE(buffer);
        const std::string path = dir.File("disk/lines.jsonl");
        engine::log::LogCapture capture;
        engine::LineFile file("the test lines", buffer);
        ASSERT_TRUE(file.Open(path));
        // The disk fills up long before the last line, and the loop goes on writing regardless;
        // the failure is kept and comes out at Close.
        for (int i = 0; i < 2000; ++i) file.Write(NumberedLine(i));  // 140 kB into 16 kB
        EXPECT_FALSE(file.Close());
        EXPECT_FALSE(file.good());
        EXPECT_EQ(file.error(), std::strerror(ENOSPC));

        const std::string text = ReadBytes(path);
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.back(), '\n');
        std::istringstream in(text);
        int n = 0;
        // Each line must match in full and in sequence. Together with the newline at the very end,
        // this proves that no part of a line was left behind.
        for (std::string line; std::getline(in, line); ++n) ASSERT_EQ(line, NumberedLine(n));
        // 16384 bytes hold about 208 of these lines, so 100 is a loose lower bound.
        EXPECT_GT(n, 100);

        ASSERT_EQ(capture.Count(engine::log::Level::Error), 1);
        EXPECT_EQ(capture.Lines().back().text, "Could not write the test lines to " + path +
                                                   " (No space left on device); it ends after its last whole line");
        // Gives the space back, since otherwise the unbuffered round would start on a full disk.
        fs::remove(path);
    }
}

TEST(LineFile, ADeviceThatRefusesEveryWriteFailsTheFile) {
    engine::log::LogCapture capture;
    engine::LineFile file("the trace");
    // /dev/full can be opened like any file but answers writes with ENOSPC, so the trouble shows
    // only once data is sent.
    ASSERT_TRUE(file.Open("/dev/full"));
    file.Write("{\"ev\":\"delivery\"}");
    EXPECT_FALSE(file.Flush());
    file.Write("{\"ev\":\"shot\"}");  // nothing more is tried once it failed
    EXPECT_FALSE(file.Close());
    // Flush and Close both return false, yet the failure is logged a single time.
    EXPECT_EQ(capture.Count(engine::log::Level::Error), 1);
    EXPECT_TRUE(capture.ContainsPrefix("Could not write the trace to /dev/full (No space left on device)"));
}

TEST(LineFile, AFileThatCannotBeCreatedSaysWhy) {
    engine::LineFile file("the trace");
    EXPECT_FALSE(file.Open("/nonexistent/dir/t.jsonl"));
    EXPECT_EQ(file.error(), std::strerror(ENOENT));
    // Close also reports failure when Open never succeeded.
    EXPECT_TRUE(file.Close() == false);
}

// The picture reaches its name only once it is whole; on a failure an older file of
// that name is left as it was, and no part file is left beside it.
TEST(WholeFile, AFullDiskLeavesTheOldFileAndNoPartFile) {
    TempDir dir;
    fs::create_directory(dir.File("disk"));
    const Mount disk = Mount::SmallDisk(dir.File("disk"), 16 * 1024);
    if (!disk.mounted()) GTEST_SKIP() << disk.problem();
    const std::string path = dir.File("disk/shot.png");
    std::string error;
    ASSERT_TRUE(engine::WriteWholeFile(path, "older picture", error)) << error;

    // 64 kB cannot fit on a 16 kB disk, so this write fails while the older picture is in place.
    EXPECT_FALSE(engine::WriteWholeFile(path, std::string(64 * 1024, 'p'), error));
    EXPECT_EQ(error, std::strerror(ENOSPC));
    EXPECT_EQ(ReadBytes(path), "older picture");
    // The search goes by the start of the name, so a leftover whose name begins with that of the
    // picture would be counted as a second match.
    EXPECT_EQ(testing_support::FilesStartingWith(dir.File("disk"), "shot.png").size(), 1u);
}

TEST(WholeFile, WritesANewFileWithTheUsualModeAndRefusesWhatCannotBeWritten) {
    TempDir dir;
    // The mode of a new file depends on the umask of the process, so it is fixed for the write and
    // put back afterwards: 0666 less 022 gives the 0644 expected below.
    const mode_t oldMask = ::umask(022);
    std::string error;
    const std::string path = dir.File("shot.png");
    EXPECT_TRUE(engine::WriteWholeFile(path, "picture", error)) << error;
    ::umask(oldMask);
    EXPECT_EQ(ReadBytes(path), "picture");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    EXPECT_EQ(testing_support::FilesStartingWith(dir.Path(), "shot.png").size(), 1u);

    // Three different reasons to fail: a device without room, a directory that does not exist, and
    // a directory where the file should go. Each has to come back as the system's own text for
    // that error.
    struct Case {
        std::string path;
        int err;
    } cases[] = {
        {"/dev/full", ENOSPC},
        {dir.File("no/such/dir/shot.png"), ENOENT},
        {dir.Path().string(), EISDIR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_FALSE(engine::WriteWholeFile(c.path, "picture", error));
        EXPECT_EQ(error, std::strerror(c.err));
    }
    // A device that takes the data counts as success, so /dev/full fails above for the refused
    // write and not for being a device.
    EXPECT_TRUE(engine::WriteWholeFile("/dev/null", "picture", error)) << error;
}

}  // namespace
