#include "game/modes/PlayAgain.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/gameplay/Constants.h"
#include "game/gameplay/PrefKeys.h"
#include "game/modes/HudManager.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"

namespace {
constexpr const char* kBattingScene = "Gameplay";
constexpr int kSingleWicketTargetMin = 6, kSingleWicketTargetMax = 19;
}  // namespace

void PlayAgain(engine::World& world) {
    engine::Time::SetTimeScale(1);
    MenuManager* menu = MenuManager::instance.get();
    HudManager* hud = menu ? menu->_hudManager.get() : nullptr;
    const std::string& mode = Constants::selectedMode;
    if (hud) {
        if (mode == "Chellenges") {
            hud->HudUIChellenges();
        } else if (mode == "FiveOversMatch") {
            hud->HudUIFiveOvers();  // draws a new target
        } else if (mode == "SingleWicket") {
            hud->HudUISingleWicket();
            Constants::totalTarget = engine::Random::Range(kSingleWicketTargetMin, kSingleWicketTargetMax + 1);
            hud->SetTargetRunsSingleWicket(Constants::totalTarget);
        } else {
            Constants::highScoreIndicationOnce = true;
            hud->HudUIBeatYourBest();
        }
    }
    Constants::sceneName = kBattingScene;
    // The new batting scene hides every screen as it starts.
    world.scenes().LoadScene(kBattingScene);
}
