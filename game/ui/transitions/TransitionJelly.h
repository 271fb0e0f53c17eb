#pragma once
// Scales an interface rectangle from `from` to `to`, every frame, from its first frame on.
#include "game/ui/transitions/BaseTween.h"

class TransitionJelly : public BaseTween<engine::Vec3> {
public:
    void Start() override;
    void Update() override;

protected:
    void Apply(const engine::Vec3& value) override;
    bool Stills() const override { return true; }
};
