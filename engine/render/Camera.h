#pragma once
// A camera on a scene object; it looks along its object's forward (+z). Of the
// active, enabled cameras the one with the highest depth draws the scene.
#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace engine {

// A half-line in world metres; `direction` is a unit vector.
struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
};

class Camera : public Component {
public:
    enum class Background {
        Sky,         // the scene's Environment sky gradient
        SolidColor,  // backgroundColor
    };

    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.1f;
    float farClipPlane = 1000;
    int depth = 0;
    Background background = Background::Sky;
    Color backgroundColor = Color::Hex(0x30404f);

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix(float aspect) const;
    // Screen pixels (y down from the top-left) of a world point; z is the distance in
    // front of the camera in metres (negative when behind it).
    Vec3 WorldToScreenPoint(const Vec3& worldPoint, float screenWidth, float screenHeight) const;
    // The ray from the camera through screen pixels (y down from the top-left, as
    // WorldToScreenPoint gives them): what a tap at that pixel points at.
    Ray ScreenPointToRay(const Vec2& screenPixels, float screenWidth, float screenHeight) const;

    // The camera that draws `world` now, or null when none is active and enabled.
    static Camera* Active(const World& world);
};

}  // namespace engine
