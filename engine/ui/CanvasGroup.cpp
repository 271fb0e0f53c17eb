#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

namespace {

// Every control asks for its groups every frame, and there are few groups: look them up
// here rather than in the components of every object up the tree. A group joins when it
// wakes, which it has done by the time anything under it is active.
std::vector<const CanvasGroup*>& WokenGroups() {
    static std::vector<const CanvasGroup*> groups;
    return groups;
}

void Forget(const CanvasGroup* group) { std::erase(WokenGroups(), group); }

template <class F>
void ForEachGroup(const GameObject& object, F&& visit) {
    const auto& groups = WokenGroups();
    if (groups.empty()) return;
    for (const Transform* t = &object.transform(); t; t = t->parent())
        for (const CanvasGroup* g : groups)
            if (&g->gameObject() == &t->gameObject() && g->enabled()) visit(*g);
}

}  // namespace

CanvasGroup::~CanvasGroup() { Forget(this); }

void CanvasGroup::Awake() {
    auto& groups = WokenGroups();
    if (std::find(groups.begin(), groups.end(), this) == groups.end()) groups.push_back(this);
}

void CanvasGroup::OnDestroy() { Forget(this); }

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1;
    ForEachGroup(object, [&](const CanvasGroup& g) { alpha *= g.alpha; });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { allowed = allowed && g.interactable; });
    return allowed;
}

bool CanvasGroup::BlocksRaycasts(const GameObject& object) {
    bool blocks = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { blocks = blocks && g.blocksRaycasts; });
    return blocks;
}

}  // namespace engine
