#pragma once
// The registry of every screen of the persistent interface, addressed by its position
// in `screenInfos` (main menu 0, pause 4, loading 6, in-match 13, ...). Positions are
// the contract between everything that navigates; `screenID` is informative only.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/ScreenIds.h"

struct ScreenInfo {
    int screenID = 0;
    engine::Ref<engine::GameObject> screen;
};

class ScreenManager : public engine::Component {
public:
    static constexpr int kScreenCount = ScreenId::kCount;

    std::vector<ScreenInfo> screenInfos;

    void ShowPanel(int id);
    void HidePanel(int id);
    // The screen's object (callers fetch the component they need from it); null for a bad index.
    engine::GameObject* GetScreenStatus(int id) const;
    void HideAllPanels();
    // Shows screen `id` once `delay` seconds of game time have passed (a wait the pause freezes).
    void ShowPanel(int id, float delay);
    engine::Sequence ShowPanelWithDelay(int id, float delay);
    // Drops every delayed show still waiting (leaving a match: its result never follows).
    void CancelDelayedShows();

private:
    engine::GameObject* Screen(int id) const;
    void SetShown(int id, bool shown);
};
