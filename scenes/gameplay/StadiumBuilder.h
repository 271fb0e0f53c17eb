#pragma once
// The stadium round the field: tiered stands with an upper deck and roofs, a crowd in them,
// the pavilion, the floodlight towers, the boards and the rope's cushion, and the big screen.
// Repeated parts (steps, walls, windows, lamps, spectators) are instanced, a batch each.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/InstancedMesh.h"
#include "engine/render/MeshRenderer.h"

namespace scenes::gameplay {

struct StadiumObjects {
    engine::GameObject* root = nullptr;
    engine::InstancedMesh* crowd = nullptr;
    engine::MeshRenderer* bigScreen = nullptr;  // its picture says welcome until a match writes on it
};

// Where the stands' spectators sit (before any are seated): one seat a spectator might take.
struct Seat {
    engine::Vec3 position;  // the seat's front edge, on the row's step
    float angle;            // radians round the ground; the seat faces the middle
};
std::vector<Seat> StandSeats();

// The spectators for `seats`, a varied few in each row: their looks, poses and where they
// sit are drawn from `seed`, never from the match's random sequence. Fewer are drawn at the
// low preset (detail 0), the most at high.
std::vector<engine::MeshInstance> SeatCrowd(const std::vector<Seat>& seats, unsigned seed);

// One stadium a palette (`count`, one per sky); the first is active.
std::vector<StadiumObjects> BuildStadiumSet(engine::World& world, int count);

}  // namespace scenes::gameplay
