#pragma once
// Draws one built-in mesh with its object's world transform and a flat colour.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/ProceduralTexture.h"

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
    // Disc only: a hole in the middle, its diameter a fraction of the disc's (0..1), for
    // rings that lie side by side instead of on top of each other.
    float hole = 0;
    // Opaque parts draw in rising order, nearest first within one order. Large backdrops
    // that everything else stands in front of (the ground) go after the rest (1) so the
    // pixels hidden behind what stands on them are never shaded.
    int renderOrder = 0;
    // Drawn only when the quality preset's detail reaches this (0 always, 1 from medium, 2 on high).
    int detail = 0;
    // A picture over the mesh, times the colour, projected from above (the mesh's x-z) and
    // opaque: the picture's alpha is where it wears, shown as much as `wear` (0..1) says,
    // darker and rougher. Null draws the flat colour.
    std::shared_ptr<const TextureSource> texture;
    float wear = 0;
    // The picture's size on the ground in metres, laid down in world x-z so that parts side
    // by side share one picture; 0 stretches it once over the mesh's own unit size.
    float textureMetres = 0;
    // Without a picture but with textureMetres, the mesh is striped across world x instead
    // (mown grass): bands half as wide, every other one darkened to this (0..1; 1 plain).
    float stripeShade = 1;
    // Wrapped round the mesh's y axis this many times instead (a Band), top to bottom down
    // the picture, negative the other way round; 0 projects from above.
    float textureAround = 0;
};

}  // namespace engine
