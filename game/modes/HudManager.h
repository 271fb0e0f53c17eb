#pragma once
// The in-match heads-up display: one panel per mode (challenge, beat-your-best,
// five-overs, single-wicket, activities) plus the first-run tutorial panel, of
// which one shows during a match. It lives under the persistent menu root, is set
// up for a mode before the batting scene loads, written after every ball by the
// scoring, and cleared by the innings reset. It also draws the opponents and the
// five-overs target, keeps the beat-your-best record, and runs the 3-2-1 countdown.
// A match mode's panel is a ModeScoreboard, one a MatchMode (Panel); the per-mode
// field and writer names below lead into them.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/modes/MatchModes.h"
#include "game/modes/ModeScoreboard.h"

namespace engine {
class Animator;
}

class HudManager : public engine::Component {
    // One scoreboard a match mode, in the order of MatchMode. First, so that the outside
    // names of its references below have it to refer to.
    std::array<ModeScoreboard, kMatchModeCount> panels_;

public:
    static constexpr int kBallCells = 6;
    static constexpr float kCountdownLeadIn = 0.8f;  // seconds before the "3"
    static constexpr float kCountdownStep = 1.0f;    // seconds each of "3", "2", "1", "START" stays

    ModeScoreboard& Panel(MatchMode mode) { return panels_[static_cast<size_t>(mode)]; }
    const ModeScoreboard& Panel(MatchMode mode) const { return panels_[static_cast<size_t>(mode)]; }

    engine::Ref<engine::GameObject> hudForTutorial;
    engine::Ref<engine::GameObject> hudForActivityScene;
    engine::Ref<engine::GameObject> pauseButton;
    engine::Ref<engine::GameObject> customization;
    engine::Ref<engine::GameObject> countdownPanel;
    engine::Ref<engine::GameObject> skipTutorialBtn;
    // The varied bowler's ball, from its release to the next: "142 km/h FAST".
    engine::Ref<engine::GameObject> deliveryPill;
    engine::Ref<engine::Text> deliveryText;
    std::vector<engine::Sprite> playerAvatars;  // every selectable player; also the opponent pool
    std::vector<std::string> playerNames;       // parallel to playerAvatars, at least as long
    engine::Ref<engine::Text> countDownText;
    std::vector<engine::Ref<engine::Image>> ballFillingTutorial;
    int tutorialBallFilling = 0;
    engine::Ref<engine::GameObject> customizationHandIcon;
    int countDown = 3;

    // --- the outside names of the panels' references: the menus, the activities and the
    // tests reach a mode's display by these ---
    engine::Ref<engine::GameObject>& hudForChellenges = Panel(MatchMode::Chellenges).root;
    engine::Ref<engine::GameObject>& hudForBeatYourBest = Panel(MatchMode::BeatYourBest).root;
    engine::Ref<engine::GameObject>& hudForFiveOversMatch = Panel(MatchMode::FiveOversMatch).root;
    engine::Ref<engine::GameObject>& hudForSingleWicketMatch = Panel(MatchMode::SingleWicket).root;
    std::vector<engine::Ref<engine::Text>>& ballScore = Panel(MatchMode::Chellenges).ballCells;
    engine::Ref<engine::Text>& totalRun = Panel(MatchMode::Chellenges).total;
    engine::Ref<engine::Text>& target = Panel(MatchMode::Chellenges).target;
    engine::Ref<engine::Image>& playerAvatarImage = Panel(MatchMode::Chellenges).player.avatar;
    engine::Ref<engine::Image>& opponentAvatarImage = Panel(MatchMode::Chellenges).opponent.avatar;
    engine::Ref<engine::Text>& playerName = Panel(MatchMode::Chellenges).player.name;
    engine::Ref<engine::Text>& opponentName = Panel(MatchMode::Chellenges).opponent.name;
    engine::Ref<engine::Image>& playerAvatarImageFiveOvers = Panel(MatchMode::FiveOversMatch).player.avatar;
    engine::Ref<engine::Image>& opponentAvatarImageFiveOvers = Panel(MatchMode::FiveOversMatch).opponent.avatar;
    engine::Ref<engine::Text>& playerNameFiveOvers = Panel(MatchMode::FiveOversMatch).player.name;
    engine::Ref<engine::Text>& opponentNameFiveOvers = Panel(MatchMode::FiveOversMatch).opponent.name;
    engine::Ref<engine::Text>& ballsCountFiveOvers = Panel(MatchMode::FiveOversMatch).oversCounter;
    engine::Ref<engine::Text>& fiveOversTotalRuns = Panel(MatchMode::FiveOversMatch).total;
    engine::Ref<engine::Text>& fiveOversTarget = Panel(MatchMode::FiveOversMatch).target;
    std::vector<engine::Ref<engine::Text>>& ballScoreForSingleWicket = Panel(MatchMode::SingleWicket).ballCells;
    engine::Ref<engine::Text>& singleWicketTotalRuns = Panel(MatchMode::SingleWicket).total;
    engine::Ref<engine::Text>& singleWicketTarget = Panel(MatchMode::SingleWicket).target;
    engine::Ref<engine::Image>& playerAvatarImageSingleWicket = Panel(MatchMode::SingleWicket).player.avatar;
    engine::Ref<engine::Image>& opponentAvatarImageSingleWicket = Panel(MatchMode::SingleWicket).opponent.avatar;
    engine::Ref<engine::Text>& playerNameSingleWicket = Panel(MatchMode::SingleWicket).player.name;
    engine::Ref<engine::Text>& opponentNameSingleWicket = Panel(MatchMode::SingleWicket).opponent.name;
    engine::Ref<engine::Text>& beatYourBestTotalRuns = Panel(MatchMode::BeatYourBest).total;
    engine::Ref<engine::Text>& highTotalRuns = Panel(MatchMode::BeatYourBest).best;

