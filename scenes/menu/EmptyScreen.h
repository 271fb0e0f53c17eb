#pragma once
// A screen whose contents arrive with its own feature: it says which screen it is, on
// a full-screen backdrop or as a card over a scrim, and never traps the player.
namespace engine {
class GameObject;
}

namespace scenes::menu {

enum class WayOut {
    None,   // the screen leads on by itself (the main menu, the loading screen)
    Close,  // hides the screen, and a match frozen behind it carries on
};

void BuildEmptyScreen(engine::GameObject& screen, int id, const char* title, bool popup, WayOut wayOut);

}  // namespace scenes::menu
