// `cmake --install` makes a desktop game: the program, its assets under share/, a menu
// entry and an icon; the installed program plays with the source tree out of reach.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/engine/save/TempDir.h"
#include "tests/support/ProcessRun.h"

namespace {

using testing_support::ReadText;
using testing_support::RunShell;

// Without the source tree's assets (CRICKET_NO_SOURCE_ASSETS=1), run from `folder`.
testing_support::ProcessResult Headless(const std::string& program, const std::filesystem::path& folder) {
    return RunShell("cd '" + folder.string() + "' && CRICKET_NO_SOURCE_ASSETS=1 SDL_AUDIODRIVER=dummy XDG_DATA_HOME='" +
                    folder.string() + "' '" + program + "' --headless --frames 60 2>&1");
}

TEST(InstallProcess, TheInstalledGameFindsItsAssetsUnderItsPrefix) {
    testing_support::TempDir dir;
    const std::filesystem::path prefix = dir.Path() / "prefix";
    const auto install = RunShell(std::string("'") + CRICKET_CMAKE + "' --install '" + CRICKET_BUILD_DIR +
                                  "' --prefix '" + prefix.string() + "' 2>&1");
    ASSERT_EQ(install.exitCode, 0) << install.output;

    const std::filesystem::path program = prefix / "bin" / "cricket";
    EXPECT_TRUE(std::filesystem::is_regular_file(prefix / "share/cricket/commentary/index.json"));
    EXPECT_TRUE(std::filesystem::is_regular_file(prefix / "share/cricket/sounds/hit_ball.ogg"));
    const std::string entry = ReadText((prefix / "share/applications/cricket.desktop").string());
    EXPECT_NE(entry.find("Exec=cricket"), std::string::npos) << entry;
    EXPECT_NE(entry.find("Icon=cricket"), std::string::npos) << entry;
    const std::string icon = ReadText((prefix / "share/icons/hicolor/256x256/apps/cricket.png").string());
    EXPECT_EQ(icon.substr(0, 4), "\x89PNG");

    const std::filesystem::path elsewhere = dir.Path() / "elsewhere";
    std::filesystem::create_directories(elsewhere);
    const auto installed = Headless(program.string(), elsewhere);
    EXPECT_EQ(installed.exitCode, 0) << installed.output;
    EXPECT_EQ(installed.output.find("not found"), std::string::npos) << installed.output;
    EXPECT_NE(installed.output.find("Stopped after 60 frames"), std::string::npos) << installed.output;
    // The same switch leaves the program in the build tree with no assets at all: the
    // installed one found its own.
    EXPECT_NE(Headless(CRICKET_BINARY, elsewhere).output.find("not found"), std::string::npos);

    std::string versionCommand = program.string();
    versionCommand += " --version";
    const auto version = RunShell(versionCommand);
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.output, std::string("cricket ") + CRICKET_VERSION + "\n");
}

}  // namespace
