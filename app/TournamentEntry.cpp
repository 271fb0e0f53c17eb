/*
 * Opens the tournament screen straight from start-up. LaunchTournament creates an object carrying
 * one component and loads scene 0; the component then checks in each LateUpdate until no load is
 * pending and the menu and its screen manager exist. It acts once, and entered_ turns later calls
 * into no-ops.
 */
#include "app/TournamentEntry.h"

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/core/ScreenIds.h"
#include "game/tournament/TournamentMatch.h"
#include "game/tournament/TournamentStore.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"

namespace app {
namespace {

constexpr int kQuickStartOvers = 5;

class TournamentQuickStart : public engine::Component {
public:
    void LateUpdate() override {
        if (entered_ || world().scenes().loadPending()) return;
        MenuManager* menu = MenuManager::instance.get();
        if (!menu || !menu->_screenManager) return;
        entered_ = true;
        // As a mode's quick start: the menu scene it would have passed through is never built.
        menu->CancelInvoke("LoadScene");
        menu->_screenManager->HidePanel(ScreenId::kStartup);
        const std::optional<tournament::Progress> stored = TournamentStore::Load();
        if (!stored || stored->StatusNow() != tournament::Status::Playing)
            TournamentStore::Start(tournament::Tier::Club, kQuickStartOvers,
                                   static_cast<uint32_t>(engine::Random::Range(1, 1 << 30)));
        // Comes after the check above, so a tournament in play has been loaded or started before
        // the match is prepared and its panel shown.
        TournamentMatch::Prepare();
        menu->_screenManager->ShowPanel(ScreenId::kTournament);
    }

private:
    bool entered_ = false;
};

}  // namespace

void LaunchTournament(engine::World& world) {
    engine::GameObject& object = world.CreateObject("Tournament Quick Start");
    // The object has to outlive the scene load below, or its component would be gone before the
    // menu appears.
    world.DontDestroyOnLoad(object);
    object.AddComponent<TournamentQuickStart>();
    world.scenes().LoadScene(0);
}

}  // namespace app
