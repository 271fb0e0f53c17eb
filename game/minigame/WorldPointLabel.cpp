/*
 * Projects the target's position plus the offset through the active camera and moves the label's
 * rectangle to the resulting screen point.
 */
#include "game/minigame/WorldPointLabel.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

void WorldPointLabel::LateUpdate() {
    // Copied ahead of the early return, so the text stays current even with no target or camera.
    if (mirror && text) text->text = mirror->text;
    auto* rect = gameObject().GetComponent<engine::UiRect>();
    engine::Camera* camera = engine::Camera::Active(world());
    if (!rect || !target || !camera) return;
    const engine::Vec2 screen = engine::Screen::size();
    const engine::Vec3 p = camera->WorldToScreenPoint(target->transform().position() + offset, screen.x, screen.y);
    // Interface points count from the bottom-left; the camera's from the top-left.
    rect->SetWorldPosition(p.z > 0 ? engine::Vec3(p.x, screen.y - p.y, 0) : engine::Vec3(-10000, -10000, 0));
}