    HudManager();

    // --- mode set-ups, called while the mode is chosen ---
    void HudUIChellenges();
    void HudUIBeatYourBest();
    void HudUIFiveOvers();
    void HudUISingleWicket();
    void HudUIForActivity();

    // Also raises the stored best as soon as the innings passes it.
    void SetTotalRunsBeatYourBest(int score);

    // --- opponents ---
    void SetPlayerAvatarChellenges(int index);
    // False when there is no avatar to draw the opponent from.
    bool SetPlayerAvatarFiveOvers(int index);
    // Whether the latest mode set-up drew a five-overs opponent: that draw is the one the
    // five-overs target follows (none while the tutorial holds the display).
    bool DrewFiveOversOpponent() const { return drewFiveOversOpponent_; }
    void SetPlayerAvatarSingleWicket(int index, int opponentIndex);
    void SetAlPlayerAvatarsFromGameplay(int index);

    // --- the outside names of the panels' writers: the scoring, the innings reset, the
    // levels and the scene call a mode's display by these ---
    void SetBallScore(int runs) { Panel(MatchMode::Chellenges).SetBallScore(runs); }
    void SetTotalRuns(int runs) { Panel(MatchMode::Chellenges).SetTotalRuns(runs); }
    void SetBallScoreForSingleWicket(int runs) { Panel(MatchMode::SingleWicket).SetBallScore(runs); }
    void SetTotalRunsSingleWicket(int runs) { Panel(MatchMode::SingleWicket).SetTotalRuns(runs); }
    void SetTotalRunsFiveOversMatch(int runs) { Panel(MatchMode::FiveOversMatch).SetTotalRuns(runs); }
    void SetBallScoreFiveOversMatch(int count) { Panel(MatchMode::FiveOversMatch).SetOvers(count); }
    void SetTarget(int runs) { Panel(MatchMode::Chellenges).SetTarget(runs); }
    void SetTargetRunsFiveOversMatch(int runs) { Panel(MatchMode::FiveOversMatch).SetTarget(runs); }
    void SetTargetRunsSingleWicket(int runs) { Panel(MatchMode::SingleWicket).SetTarget(runs); }
    void ResetBalls() { Panel(MatchMode::Chellenges).ResetBalls(); }
    void ResetBallsForSingleWicket() { Panel(MatchMode::SingleWicket).ResetBalls(); }
    void SetBallsFiveOversMatch() { Panel(MatchMode::FiveOversMatch).ResetOvers(); }

    // --- buttons ---
    // Shows (true) or hides the pause and customization buttons together.
    void PauseButtonHandler(bool dec);
    // Opens the customization screen over the frozen match.
    void CustomizationButtonPressed();
    // "3", "2", "1", "START" over the countdown panel while the bowler stands still.
    void CountDown();

    // --- the first-run tutorial ---
    // Shows the next of the tutorial panel's marks.
    void BallFillingTutorial();
    // The in-match skip button: the tutorial is over and the bowling starts.
    void SkipTutorial();

private:
    // The shared steps of every mode set-up: `shown` (a mode's root or the activities'
    // panel) shows alone, the total of `scored` (if any) reads 0. False when the
    // first-run tutorial took over instead.
    bool ShowModePanel(const engine::Ref<engine::GameObject>& shown, const ModeScoreboard* scored);
    bool ShowModePanel(MatchMode mode);
    bool drewFiveOversOpponent_ = false;
    void ShowTutorialPanel();
    const engine::Sprite* Avatar(int index) const;
    const std::string* NameAt(int index) const;
    int PoolSize() const { return static_cast<int>(playerAvatars.size()); }
    // The player's avatar `index` and stored name on `panel`.
    void ShowPlayer(const ModeScoreboard& panel, int index) const;
    // The opponent's `avatar` and the name of pool entry `nameIndex`, the avatar first: a
    // missing entry is logged in that order.
    void ShowOpponent(const ModeScoreboard& panel, const engine::Sprite* avatar, int nameIndex) const;
    void SetBowlerAnimating(bool on);
    engine::Sequence CountdownSequence();

    engine::SequenceId countdownSequence_;
    engine::Ref<engine::Animator> stoppedBowler_;
};
