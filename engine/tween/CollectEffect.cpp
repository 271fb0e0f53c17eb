/*
 * Plays a burst of coin images that pop out, rest and fly to a target, using nothing but tweens.
 * Play builds a root object with one child per coin and queues three tweens for each; the
 * component has no update of its own. The end of each flight calls Arrive, which counts landings
 * and destroys the root after the last.
 */
#include "engine/tween/CollectEffect.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace engine {

CollectEffect& CollectEffect::Play(UiRect& parent, const Vec2& fromScreen, const Vec2& toScreen,
                                   const CollectEffectSettings& settings, std::function<void(int)> onArrive,
                                   std::function<void()> onComplete) {
    World& world = parent.world();
    GameObject& root = world.CreateObject("CollectEffect", &parent.transform());
    root.AddComponent<UiRect>().Stretch();
    CollectEffect& fx = root.AddComponent<CollectEffect>();
    fx.count_ = std::max(0, settings.count);
    fx.onArrive_ = std::move(onArrive);
    fx.onComplete_ = std::move(onComplete);
    // With no coins no flight would ever call Arrive, so completion is reported and the root
    // destroyed here.
    if (fx.count_ == 0) {
        if (fx.onComplete_) fx.onComplete_();
        world.Destroy(root);
        return fx;
    }

    TweenSystem& tweens = world.Service<TweenSystem>();
    const float pixels = root.GetComponent<UiRect>()->pixelScale();
    const Ref<CollectEffect> self(fx);
    for (int i = 0; i < fx.count_; ++i) {
        GameObject& coin = world.CreateObject("Coin" + std::to_string(i), &root.transform());
        UiRect& rect = coin.AddComponent<UiRect>();
        rect.SetSizeDelta(settings.size);
        Image& image = coin.AddComponent<Image>();
        image.sprite = settings.sprite;
        image.color = settings.color;
        image.raycastTarget = false;  // never in the way of the buttons underneath
        rect.SetWorldPosition(Vec3(fromScreen, 0));
        coin.transform().SetLocalScale(Vec3(0));

        const float angle = Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
        // The radius is in canvas units while the points are on screen, hence the pixel scale: 90
        // units at scale 2 and a factor of 0.5 put the coin 90 pixels away.
        const float distance = Random::Range(0.35f, 1.0f) * settings.scatterRadius * pixels;
        const Vec2 rest = fromScreen + distance * Vec2(std::cos(angle), std::sin(angle));
        const bool unscaled = settings.unscaledTime;

        tweens.Scale(coin, Vec3(1), settings.popDuration).SetEase(Ease::OutBack).SetUnscaled(unscaled);
        tweens.Move(coin, Vec3(rest, 0), settings.popDuration).SetEase(Ease::OutQuad).SetUnscaled(unscaled);
        // With the default settings coin 0 leaves after 0.45 s and coin 7 after 0.3 + 0.15 + 7 *
        // 0.07 = 0.94 s.
        const float leave = settings.popDuration + settings.holdDuration + settings.interval * static_cast<float>(i);
        const Ref<GameObject> coinRef(coin);
        // Queued at once, yet it starts from the coin's resting place, because a move reads its
        // start only after the delay.
        tweens.Move(coin, Vec3(toScreen, 0), settings.flyDuration)
            .SetDelay(leave)
            .SetEase(Ease::InCubic)
            .SetUnscaled(unscaled)
            .OnComplete([self, coinRef, i] {
                if (GameObject* c = coinRef.get()) c->world().Destroy(*c);
                if (CollectEffect* e = self.get()) e->Arrive(i);
            });
    }
    return fx;
}

void CollectEffect::Arrive(int index) {
    // Counted before the callback, so arrived() already includes this coin there.
    ++arrived_;
    if (onArrive_) onArrive_(index);
    if (arrived_ == count_) {
        if (onComplete_) onComplete_();
        world().Destroy(gameObject());
    }
}

}  // namespace engine
