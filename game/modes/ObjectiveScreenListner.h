#pragma once
// The objective screen that opens every match once the tutorial is done: it states
// the target and the balls of the mode, and its OK button runs the 3-2-1 countdown
// that brings up the batting controls and starts the bowling.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/ui/Text.h"

class ObjectiveScreenListner : public engine::Component {
public:
    static constexpr float kLeadIn = 0.1f;
    static constexpr float kStep = 1.0f;
    static constexpr float kLetsPlay = 1.2f;
    // Where the countdown puts the batting slider: the batsman's usual guard.
    static constexpr float kBattingSliderStart = 74.61f;

    engine::Ref<engine::GameObject> beatYourBest;
    engine::Ref<engine::GameObject> fiveOversBest;
    engine::Ref<engine::GameObject> singleWicketBest;
    engine::Ref<engine::GameObject> challengesBest;
    engine::Ref<engine::GameObject> dialogueBox;  // holds the OK button
    engine::Ref<engine::Text> countDowntext;
    int counter = 3;
    engine::Ref<engine::Text> ChallengesModeTarget, ChallengesModeBall;
    engine::Ref<engine::Text> fiveOversModeTarget, fiveOversModeBall;
    engine::Ref<engine::Text> beatYourBestModeTarget, beatYourBestModeBall;
    engine::Ref<engine::Text> singleWicketModeTarget, singleWicketModeBall;
    // The challenge panel's level: its number, and whether it is a boss or a bonus level.
    engine::Ref<engine::Text> challengesModeLevel;
    engine::Ref<engine::Text> challengesModeLevelKind;

    ObjectiveScreenListner();

    void OnEnable() override;
    void SetObjective();
    void OkButtonPressed();
    void StartCountdown();
    // The pause screen's Home: the countdown stops and the bowling never starts.
    void StopCounter();

private:
    void ShowLevel(int level);
    engine::Sequence Countdown();
    void ShowCounter();
};
