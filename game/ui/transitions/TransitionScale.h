#pragma once
// Scales an interface rectangle from `from` to `to` each time its object is shown, on
// the physics step (on real time per frame when `unscaledTime` is set); hidden, it is
// back at `from`.
#include "game/ui/transitions/BaseTween.h"

class TransitionScale : public BaseTween<engine::Vec3> {
public:
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void Update() override;

protected:
    void Apply(const engine::Vec3& value) override;
    bool Stills() const override { return true; }
};
