// Every test case starts from the game state of a new process, as it does when ctest runs
// it alone, so cases run one after another in one process (in any order) see no state
// left by an earlier one: tests that use no world read the shared fields too. The engine's
// own process-wide parts go back too: the audio device a test could not open is tried
// again, no key is still held from the last test, the screen has its default size and the
// device its measured facts and default settings (the graphics quality among them).
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/device/DeviceInfo.h"
#include "engine/platform/Input.h"
#include "engine/ui/Screen.h"
#include "game/GameState.h"
#include "game/GameWiring.h"

namespace {

class FreshProcessState : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        GameState::ResetAll();
        engine::AudioSystem::ResetProcessState();
        engine::Input::Reset();
        engine::Screen::Reset();
        engine::DeviceInfo::Reset();
    }
};

const bool kInstalled = [] {
    // The game's pieces answer each other's events in tests as in the game.
    GameWiring::Connect();
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshProcessState);
    return true;
}();

}  // namespace
