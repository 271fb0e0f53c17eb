/*
 * Registers the wheel opener under its name for callers that hold only a string, and puts each
 * wheel it creates under this object's own transform.
 */
#include "game/economy/MenuHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"

MenuHandler::MenuHandler() {
    Expose("OpenSpinWheel_Listner", [this] { OpenSpinWheel_Listner(); });
}

void MenuHandler::Awake() { instance = this; }

engine::GameObject* MenuHandler::OpenSpinWheel_Listner() {
    engine::GameObject* wheel = engine::Templates::Instantiate(world(), SpinWheelPrefab);
    if (!wheel) return nullptr;
    wheel->transform().SetParent(&transform(), false);
    return wheel;
}
