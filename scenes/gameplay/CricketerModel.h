#pragma once
// The game's cricketer: the skinned model and its bat (assets/models/), the marks of its
// clips (cricketer.json), and figures of it dressed for each part in the match. When the
// model cannot be read the scenes keep their figures of simple parts.
#include <memory>

#include "engine/render/Color.h"
#include "game/gameplay/FigureMarks.h"

namespace engine {
class GameObject;
class SkinnedMeshRenderer;
class World;
}  // namespace engine
class FigurePose;

namespace scenes::gameplay {

enum class CricketerRole { Batsman, Bowler, Fielder, Keeper, Umpire };

struct CricketerLook {
    engine::Color shirt, trousers, cap;
    float height = 1.0f;  // times the model's own
    float width = 1.0f;
};

struct CricketerFigure {
    engine::GameObject* object = nullptr;  // the figure, a child of the player's root
    engine::SkinnedMeshRenderer* body = nullptr;
    FigurePose* pose = nullptr;
    int bat = -1;  // the bat among the body's attachments (the batsman's)
};

// Whether the model and its marks load (once a process).
bool CricketerAvailable();
std::shared_ptr<const FigureMarks> CricketerMarks();

// A figure of the cricketer under `parent` (its feet at the parent's origin, facing its
// forward), dressed for `role`; none when the model is not available.
CricketerFigure AddCricketer(engine::World& world, engine::GameObject& parent, CricketerRole role,
                             const CricketerLook& look);

// One of the builds the fielding side is made of, by number (wraps round).
CricketerLook FielderBuild(int n, engine::Color shirt, engine::Color trousers, engine::Color cap);

}  // namespace scenes::gameplay
