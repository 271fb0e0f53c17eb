#pragma once
// The batting match's interface: where every ended ball becomes runs and the match
// is decided (won, lost, or on to the next ball). It also shows the shot banner, the
// runs popup and the new-high-score badge, keeps the coin labels in step with the
// stored balance, and turns the batting joystick's deflection into a strength band.
// It hangs under the persistent menu root (MenuManager::instance->_gameplayUIManager).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/modes/MessageSlot.h"

class UIManager : public engine::Component {
public:
    // The next-ball and result-screen delays are the mode's (MatchModes.h).
    static constexpr float kAfterDecisionDelay = 3.0f;  // seconds to Wait
    static constexpr float kChangeModePopupDelay = 4.0f;
    // Loft meter credit for each scored ball.
    static constexpr float kLoftForBoundary = 0.1f;
    static constexpr float kLoftForFieldedShot = 0.03f;

    // The one slot the banner, the runs popup, the badge and the result words take turns in.
    engine::Ref<MessageSlot> messages;
    engine::Ref<engine::GameObject> shotIndication;  // the shot banner; the message slot shows and hides it
    engine::Ref<engine::Text> shotIndicationText;
    engine::Ref<engine::GameObject> timingFeedback;  // "12 ms early" under the banner
    engine::Ref<engine::Text> timingFeedbackText;
    engine::Ref<engine::Image> shotIndicationImage;
    engine::Ref<engine::Image> scoreIndicationImage;  // the runs sprite of the last scored ball
    engine::Ref<engine::GameObject> scoreIndication;  // the runs popup holding scoreIndicationImage
    engine::Ref<engine::GameObject> newHighScoreIndication;
    engine::Ref<engine::Text> scoreInndicationText;
    engine::Ref<engine::Slider> runsSlider;  // the runs the batsmen have completed while the ball is in play
    std::vector<std::string> shotStrings;
    std::vector<engine::Sprite> runsSprite;  // entry n-1 shows n runs; boundaries use 3 and 5
    std::vector<engine::Ref<engine::Text>> allCashText;
    int index = 0;  // runs sprite of the last fielded ball
    // ballNumber of the last ball that ended in a score (dot balls too); the innings reset clears it.
    int lastScoredBall = 0;

    UIManager();

    void OnEnable() override;

    // --- scoring: every ended ball comes through exactly one of these ---
    // A fielder gathered the ball: the runs on the runs meter count.
    void GetScoreForThisShot();
    // The ball crossed the rope: 4 or 6.
    void GetScoreForThisBoundary(int score);
    // The ball went past the bat: a dot ball.
    void GetScoreFromMissedBall();
    // Won, lost, or on to the next ball.
    void CheckMatchStatus(bool isBoundary);
    void BeatYourBestHighScore();

    // --- the display ---
    void RunsSlider(bool decider);
    // A grade or a tutorial cheer, in its turn in the message slot.
    void ShotIndicationFunction(const std::string& info);
    // OUT, YOU WON, a celebration's word: waits its turn and is never replaced.
    void ShowResultMessage(const std::string& text);
    // Under the banner: how early or late the swing was (ms, negative early), in the
    // player's language, unless the stored setting hides it.
    void ShowTimingFeedback(float offsetMs);
    void ResetAllCashTexts();
    // The runs popup's sprite for `runs` (as the message slot gives it); empty keeps the last.
    void ShowRunsSprite(const std::string& runs);

    // Quantises a joystick deflection (x, y each -1..1) into the strength band of the
    // next shot, in Constants::shortNumber; the two lowest bands also set the forces.
    void SetShotNumber(float x, float y);
    // The shot button: the swing is graded now.
    void ClickedShotButton();
    // Bowls the current delivery again; a ball that was never scored keeps its number.
    void ClickedBowlerResetButton();

    // --- scheduled by name ---
    // The batting controls for the next ball (not during a boundary cut scene).
    void Wait1();
    // After a decision: the bowler stops once the tutorial has handed over.
    void Wait();
    // One of the two change-mode popups over a frozen match.
    void waitForPopup();

private:
    // The ball just scored, for the innings summary.
    void LogBall(int runs, bool boundary) const;
    enum class BallEnd { Fielded, Boundary, DotBall };

    // The one scoring path: the runs go on the total and the mode's display, then the
    // innings is decided or the next ball comes.
    void ScoreBall(int runs, BallEnd end);
    // Won or lost: the result screen, the cut scene and Wait.
    void Decide(bool won);
    // Index of the runs sprite for n runs, or -1 when there is none.
    int SpriteFor(int runs) const;
    void ShowRunsImage(int spriteIndex);
    void ShowHighScoreBadge();
    void ScoreTrace(int runs) const;
    void FillLoft(float amount) const;
    void ResetFieldersAnimation() const;
    void ScheduleNextBall(float delay);
};
