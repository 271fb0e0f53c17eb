#pragma once
// Moves an interface rectangle's anchored position from `from` to `to` (taken from the
// x and y of the objects `_from` and `_to`, when set) each time its object is shown;
// hidden, it is back at `from`. Listeners that fail at the end are ignored.
#include "engine/core/GameObject.h"
#include "game/ui/transitions/BaseTween.h"

class TransitionMoveCUSTOM : public BaseTween<engine::Vec2> {
public:
    engine::Ref<engine::GameObject> _from;
    engine::Ref<engine::GameObject> _to;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

protected:
    void Apply(const engine::Vec2& value) override;
    void CompleteOnce() override;

private:
    void TakeMarks();
};
