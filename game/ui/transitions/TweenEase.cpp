/*
 * Passes an ease to the shared TweenSystem only when the library has a match.
 */
#include "game/ui/transitions/TweenEase.h"

#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "game/ui/transitions/Easing.h"

void SetDefaultEase(engine::World& world, EaseType type) {
    if (auto ease = Easing::LibraryEase(type)) world.Service<engine::TweenSystem>().defaultEase = *ease;
}
