#pragma once
// Keeps an interface rectangle over a point of the 3D scene (a label over the target's
// flag, over the flag where the ball stopped), as the drawing camera sees it; off
// screen while the point is behind the camera.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

class WorldPointLabel : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;
    engine::Vec3 offset{0, 2.5f, 0};   // metres above the target's origin
    engine::Ref<engine::Text> mirror;  // when set, the label's own text copies this one's
    engine::Ref<engine::Text> text;
    void LateUpdate() override;
};
