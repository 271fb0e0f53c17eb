#include "game/modes/ModeScoreboard.h"

#include "game/core/Constants.h"
#include "game/modes/CricketScore.h"

namespace {

// Scene references may be left unset in a cut-down canvas; writing to one is then a no-op.
void Show(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->text = text;
}

void Show(const engine::Ref<engine::Text>& label, int number) { Show(label, std::to_string(number)); }

}  // namespace

void ModeScoreboard::Side::Show(const engine::Sprite* sprite, const std::string* text) const {
    if (avatar && sprite) avatar->sprite = *sprite;
    if (text) ::Show(name, *text);
}

void ModeScoreboard::SetBallScore(int runs) const {
    // The scoring writes the ball being scored; a ball past the sixth (a tutorial's
    // endless innings, a reset after the last ball) has no cell to write into.
    const int cell = Constants::ballNumber - 1;
    if (cell < 0 || cell >= static_cast<int>(ballCells.size())) return;
    Show(ballCells[static_cast<size_t>(cell)], runs);
}

void ModeScoreboard::ResetBalls() const {
    for (const auto& cell : ballCells) Show(cell, std::string());
}

void ModeScoreboard::SetTotalRuns(int runs) const {
    runs_ = runs;
    Show(total, CricketScore::Score(runs, wickets));
    ShowChase(runs, Constants::totalTarget);
}

void ModeScoreboard::SetTarget(int runs) const {
    Show(target, runs);
    ShowChase(runs_, runs);
}

void ModeScoreboard::SetWickets(int down) {
    wickets = down;
    SetTotalRuns(runs_);
}

void ModeScoreboard::ShowChase(int runs, int targetRuns) const {
    if (!chase) return;
    const CricketScore::Chase c{runs, targetRuns, Constants::ballNumber, Constants::totalBalls, wickets};
    Show(chase, CricketScore::ChaseText(c, chaseRate));
}
void ModeScoreboard::SetBest(int runs) const { Show(best, runs); }

void ModeScoreboard::SetOvers(int delivered) const {
    const int ballOfOver = delivered % 6;
    if (ballOfOver == 0) ++Constants::oversCount;
    Show(oversCounter, "OVERS: " + std::to_string(Constants::oversCount) + "." + std::to_string(ballOfOver));
}

void ModeScoreboard::ResetOvers() const { Show(oversCounter, "OVERS: 0.0"); }
