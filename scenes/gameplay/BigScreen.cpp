/*
 * Turns the running match counters into the words on the stadium screen. Each Update works out
 * what the last ball scored from how the total has grown since the ball count last changed, has
 * ScoreboardLines word the result, and asks for a new picture.
 */
#include "scenes/gameplay/BigScreen.h"

#include "game/core/Constants.h"
#include "scenes/gameplay/GroundPictures.h"

namespace scenes::gameplay {

std::vector<std::string> ScoreboardLines(const ScoreboardView& v) {
    std::vector<std::string> lines;
    std::string last;
    if (v.lastBallRuns == 0)
        last = "DOT BALL";
    else if (v.lastBallRuns == 4)
        last = "FOUR!";
    else if (v.lastBallRuns == 6)
        last = "SIX!";
    else if (v.lastBallRuns > 0)
        last = std::to_string(v.lastBallRuns) + (v.lastBallRuns == 1 ? " RUN" : " RUNS");
    if (v.replay) {
        lines = {"REPLAY", last.empty() ? "WHAT A SHOT" : last};
        return lines;
    }
    lines.push_back("SCORE " + std::to_string(v.runs));
    std::string balls = "BALLS " + std::to_string(v.balls);
    if (v.totalBalls > 0) balls += "/" + std::to_string(v.totalBalls);
    lines.push_back(balls);
    if (v.target > 0) lines.push_back("TARGET " + std::to_string(v.target));
    lines.push_back(last.empty() ? "PLAY!" : "LAST BALL " + last);
    return lines;
}

void BigScreen::Update() {
    if (Constants::ballNumber != seenBalls_) {
        // The first Update only records a baseline, as seenBalls_ is still -1. After that, a total
        // of 24 that was 20 at the ball before gives 4, shown as FOUR!
        if (seenBalls_ >= 0 && Constants::ballNumber > seenBalls_)
            lastBallRuns_ = Constants::totalRuns - runsAtLastBall_;
        if (Constants::ballNumber < seenBalls_) lastBallRuns_ = -1;  // a new innings
        seenBalls_ = Constants::ballNumber;
        runsAtLastBall_ = Constants::totalRuns;
    }
    ScoreboardView view;
    view.runs = Constants::totalRuns;
    view.balls = Constants::ballNumber;
    view.target = Constants::totalTarget;
    view.lastBallRuns = lastBallRuns_;
    view.replay = Constants::isCutScenePlaying;
    std::vector<std::string> lines = ScoreboardLines(view);
    if (lines == lines_) return;
    lines_ = std::move(lines);
    // The painter gets its own copy of the lines, since it may run later, after lines_ has
    // changed.
    if (picture) picture->Repaint([lines = lines_] { return PaintBigScreen(lines); });
}

}  // namespace scenes::gameplay
