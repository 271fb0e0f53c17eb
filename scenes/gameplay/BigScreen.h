#pragma once
// The stadium's big screen: the score, the last ball, and the replay of a boundary while
// the celebration runs. Its picture is repainted only when its words change (and painted
// only when a renderer draws it, never headless).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/ProceduralTexture.h"

namespace scenes::gameplay {

struct ScoreboardView {
    int runs = 0;
    int balls = 0;          // bowled so far
    int totalBalls = 0;     // in the innings; 0 none counted
    int target = 0;         // 0 none
    int lastBallRuns = -1;  // -1 before the first ball
    bool replay = false;
};
// What the screen says for `view`, the first line big.
std::vector<std::string> ScoreboardLines(const ScoreboardView& view);

class BigScreen : public engine::Component {
public:
    std::shared_ptr<engine::TextureSource> picture;

    void Update() override;

    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
    int seenBalls_ = -1;
    int runsAtLastBall_ = 0;
    int lastBallRuns_ = -1;
};

}  // namespace scenes::gameplay
