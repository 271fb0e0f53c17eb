/*
 * Restarts the move at each showing with freshly read marks, advances it per frame and puts the
 * rectangle back on hiding.
 */
#include "game/ui/transitions/TransitionMoveCUSTOM.h"

#include <exception>

#include "engine/core/Log.h"

void TransitionMoveCUSTOM::TakeMarks() {
    if (_from) from = engine::Vec2(_from->transform().position());
    if (_to) to = engine::Vec2(_to->transform().position());
}

void TransitionMoveCUSTOM::Awake() { TakeMarks(); }

void TransitionMoveCUSTOM::Start() {
    if (runOnStart) StartOwnTiming();
}

void TransitionMoveCUSTOM::OnEnable() {
    // Marks wired after the component was made count too.
    TakeMarks();
    start(true, -1);
}

void TransitionMoveCUSTOM::OnDisable() { Apply(from); }

void TransitionMoveCUSTOM::Update() { Step(FrameTime()); }

void TransitionMoveCUSTOM::Apply(const engine::Vec2& value) {
    if (engine::UiRect* rect = Rect()) rect->SetAnchoredPosition(value);
}

// Reached only by Once runs. Catching here lets the listeners be dropped, and Step go on to the
// oneTime removal, even when one of them throws.
void TransitionMoveCUSTOM::CompleteOnce() {
    try {
        completeAction.Invoke();
    } catch (const std::exception& e) {
        engine::log::Warning(std::string("A transition's end listener failed: ") + e.what());
    } catch (...) {
    }
    completeAction.RemoveAllListeners();
}
