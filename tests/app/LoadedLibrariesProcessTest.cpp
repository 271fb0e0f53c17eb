// What a run loads: a headless run never plays a sound nor draws Hindi text, so the sound
// and font libraries (and the dozens they pull in) stay out of its process.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/engine/save/TempDir.h"
#include "tests/support/ProcessRun.h"

namespace {

TEST(LoadedLibrariesProcess, AHeadlessInningsLoadsNoSoundOrFontLibrary) {
    testing_support::TempDir dir;
    // The dynamic loader names every file it opens on its own channel.
    const std::string loaderLog = dir.File("loader");
    const testing_support::ProcessResult r =
        testing_support::RunCricket(dir.Path().string(), "--headless --bot 0.7 --seed 1 --balls 6 --fast",
                                    "LD_DEBUG=files LD_DEBUG_OUTPUT=" + loaderLog);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::string opened;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        if (entry.path().filename().string().rfind("loader", 0) == 0)
            opened += testing_support::ReadText(entry.path().string());
    ASSERT_NE(opened.find("libSDL2-2.0.so"), std::string::npos) << "the loader's log was not written";
    for (const char* library : {"libSDL2_mixer", "libSDL2_ttf", "libfluidsynth", "libfreetype", "libharfbuzz"})
        EXPECT_EQ(opened.find(library), std::string::npos) << library << " was loaded";
}

}  // namespace
