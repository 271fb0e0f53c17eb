/*
 * Sets up a playable batting scene in a fixed order: trace and preferences first, then physics and
 * the ball template, then the objects and the references between them, and last one frame. Tests
 * step frames and then read what happened through Events, which re-parses the trace lines on each
 * call; CommentaryIds narrows that to ids. The trace is reached through static calls, so two
 * fixtures alive at once would share it.
 */
#pragma once
// A batting controller with its launch points, measuring zone and commentary, over
// the real ball template and physics; commentary on in English, the trace in memory.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Trace.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/CommentarySystem.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/gameplay/DirectionManager.h"
#include "game/gameplay/DistanceDetector.h"
#include "game/gameplay/GameManager.h"
#include "scenes/GameplayScene.h"
#include "tests/support/TestWorld.h"

namespace testing_support {

struct GameplayFixture : TestWorld {
    GameManager* game = nullptr;
    DirectionManager* direction = nullptr;
    DistanceDetector* detector = nullptr;
    CommentarySystem* commentary = nullptr;

    GameplayFixture() {
        engine::Trace::OpenMemory();
        // Written before a component exists, so code that reads preferences on creation or in the
        // first frame sees these values.
        prefs.SetInt(PrefKeys::CommentaryManager, 1);
        prefs.SetInt(PrefKeys::LanguageIndex, 0);
        prefs.SetInt(PrefKeys::TutorialManager, 5);
        world.Service<engine::PhysicsWorld>();
        scenes::RegisterBallTemplate();

        engine::GameObject& voice = Object("Commentary");
        commentary = &voice.AddComponent<CommentarySystem>();
        commentary->playSound = voice.AddComponent<engine::AudioSource>();
        CommentarySystem::FillFromIndex(*commentary);

        engine::GameObject& points = Object("Direction Manager");
        direction = &points.AddComponent<DirectionManager>();
        engine::GameObject& release = Object("Release", &points);
        release.transform().SetPosition({0, 2, 8});
        direction->ballBowlingPosition = release;
        engine::GameObject& bat = Object("Bat Point", &points);
        bat.transform().SetPosition({0, 0.8f, -8.6f});
        direction->ballInstantiatePosition1 = bat;

        engine::GameObject& zone = Object("Distance Detector");
        detector = &zone.AddComponent<DistanceDetector>();

        engine::GameObject& pitchPoint = Object("Pitch Point");
        pitchPoint.transform().SetPosition({0, 0, -10});

        game = &Object("Game Manager").AddComponent<GameManager>();
        game->_directionManager = direction;
        game->_distanceDetector = detector;
        game->bowlingPitchPoint = pitchPoint;
        // The references are assigned before this frame, so first-frame code finds them set.
        Frames(1);
    }
    // This body runs before the TestWorld base is destroyed, so the trace must be read while the
    // fixture is alive.
    ~GameplayFixture() { engine::Trace::Close(); }

    // Trace events of one kind, oldest first.
    std::vector<nlohmann::json> Events(const std::string& ev) const {
        std::vector<nlohmann::json> out;
        for (const auto& line : engine::Trace::Lines()) {
            auto j = nlohmann::json::parse(line);
            // A line without "ev" yields null here, which matches no string, so it is skipped.
            if (j["ev"] == ev) out.push_back(j);
        }
        return out;
    }
    std::vector<std::string> CommentaryIds() const {
        std::vector<std::string> out;
        for (const auto& e : Events("commentary")) out.push_back(e["id"]);
        return out;
    }
};

}  // namespace testing_support
