// The one reader of files the player names: a regular file (or a link to one) is read
// whole up to its limit; anything else is refused at once, by name, without being read.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "engine/core/InputFile.h"
#include "tests/engine/save/TempDir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

// Small enough for the cases to spell out a file exactly at the limit and one a byte over it.
constexpr size_t kLimit = 8;

// One file to read and what must come of it. The path comes from a function because the temporary
// folder exists only once the test runs, long after the cases are listed. PrintTo makes gtest show
// a case by its name.
struct FileCase {
    const char* name;
    std::function<std::string(const TempDir& dir)> make;  // the path to read
    std::string expected;                                 // the text, or the error after "PATH: "
    bool reads;
    friend void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }
};

class InputFile : public ::testing::TestWithParam<FileCase> {};

// Runs once for each case below. Refusals must come back at once: a reader that simply opened the
// path could wait forever on the FIFO or never reach the end of the device.
TEST_P(InputFile, ReadsOnlyARegularFileWithinItsLimit) {
    TempDir dir;
    const std::string path = GetParam().make(dir);
    // The starting text is a marker: after a refusal it must still be there, which shows that the
    // output is written only on success.
    std::string text = "untouched", error;
    EXPECT_EQ(engine::ReadInputFile(path, kLimit, text, error), GetParam().reads) << error;
    if (GetParam().reads) {
        EXPECT_EQ(text, GetParam().expected);
    } else {
        EXPECT_EQ(text, "untouched");
        // Compares only the beginning, so the rest of the message, such as the system's own
        // wording, is left free.
        EXPECT_TRUE(error.starts_with(path + ": " + GetParam().expected)) << error;
    }
}

// Puts the bytes into a file in the test's folder and returns its path, ready to be a case's
// result.
std::string Write(const TempDir& dir, const std::string& bytes) {
    testing_support::WriteBytes(dir.File("f"), bytes);
    return dir.File("f");
}

// The function at the end names each test after its case. Gtest needs these names to be unique and
// free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Files, InputFile,
    ::testing::Values(FileCase{"AtTheLimit", [](const TempDir& d) { return Write(d, "12345678"); }, "12345678", true},
                      FileCase{"Empty", [](const TempDir& d) { return Write(d, ""); }, "", true},
                      FileCase{"LinkToAFile",
                               [](const TempDir& d) {
                                   Write(d, "linked");
                                   // The link's own path is what gets read, so the check for a
                                   // regular file has to look at the target and not at the link.
                                   fs::create_symlink(d.File("f"), d.File("l"));
                                   return d.File("l");
                               },
                               "linked", true},
                      FileCase{"OneByteOver", [](const TempDir& d) { return Write(d, "123456789"); },
                               "is longer than 8 bytes", false},
                      FileCase{"Missing", [](const TempDir& d) { return d.File("none"); },
                               "cannot be opened (No such file", false},
                      FileCase{"Folder", [](const TempDir& d) { return d.Path().string(); },
                               "is a directory, not a regular file", false},
                      FileCase{"Fifo",
                               [](const TempDir& d) {
                                   ::mkfifo(d.File("p").c_str(), 0600);  // no writer: an ordinary open would wait
                                   return d.File("p");
                               },
                               "is a FIFO, not a regular file", false},
                      FileCase{"EndlessDevice", [](const TempDir&) { return std::string("/dev/zero"); },
                               "is a character device, not a regular file", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
