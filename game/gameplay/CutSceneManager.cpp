/*
 * Shows one scene of the list at a time: PlayCutscene hides the batting controls and the whole
 * list, then activates the chosen entry and emits its word as a result banner.
 */
#include "game/gameplay/CutSceneManager.h"

#include <string>

#include "engine/core/Log.h"
#include "game/gameplay/MatchEvents.h"
#include "game/ui/MenuManager.h"

CutSceneManager::CutSceneManager() { Expose("CloseAllCutScene", &CutSceneManager::CloseAllCutScene); }

void CutSceneManager::PlayCutscene(int index) {
    MenuManager::SetBattingControls(false);
    // Runs before the index check, so a bad index, such as 4 in a list of four, still clears the
    // scene on show before the error is logged.
    CloseAllCutScene();
    if (index < 0 || index >= static_cast<int>(cutsceneInfo.size())) {
        engine::log::Error("No cut scene " + std::to_string(index));
        return;
    }
    const CutsceneInfo& info = cutsceneInfo[static_cast<size_t>(index)];
    if (engine::GameObject* scene = info.cutsceneObj.get()) scene->SetActive(true);
    // The scene's word shows in its turn among the match's messages, not over them.
    if (info.id && !info.id->text.empty()) MatchEvents::resultBanner.Emit(info.id->text);
}

void CutSceneManager::CloseAllCutScene() {
    for (const CutsceneInfo& info : cutsceneInfo)
        if (engine::GameObject* scene = info.cutsceneObj.get()) scene->SetActive(false);
}
