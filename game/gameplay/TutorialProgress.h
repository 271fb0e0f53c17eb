#pragma once
// The first-run tutorial's moves from step to step (TutorialSteps.h). The tutorial has
// no scene or controller of its own: the batting slider, the shot, the bowling, the
// display and the menu call these at their moments, and the step lives in the stored
// "TutorialManager", so a tutorial left half-way resumes where it was.
class GameManager;

namespace TutorialProgress {

// The hint under the batsman while the tutorial waits for the player: the tap that
// bowls, then the swing at the first ball.
inline constexpr const char* kTapToBowlHint = "TAP THE JOYSTICK TO BOWL";
inline constexpr const char* kPlayShotHint = "LET GO OF THE JOYSTICK TO PLAY YOUR SHOT";

int Step();
// Stores the step and traces {"ev":"tutorial","step":N}.
void SetStep(int step);

// The remote switches offer the skip button at `moment` (the values of
// Constants::stepToSkipTutorialButton): 0 the display set-up at the first step,
// 2 the slider step done, 1 the first tap, 3 the tutorial completed.
void OfferSkipButton(int moment);

// 0 -> 1: the batsman was moved across the crease with the batting slider.
void SliderStepDone();
// 1 -> 2: the first tap; it bowls the first delivery instead of grading a swing. In a
// match the tutorial resumes in (GameManager::tutorialInnings false) the match bowls
// and keeps its own innings.
void FirstTap(GameManager& game);
// 2 -> 3: the first struck ball (perfect, good or okay). The shot then goes on as usual.
void Completed(GameManager& game);

// The tutorial's analytics: a first-time-flow step ("Tutoiral_Step1"...), sent once
// per install, and a tutorial state ("TutorialStarted", "TutorialEnded", "SkipButtonPressed").
void ReportStep(const char* state);
void ReportState(const char* state);

}  // namespace TutorialProgress
