#pragma once
// The in-match heads-up display: one panel per mode (challenge, beat-your-best,
// five-overs, single-wicket, activities) plus the first-run tutorial panel, of
// which one shows during a match. It lives under the persistent menu root, is set
// up for a mode before the batting scene loads, written after every ball by the
// scoring, and cleared by the innings reset. It also draws the opponents and the
// five-overs target, keeps the beat-your-best record, and runs the 3-2-1 countdown.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace engine {
class Animator;
}

class HudManager : public engine::Component {
public:
    static constexpr int kBallCells = 6;
    static constexpr float kCountdownLeadIn = 0.8f;  // seconds before the "3"
    static constexpr float kCountdownStep = 1.0f;    // seconds each of "3", "2", "1", "START" stays

    engine::Ref<engine::GameObject> hudForChellenges;
    engine::Ref<engine::GameObject> hudForBeatYourBest;
    engine::Ref<engine::GameObject> hudForFiveOversMatch;
    engine::Ref<engine::GameObject> hudForSingleWicketMatch;
    engine::Ref<engine::GameObject> hudForTutorial;
    engine::Ref<engine::GameObject> hudForActivityScene;
    engine::Ref<engine::GameObject> pauseButton;
    engine::Ref<engine::GameObject> customization;
    engine::Ref<engine::GameObject> countdownPanel;
    engine::Ref<engine::GameObject> skipTutorialBtn;
    std::vector<engine::Ref<engine::Text>> ballScore;  // challenge mode, balls 1..6
    engine::Ref<engine::Text> totalRun;
    engine::Ref<engine::Text> target;
    std::vector<engine::Sprite> playerAvatars;  // every selectable player; also the opponent pool
    std::vector<std::string> playerNames;       // parallel to playerAvatars, at least as long
    engine::Ref<engine::Image> playerAvatarImage;
    engine::Ref<engine::Image> opponentAvatarImage;
    engine::Ref<engine::Text> playerName;
    engine::Ref<engine::Text> opponentName;
    engine::Ref<engine::Image> playerAvatarImageFiveOvers;
    engine::Ref<engine::Image> opponentAvatarImageFiveOvers;
    engine::Ref<engine::Text> playerNameFiveOvers;
    engine::Ref<engine::Text> opponentNameFiveOvers;
    engine::Ref<engine::Text> ballsCountFiveOvers;
    engine::Ref<engine::Text> fiveOversTotalRuns;
    engine::Ref<engine::Text> fiveOversTarget;
    std::vector<engine::Ref<engine::Text>> ballScoreForSingleWicket;
    engine::Ref<engine::Text> singleWicketTotalRuns;
    engine::Ref<engine::Text> singleWicketTarget;
    engine::Ref<engine::Image> playerAvatarImageSingleWicket;
    engine::Ref<engine::Image> opponentAvatarImageSingleWicket;
    engine::Ref<engine::Text> playerNameSingleWicket;
    engine::Ref<engine::Text> opponentNameSingleWicket;
    engine::Ref<engine::Text> beatYourBestTotalRuns;
    engine::Ref<engine::Text> highTotalRuns;
    engine::Ref<engine::Text> countDownText;
    std::vector<engine::Ref<engine::Image>> ballFillingTutorial;
    int tutorialBallFilling = 0;
    engine::Ref<engine::GameObject> customizationHandIcon;
    int countDown = 3;

    HudManager();

    // --- mode set-ups, called while the mode is chosen ---
    void HudUIChellenges();
    void HudUIBeatYourBest();
    void HudUIFiveOvers();
    void HudUISingleWicket();
    void HudUIForActivity();

    // --- per-ball writers ---
    // Runs of the ball being scored (Constants::ballNumber, 1..6); other balls have no cell.
    void SetBallScore(int runs);
    void SetTotalRuns(int runs);
    void SetBallScoreForSingleWicket(int runs);
    void SetTotalRunsSingleWicket(int runs);
    void SetTotalRunsFiveOversMatch(int runs);
    // count: balls delivered so far; completes an over in Constants::oversCount every sixth.
    void SetBallScoreFiveOversMatch(int count);
    // Also raises the stored best as soon as the innings passes it.
    void SetTotalRunsBeatYourBest(int score);

    // --- targets and opponents ---
    void SetTarget(int runs);
    void SetTargetRunsFiveOversMatch(int runs);
    void SetTargetRunsSingleWicket(int runs);
    void SetPlayerAvatarChellenges(int index);
    // False when there is no avatar to draw the opponent from.
    bool SetPlayerAvatarFiveOvers(int index);
    // Whether the latest mode set-up drew a five-overs opponent: that draw is the one the
    // five-overs target follows (none while the tutorial holds the display).
    bool DrewFiveOversOpponent() const { return drewFiveOversOpponent_; }
    void SetPlayerAvatarSingleWicket(int index, int opponentIndex);
    void SetAlPlayerAvatarsFromGameplay(int index);

    // --- resets ---
    void ResetBalls();
    void ResetBallsForSingleWicket();
    void SetBallsFiveOversMatch();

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
    using Panel = engine::Ref<engine::GameObject> HudManager::*;
    using Label = engine::Ref<engine::Text> HudManager::*;

    // The shared steps of every mode set-up: `panel` shows alone, its total label (if
    // any) reads 0. False when the first-run tutorial took over instead.
    bool ShowModePanel(Panel panel, Label total);
    bool drewFiveOversOpponent_ = false;
    void ShowTutorialPanel();
    const engine::Sprite* Avatar(int index) const;
    const std::string* NameAt(int index) const;
    int PoolSize() const { return static_cast<int>(playerAvatars.size()); }
    void SetBowlerAnimating(bool on);
    engine::Sequence CountdownSequence();

    engine::SequenceId countdownSequence_;
    engine::Ref<engine::Animator> stoppedBowler_;
};
