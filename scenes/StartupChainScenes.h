#pragma once
// The scenes of the start-up chain after the advert start-up scene: the consent scene
// and the scene that builds the menu root (which loads the menu on from there).
namespace engine {
class World;
}

namespace scenes {

void BuildPrivacyPolicy(engine::World& world);
void BuildMenuLoading(engine::World& world);

}  // namespace scenes
