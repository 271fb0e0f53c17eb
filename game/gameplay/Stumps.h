#pragma once
// A set of stumps that is knocked over in one go, straight along this object's forward.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class Stumps : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> wickets;  // five objects with rigid bodies
    int ranVal = 0;                                        // the break force, drawn each activation

    Stumps();

    void OnEnable() override;
    void WicketsBreak();
};
