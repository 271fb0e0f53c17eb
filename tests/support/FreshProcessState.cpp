// Every test case starts from the game state of a new process, as it does when ctest runs
// it alone, so cases run one after another in one process (in any order) see no state
// left by an earlier one: tests that use no world read the shared fields too. The audio
// device a test could not open is tried again by the next.
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "game/GameState.h"

namespace {

class FreshProcessState : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        GameState::ResetAll();
        engine::AudioSystem::ResetProcessState();
    }
};

const bool kInstalled = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshProcessState);
    return true;
}();

}  // namespace
