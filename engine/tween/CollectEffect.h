#pragma once
// The reward flourish: coins pop out around one screen point with a little
// scatter, then fly one after another to another screen point (the coin counter)
// and vanish. Everything lives under one object, destroyed when the last coin lands.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Theme.h"

namespace engine {

class UiRect;

struct CollectEffectSettings {
    int count = 8;
    Sprite sprite = Sprite::Circle("coin");
    Color color = theme::kGold;
    Vec2 size{48, 48};           // canvas units
    float scatterRadius = 90;    // canvas units around the start point
    float popDuration = 0.3f;    // seconds to pop out
    float holdDuration = 0.15f;  // seconds all coins rest before the first leaves
    float interval = 0.07f;      // seconds between departures
    float flyDuration = 0.55f;   // seconds of each flight
    bool unscaledTime = true;    // keeps playing while the game is paused
};

class CollectEffect : public Component {
public:
    // Starts the effect under `parent` (any rectangle of a canvas). onArrive gets the
    // coin's index (0..count-1) as it lands; onComplete runs once after the last.
    static CollectEffect& Play(UiRect& parent, const Vec2& fromScreen, const Vec2& toScreen,
                               const CollectEffectSettings& settings = {},
                               std::function<void(int)> onArrive = {}, std::function<void()> onComplete = {});

    int count() const { return count_; }
    int arrived() const { return arrived_; }
    bool finished() const { return count_ > 0 && arrived_ >= count_; }

private:
    void Arrive(int index);

    int count_ = 0;
    int arrived_ = 0;
    std::function<void(int)> onArrive_;
    std::function<void()> onComplete_;
};

}  // namespace engine
