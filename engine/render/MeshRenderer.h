#pragma once
// Draws one built-in mesh with its object's world transform and a flat colour.
#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/PrimitiveMesh.h"

namespace engine {

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(PrimitiveType meshType, Color meshColor = {}) : mesh(meshType), color(meshColor) {}

    PrimitiveType mesh = PrimitiveType::Box;
    Color color;
    bool visible = true;
    // Lit by the sun and sky; off for markings and overlays that keep their exact colour.
    bool lit = true;
    // A soft dark blob on the ground (y = 0) under the object, for small things in the
    // air like the ball; it fades as the object rises.
    bool groundShadow = false;
};

}  // namespace engine
