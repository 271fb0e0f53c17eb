#pragma once
// The batsman's wicket: a trigger around the three stumps and two bails. A ball that
// reaches it breaks the wicket, which flies apart until WicketReset stands it up again.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Rigidbody;
}

class OutManager : public engine::Component {
public:
    // Pieces 0-2 are the stumps (off, middle, leg), 3-4 the bails; kinematic while standing.
    std::vector<engine::Ref<engine::Rigidbody>> allWills;
    // One entry per piece that is put back by WicketReset; its length is scene data.
    std::vector<engine::Vec3> allWillsStartPositions;

    OutManager();

    // The scene fills the pieces in after adding this component, so their start
    // positions are taken when the scene starts rather than at once.
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void WicketOut();
    void WicketReset();
    // The bowler's celebration, a moment after the wicket breaks.
    void Wait();

private:
    engine::Rigidbody* Piece(size_t i) const;
    void Break();
};
