/*
 * Keeps the list of fielders and puts them back through three separate calls: one activates them,
 * one restores their places, one returns their models to idle. Awake publishes the shared instance
 * through which a gathering fielder resets the whole side's animation. Empty entries in the list
 * are skipped.
 */
#include "game/gameplay/FieldngManager.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/core/TutorialSteps.h"
#include "game/gameplay/FielderColliderManager.h"

namespace {
// The model linked on the chase component comes first, and if it has no Animator the result is
// null; the children are searched only when there is no such link.
engine::Animator* ModelOf(engine::GameObject& fielder) {
    if (auto* chase = fielder.GetComponent<FielderColliderManager>(); chase && chase->fielder)
        return chase->fielder->GetComponent<engine::Animator>();
    return fielder.GetComponentInChildren<engine::Animator>(true);
}
}  // namespace

FieldngManager::FieldngManager() {
    Expose("EnableFielders", &FieldngManager::EnableFielders);
    Expose("ResetFielders", &FieldngManager::ResetFielders);
    Expose("ResetFieldersAnimation", &FieldngManager::ResetFieldersAnimation);
}

void FieldngManager::Awake() { instance = this; }

void FieldngManager::OnEnable() { EnableFielders(); }

void FieldngManager::OnDestroy() {
    // Clears the reference only if it is still his own, so a newer manager that has taken it over
    // in Awake keeps it.
    if (instance.get() == this) instance.reset();
}

void FieldngManager::EnableFielders() {
    if (Constants::GetPref(PrefKeys::TutorialManager) == TutorialStep::kCompleted) return;
    for (size_t i = 0; i < allFielders.size(); ++i) {
        const int index = static_cast<int>(i);
        if (std::ranges::find(kKeptAsSceneLeftThem, index) != std::end(kKeptAsSceneLeftThem)) continue;
        if (engine::GameObject* fielder = allFielders[i].get()) fielder->SetActive(true);
    }
}

void FieldngManager::ResetFielders() {
    // The shortest list sets the count: with 11 fielders but 9 positions, only the first 9 are
    // moved and no index runs past an end.
    const size_t n =
        std::min({allFielders.size(), allfieldersSpawningPosition.size(), allfieldersSpawningRotation.size()});
    for (size_t i = 0; i < n; ++i) {
        engine::GameObject* fielder = allFielders[i].get();
        if (!fielder) continue;
        fielder->transform().SetPosition(allfieldersSpawningPosition[i]);
        fielder->transform().SetEulerAngles(allfieldersSpawningRotation[i]);
    }
}

void FieldngManager::ResetFieldersAnimation() {
    for (const auto& ref : allFielders) {
        engine::GameObject* fielder = ref.get();
        if (!fielder) continue;
        if (engine::Animator* model = ModelOf(*fielder)) {
            // Pending triggers are cleared first, so an old "Run" or "Pick" does not compete with
            // "Idle".
            model->ResetTrigger("Pick");
            model->ResetTrigger("Run");
            model->SetTrigger("Idle");
        }
    }
}
