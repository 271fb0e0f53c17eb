#pragma once
// Until the result screens have their own buttons, each offers to play the same mode
// again: the mode's display is set up afresh (a new five-overs target, a new
// single-wicket target) and the batting scene reloads with the same ball limit.
namespace engine {
class World;
}

void PlayAgain(engine::World& world);
