#pragma once
// Small props of the mini games that take part in no flow: a ball that hops on a bat
// (bat tipping) with a slider that tilts the bat, a bowling target the player drags,
// and two plain holders.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Slider;
class Camera;
}  // namespace engine

// On the tipping ball: every touch of the bat kicks it a little sideways.
class MiniGame_BatballTip : public engine::Component {
public:
    static constexpr float kWander = 0.02f;  // metres either way per touch
    engine::Ref<engine::GameObject> vfx;
    float minXPos = 0, maxXPos = 0;
    float xAddValue = 0.03f;
    void OnCollisionEnter(const engine::Collision& collision) override;
};

// The slider tilts the tipping bat (its value in degrees).
class MiniGameBatBallTiping : public engine::Component {
public:
    engine::Ref<engine::GameObject> bat;
    engine::Ref<engine::Slider> batSlider;
    MiniGameBatBallTiping();
    void ChnageBatRotation();
};

// A target point the player drags in the camera's view, held within +-1.3 on each axis.
class TouchInputBowlerManager : public engine::Component {
public:
    static constexpr float kReach = 1.3f;
    static constexpr float kDepth = -0.507f;
    engine::Ref<engine::GameObject> point;
    engine::Ref<engine::Camera> myCam;
    float startXPos = 0, startYPos = 0;
    bool isDragging = false;

    // A press on the prop's own collider, at screen pixels (y down).
    void OnPress(engine::Vec2 screenPixels);
    void OnRelease();
    void Update() override;
    void DragObject(engine::Vec2 screenPixels);

    static engine::Vec2 ToViewport(engine::Vec2 screenPixels, engine::Vec2 screenSize);
};

class AllMode : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> allMode;
};

class MiniGameBowling : public engine::Component {};
