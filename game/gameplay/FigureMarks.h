#pragma once
// What the game needs to know about a cricketer's clips beyond their keys: the moments
// the bat meets the ball, the ball leaves the hand or the hands take it, the spans a foot
// stays planted, and where the bat's face is. Read with the model (scene data).
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

struct FootPlant {
    bool left = true;
    float from = 0, to = 0;  // clip seconds
};

struct ClipMarks {
    float seconds = 0;
    bool loop = false;
    float contact = -1;  // the bat meets the ball (shots)
    float release = -1;  // the ball leaves the hand (deliveries)
    float gather = -1;   // the hands take the ball (pick-ups, the keeper)
    float catchAt = -1;  // the hands close on a ball in the air
    float throwAt = -1;  // the ball leaves the hand in a throw
    std::vector<FootPlant> plants;
};

struct FigureMarks {
    std::map<std::string, ClipMarks, std::less<>> clips;
    engine::Vec3 batFaceCentre{0, -0.62f, 0.03f};  // in the bat's own frame
    engine::Vec3 batFaceNormal{0, 0, 1};

    // The marks of `clip`; an empty set (every moment -1) for a clip with none.
    const ClipMarks& Of(std::string_view clip) const {
        static const ClipMarks kNone;
        const auto it = clips.find(clip);
        return it == clips.end() ? kNone : it->second;
    }
};
