#pragma once
// The persistent advert root: the advert controller, the in-app review, the bridge from
// the controller's hooks to the game, the game-sound switch; and the templates of the
// no-advert popup and the rating dialog.
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace scenes {

engine::GameObject& BuildAdvertRoot(engine::World& world);
// The two templates the bridge puts up ("NoVideoDialog", "NativeAndroidRateDialogMenu").
void RegisterAdvertTemplates();

}  // namespace scenes
