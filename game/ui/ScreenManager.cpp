/*
 * Shows and hides screens by their index in screenInfos, at once or after a delay. Every lookup
 * goes through Screen, so a bad index is logged and then ignored by the callers here, and every
 * change of visibility goes through SetShown, which traces it.
 */
#include "game/ui/ScreenManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"

engine::GameObject* ScreenManager::Screen(int id) const {
    // Navigations only ever name registered screens; a wrong index is reported, never a crash.
    if (id < 0 || id >= static_cast<int>(screenInfos.size())) {
        engine::log::Error("No screen at index " + std::to_string(id) + " of the screen registry");
        return nullptr;
    }
    return screenInfos[static_cast<size_t>(id)].screen.get();
}

void ScreenManager::SetShown(int id, bool shown) {
    engine::GameObject* screen = Screen(id);
    // Also covers a valid row whose object is empty; that case is neither logged nor traced.
    if (!screen) return;
    screen->SetActive(shown);
    engine::Trace::Event("screen", {{"id", id}, {"shown", shown}});
}

void ScreenManager::ShowPanel(int id) { SetShown(id, true); }
void ScreenManager::HidePanel(int id) { SetShown(id, false); }

engine::GameObject* ScreenManager::GetScreenStatus(int id) const { return Screen(id); }

// Delayed shows still waiting are not cancelled and can bring a screen up afterwards.
void ScreenManager::HideAllPanels() {
    for (int id = 0; id < static_cast<int>(screenInfos.size()); ++id) HidePanel(id);
}

void ScreenManager::ShowPanel(int id, float delay) {
    engine::Trace::Event("screen_scheduled", {{"id", id}, {"delay", delay}});
    StartSequence(ShowPanelWithDelay(id, delay));
}

engine::Sequence ScreenManager::ShowPanelWithDelay(int id, float delay) {
    co_await engine::WaitForSeconds(delay);
    // The index is only checked here, once the wait is over.
    ShowPanel(id);
}

void ScreenManager::CancelDelayedShows() { StopAllSequences(); }
