#pragma once
// A world stepped by hand with a fixed frame time, over an in-memory save store.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/save/MemoryPrefStore.h"
#include "engine/save/PlayerPrefs.h"

namespace testing_support {

inline constexpr float kFrame = 1.0f / 60.0f;

class TestWorld {
public:
    TestWorld() { engine::PlayerPrefs::Use(&prefs); }
    ~TestWorld() { engine::PlayerPrefs::Use(nullptr); }

    void Frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) world.Step(dt);
    }
    // Steps whole frames until `seconds` of real time have passed.
    void Seconds(double seconds, float dt = kFrame) { Frames(static_cast<int>(seconds / dt + 0.5), dt); }

    engine::GameObject& Object(std::string name = "Object", engine::GameObject* parent = nullptr) {
        return world.CreateObject(std::move(name), parent ? &parent->transform() : nullptr);
    }

    engine::MemoryPrefStore prefs;
    engine::World world;
};

// Records what the frame loop calls, into a shared journal: "name:Hook".
class Probe : public engine::Component {
public:
    Probe(std::vector<std::string>& journal, std::string label) : journal_(journal), label_(std::move(label)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        ++updates;
        if (logUpdates) Note("Update");
    }
    void FixedUpdate() override { ++fixedUpdates; }
    void LateUpdate() override { ++lateUpdates; }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    using engine::Component::Expose;

    int updates = 0;
    int fixedUpdates = 0;
    int lateUpdates = 0;
    bool logUpdates = false;

private:
    void Note(const char* hook) { journal_.push_back(label_ + ":" + hook); }
    std::vector<std::string>& journal_;
    std::string label_;
};

}  // namespace testing_support
