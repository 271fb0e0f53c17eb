#pragma once
// A small character for animation tests: "Bowler" > "Body" > "RightArm", with a
// component that counts the animation events it receives.
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "tests/support/TestWorld.h"

namespace anim_testing {

class EventCounter : public engine::Component {
public:
    EventCounter() {
        for (const char* name : {"Release", "Strike", "Footstep"})
            Expose(name, [this, name] {
                ++count[name];
                if (onEvent) onEvent(name);
            });
    }
    std::map<std::string, int> count;
    std::function<void(const std::string&)> onEvent;
};

struct Rig : testing_support::TestWorld {
    engine::GameObject& root = Object("Bowler");
    engine::GameObject& body = Object("Body", &root);
    engine::GameObject& arm = Object("RightArm", &body);
    EventCounter& events = root.AddComponent<EventCounter>();
};

}  // namespace anim_testing
