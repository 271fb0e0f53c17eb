#include "game/gameplay/GameManager.h"

#include "game/gameplay/BatsmanFigure.h"

#include <cmath>
#include <exception>
#include <glm/geometric.hpp>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "engine/physics/MotionHistory.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/FollowCamera.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/CommentarySystem.h"
#include "game/core/Constants.h"
#include "game/core/Innings.h"
#include "game/core/PrefKeys.h"
#include "game/core/ReducedMotion.h"
#include "game/core/ScreenIds.h"
#include "game/core/SoundManager.h"
#include "game/core/TutorialSteps.h"
#include "game/gameplay/BowlerAnimationManager.h"
#include "game/gameplay/BowlingManager.h"
#include "game/gameplay/CameraShake.h"
#include "game/gameplay/CutSceneManager.h"
#include "game/gameplay/DirectionManager.h"
#include "game/gameplay/DistanceDetector.h"
#include "game/gameplay/FieldngManager.h"
#include "game/gameplay/FollowCameraBounds.h"
#include "game/gameplay/MatchEvents.h"
#include "game/gameplay/OutManager.h"
#include "game/gameplay/PlayerAnimationManager.h"
#include "game/gameplay/ShotTable.h"
#include "game/gameplay/TutorialProgress.h"
#include "game/records/CareerStats.h"
#include "game/records/InningsLog.h"
#include "game/records/TimingFeedback.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"

namespace {
constexpr float kShotDelay = 0.05f;          // from the graded tap to the struck ball
constexpr float kFollowCameraDelay = 0.35f;  // from the struck ball to the follow camera

// Celebration scenes.
constexpr int kBowlerCelebration = 0;
constexpr int kBatsmanDisappointment = 3;

// Clips of each commentary family; the next after the last is the first again.
constexpr int kSixClips = 3, kFourClips = 3, kMissedClips = 4;
// Clip numbers start at 1: with last = 3 the sequence is 1, 2, 3, 1. A value above last also
// returns to 1.
int Advance(int index, int last) { return index >= last ? 1 : index + 1; }

MenuManager* Menu() { return MenuManager::instance.get(); }
ScreenManager* Screens() { return MenuManager::Screens(); }
void Banner(const std::string& text) { MatchEvents::banner.Emit(text); }

void SetPauseButton(bool shown) { MatchEvents::pauseButtonShown.Emit(shown); }

void SetNotch(bool shown) {
    if (MenuManager* menu = Menu())
        if (menu->notchScreen) menu->notchScreen->SetActive(shown);
}
}  // namespace

GameManager::GameManager() {
    // ScheduleShot and StrikeBall hand method names to Invoke as strings, so a renamed method
    // needs its string changed here and at those calls.
    Expose("StartBowling", &GameManager::StartBowling);
    Expose("BallBowling", &GameManager::BallBowling);
    Expose("ShotTheBall", &GameManager::ShotTheBall);
    Expose("PerfectShot", &GameManager::PerfectShot);
    Expose("GoodShot", &GameManager::GoodShot);
    Expose("OkayShot", &GameManager::OkayShot);
    Expose("TooEarlyShot", &GameManager::TooEarlyShot);
    Expose("LateShot", &GameManager::LateShot);
    Expose("SwitchToBallFollowCamera", &GameManager::SwitchToBallFollowCamera);
    Expose("SwitchToMainCamera", &GameManager::SwitchToMainCamera);
    Expose("ResetBowler", &GameManager::ResetBowler);
    Expose("ResetPlayer", &GameManager::ResetPlayer);
    Expose("ResetConstants", &GameManager::ResetConstants);
    Expose("DestroyCurrentBall", &GameManager::DestroyCurrentBall);
    Expose("FinishBowling", &GameManager::FinishBowling);
    Expose("ResetBeatYourBest", &GameManager::ResetBeatYourBest);
    Expose("ChangeEnvironemnt", &GameManager::ChangeEnvironemnt);
    Expose("OutWicket", &GameManager::OutWicket);
    Expose("PlayerCelebrate", &GameManager::PlayerCelebrate);
    Expose("BowlerCelebrate", &GameManager::BowlerCelebrate);
    Expose("PlayerDisoppoint", &GameManager::PlayerDisoppoint);
    Expose("ResetFielders", &GameManager::ResetFielders);
    Expose("Wait", &GameManager::Wait);
    Expose("PlayNextTutorialStep", &GameManager::PlayNextTutorialStep);
    Expose("waitForSec", &GameManager::waitForSec);
}

void GameManager::Awake() {
    instance = this;
    // The persistent canvas still shows whatever led here: the match has its own screen.
    if (ScreenManager* screens = Screens()) {
        screens->HideAllPanels();
        screens->ShowPanel(ScreenId::kInMatch);
    }
}

void GameManager::OnDisable() { SetNotch(true); }

void GameManager::OnDestroy() {
    // The check keeps a manager that is going away from clearing the reference after another one
    // has registered itself in Awake.
    if (instance.get() == this) instance.reset();
    // Leaving the match (from a pause or a frozen popup) never leaves the next scene frozen,
    // and no result screen it had scheduled pops up over what comes next.
    engine::Time::SetTimeScale(1);
    if (ScreenManager* screens = Screens()) screens->CancelDelayedShows();
}

void GameManager::Start() {
    // Whatever froze the scene that led here does not carry over: the objective's
    // countdown runs on game time.
    engine::Time::SetTimeScale(1);
    SetNotch(false);
    tutorialInnings = Constants::GetPref(PrefKeys::TutorialManager) == TutorialStep::kFirstRun;
    if (!tutorialInnings) {
        if (stump) stump->SetActive(true);
        if (ScreenManager* screens = Screens()) screens->ShowPanel(ScreenId::kObjective);
        Constants::ResetGameplayScene();
        ResetPlayer();
        if (SoundManager* sound = SoundManager::instance.get()) sound->PlayMusic("crowd", 0.3f);
    } else {
        if (stump) stump->SetActive(false);
        if (Bowler) Bowler->SetActive(false);
        engine::Time::SetTimeScale(1);
    }
    Constants::gameOverAd = true;
    RestartOverCount();
    InningsLog::Begin(Constants::selectedMode);
}

ShotGrade GameManager::Grade(float d, bool f) {
    if (f && d >= 3.5f) return ShotGrade::TooEarly;
    if (f && d >= 2.8f) return ShotGrade::Okay;
    if (f && d >= 2.0f) return ShotGrade::Good;
    if (f && d >= 1.0f) return ShotGrade::Perfect;
    if (f && d > 0) return ShotGrade::Late;
    return ShotGrade::TooEarly;
}

ShotGrade GameManager::Grade(const StrikeReading& reading) {
    if (reading.passed) return ShotGrade::Late;
    return Grade(reading.d, reading.inZone);
}

const char* GameManager::BannerText(ShotGrade grade) {
    switch (grade) {
        case ShotGrade::TooEarly:
            return "TOO EARLY";
        case ShotGrade::Okay:
            return "OKAY";
        case ShotGrade::Good:
            return "GOOD";
        case ShotGrade::Perfect:
            return "PERFECT";
        case ShotGrade::Late:
            return "TOO LATE";
    }
    return "";
}

bool GameManager::PreciseTiming() { return Constants::GetPref(PrefKeys::PreciseTiming) != 0; }

namespace {
// Positive while the ball comes towards the point, negative once it has gone past.
float ApproachSpeed(const engine::Vec3& ball, const engine::Vec3& velocity, const engine::Vec3& point) {
    const engine::Vec3 towards = point - ball;
    const float length = glm::length(towards);
    // A ball practically on the point has no usable direction, and dividing by its length would
    // blow up; it is counted as having gone past.
    if (length <= 1e-6f) return -glm::length(velocity);
    const float along = glm::dot(velocity, towards / length);
    // The projection supplies only the sign, the size is the full speed: velocity (3, 0, 4) with
    // the point along (0, 0, 1) gives along = 4 and a result of 5.
    return along >= 0 ? glm::length(velocity) : -glm::length(velocity);
}
}  // namespace

GameManager::StrikeReading GameManager::ReadStrike() {
    const double now = engine::Time::time();
    // A release whose swing never struck (no ball, a reset) does not time a later one.
    // 0.25 s of grace beyond the swing's lead: an older release is not this strike's.
    const bool timed = swingStartedAt >= 0 && now - swingStartedAt <= swingLead + 0.25;
    const double strikeTime = timed ? swingStartedAt + swingLead : now;
    swingStartedAt = -1;
    if (PreciseTiming()) return ReadAt(strikeTime);
    StrikeReading reading;
    reading.strikeTime = now;
    reading.d = _distanceDetector ? _distanceDetector->distance : 100.0f;
    reading.inZone = Constants::isFindDistance;
    engine::GameObject* ball = ballClone.get();
    engine::GameObject* point = _distanceDetector ? _distanceDetector->distanceDetectorPoint.get() : nullptr;
    if (ball && point) {
        reading.ballDistance = glm::distance(ball->transform().position(), point->transform().position());
        reading.passed = PastThePoint(ball->transform().position());
        if (auto* body = ball->GetComponent<engine::Rigidbody>())
            reading.approachSpeed =
                ApproachSpeed(ball->transform().position(), body->velocity(), point->transform().position());
    }
    return reading;
}

// Where the ball was at the strike moment, between the physics states around it.
GameManager::StrikeReading GameManager::ReadAt(double strikeTime) const {
    StrikeReading reading;
    reading.strikeTime = strikeTime;
    const DistanceDetector* detector = _distanceDetector.get();
    engine::GameObject* ball = ballClone.get();
    engine::GameObject* point = detector ? detector->distanceDetectorPoint.get() : nullptr;
    auto* history = ball ? ball->GetComponent<engine::MotionHistory>() : nullptr;
    const std::optional<engine::Vec3> at = history ? history->PositionAt(strikeTime) : std::nullopt;
    if (!point || !at) {
        reading.d = detector ? detector->distance : 100.0f;
        reading.inZone = Constants::isFindDistance;
        if (ball) reading.passed = PastThePoint(ball->transform().position());
        return reading;
    }
    const engine::Vec3 m = point->transform().position();
    reading.d = glm::distance(*at, m);
    reading.ballDistance = reading.d;
    reading.passed = PastThePoint(*at);
    // In the zone at that moment: entered by then (the entry is reported at the end of
    // the step it happened in), and not yet gone by into the missed-ball zone.
    reading.inZone = detector->enteredAt >= 0 && strikeTime >= detector->enteredAt - engine::Time::fixedDeltaTime() &&
                     (Constants::isFindDistance || (detector->missedAt >= 0 && strikeTime < detector->missedAt));
    const double step = engine::Time::fixedDeltaTime();
    const std::optional<engine::Vec3> before = history->PositionAt(strikeTime - step / 2);
    const std::optional<engine::Vec3> after = history->PositionAt(strikeTime + step / 2);
    if (before && after) reading.approachSpeed = ApproachSpeed(*at, (*after - *before) / static_cast<float>(step), m);
    return reading;
}

bool GameManager::PastThePoint(const engine::Vec3& ball) const {
    const engine::GameObject* point = _distanceDetector ? _distanceDetector->distanceDetectorPoint.get() : nullptr;
    const engine::GameObject* release = _directionManager ? _directionManager->ballBowlingPosition.get() : nullptr;
    if (!point || !release) return false;
    const engine::Vec3 m = point->transform().position();
    const engine::Vec3 down = m - release->transform().position();  // the way the ball is bowled
    return glm::dot(ball - m, down) > 0;
}

void GameManager::ScheduleShot(ShotGrade grade, double strikeTime) {
    if (!PreciseTiming()) {
        Invoke(ShotRoutine(grade), kShotDelay);
        return;
    }
    // On the physics clock from the strike moment, so the ball is struck at the same
    // step of its flight whatever the frame rate.
    pendingShot_ = grade;
    pendingShotAt_ = strikeTime + kShotDelay;
}

void GameManager::CarryOutShot(ShotGrade grade) {
    switch (grade) {
        case ShotGrade::Perfect:
            PerfectShot();
            break;
        case ShotGrade::Good:
            GoodShot();
            break;
        case ShotGrade::Okay:
            OkayShot();
            break;
        case ShotGrade::Late:
            LateShot();
            break;
        case ShotGrade::TooEarly:
            TooEarlyShot();
            break;
    }
}

void GameManager::FixedUpdate() {
    if (!pendingShot_) return;
    const engine::Clock& clock = world().clock();
    if (clock.fixedTime() - clock.fixedDeltaTime() < pendingShotAt_ - 1e-9) return;
    CarryOutShot(*std::exchange(pendingShot_, std::nullopt));
}

// Balls are counted when they are thrown, so this turns true while the last one is still in
// flight: with totalBalls = 6 the sixth delivery makes 6 >= 6. Callers asking whether another ball
// may follow get the right answer at once, but it does not mean that the last ball has been
// scored.
bool GameManager::InningsOver() {
    if (Constants::matchDecided || Constants::ballNumber >= Constants::totalBalls) return true;
    const GameManager* game = instance.get();
    return game && game->wicketDown;
}

engine::Animator* GameManager::BowlerAnimator() const {
    return Bowler ? Bowler->GetComponent<engine::Animator>() : nullptr;
}

engine::Animator* GameManager::PlayerAnimator() const {
    return Player ? Player->GetComponent<engine::Animator>() : nullptr;
}

void GameManager::Sound(std::string_view id) {
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound(id);
}

void GameManager::Commentary(const std::string& id) {
    if (CommentarySystem* commentary = CommentarySystem::instance.get()) commentary->PlayCommentrySound(id);
}

void GameManager::StartBowling() {
    if (TutorialProgress::Step() == TutorialStep::kCompleted) TutorialProgress::SetStep(TutorialStep::kDelivered);
    const bool varied = VariedBowling::On();
    if (ballTipPointer)
        if (auto* sprite = ballTipPointer->GetComponent<engine::MeshRenderer>())
            sprite->visible = !varied || VariedBowling::ShowsPitchMarker();
    if (varied) {
        // The plan is made now, so the marker on the pitching point shows where it lands.
        const engine::Vec3 pitch = variedBowling.PlanNext(BatsmansStumps());
        if (bowlingPitchPoint) bowlingPitchPoint->transform().SetPosition(pitch);
    } else if (_bowlingManager) {
        _bowlingManager->SetBowlingPoint();
    }
    if (engine::Animator* animator = BowlerAnimator()) animator->SetTrigger("FastBowl");
    SetPauseButton(true);
}

engine::Vec3 GameManager::BatsmansStumps() const {
    return stump ? stump->transform().position() : engine::Vec3(0, 0, -10.06f);
}

void GameManager::BallBowling() {
    if (!_directionManager || !_directionManager->ballBowlingPosition) return;
    const bool varied = VariedBowling::On();
    // The classic delivery's pace, a little different every ball (drawn before the ball is made).
    const float k = varied ? 0.0f : engine::Random::Range(1.15f, 1.2f);
    const engine::Vec3 b = _directionManager->ballBowlingPosition->transform().position();
    engine::GameObject* ball = engine::Templates::Instantiate(world(), ballPrefab, b, engine::kIdentity);
    if (!ball) return;
    if (!varied) {
        const engine::Vec3 p = bowlingPitchPoint ? bowlingPitchPoint->transform().position() : b;
        if (auto* body = ball->GetComponent<engine::Rigidbody>()) {
            // k N s per metre of the way to the pitching point, and a fixed 0.81 k N s up: a gentle
            // loop that lands short of the aimed point (see scenes/gameplay/GameplayTuning.h).
            body->AddForce({k * (p.x - b.x), k * 0.81f, k * (p.z - b.z)}, engine::ForceMode::Impulse);
            body->AddTorque(ball->transform().up() * 50.0f);  // spins it about its up axis for one step
        }
    }
    ballClone = ball;
    ballCloneToDestroy = ball;
    Sound("bowler");
    CountDelivery();
    if (!varied) {
        engine::Trace::Event("delivery", {{"ball", Constants::ballNumber}});
        return;
    }
    const auto* physics = world().FindService<engine::PhysicsWorld>();
    variedBowling.Bowl(*ball, BatsmansStumps(), physics ? -physics->gravity().y : 9.81f, Constants::ballNumber);
}

// Copies the current ballClone as the camera's target, so it has to run before StrikeBall empties
// that reference. The camera itself is switched on later, by SwitchToBallFollowCamera.
void GameManager::FollowBall(float distance, float height) {
    if (!ballFollowCamera) return;
    if (auto* follow = ballFollowCamera->GetComponent<engine::FollowCamera>()) {
        follow->target = ballClone;
        follow->followDistance = distance;
        follow->followHeight = height;
    }
}

void GameManager::ShotTheBall() {
    // The tutorial's first tap bowls the first ball; it never grades one, even in flight.
    if (TutorialProgress::Step() == TutorialStep::kSliderDone) {
        TutorialProgress::FirstTap(*this);
        return;
    }
    if (!ballClone) {
        if (BatsmanFigure* figure = batsmanFigure.get()) figure->Graded(ShotGrade::TooEarly, true);
        Sound("bat_swipe");
        return;
    }
    const StrikeReading reading = ReadStrike();
    const float d = reading.d;
    const ShotGrade grade = Grade(reading);
    if (BatsmanFigure* figure = batsmanFigure.get()) figure->Graded(grade, false);
    timingOffsetMs_ = TimingFeedback::OffsetMs(reading.ballDistance, reading.approachSpeed);
    InningsLog::Graded(static_cast<int>(grade));
    engine::Trace::Event("grade", {{"grade", BannerText(grade)}, {"d", d}});
    switch (grade) {
        case ShotGrade::Okay:
            shotIndicationForCommentary = CommentaryGrade(grade);
            PlayShotSound();
            // An okay shot comes off the edge: no sound of its own, but a caption when asked.
            SoundManager::effectPlayed.Emit("edge");
            FollowBall(15, 3.5f);  // metres behind and above the ball: the better the shot, the further back
            break;
        case ShotGrade::Good:
            shotIndicationForCommentary = CommentaryGrade(grade);
            PlayShotSound();
            Sound("good");
            FollowBall(18, 3.15f);
            break;
        case ShotGrade::Perfect:
            shotIndicationForCommentary = CommentaryGrade(grade);
            PlayShotSound();
            Sound("perfect");
            FollowBall(22, 1.5f);
            break;
        case ShotGrade::Late:
        case ShotGrade::TooEarly:
            break;
    }
    ScheduleShot(grade, reading.strikeTime);
    DistanceDetector::StopMeasuring();
    // A struck ball is in play: the controls come back with the next ball.
    if (grade == ShotGrade::Okay || grade == ShotGrade::Good || grade == ShotGrade::Perfect) {
        if (mainCamera)
            if (auto* shake = mainCamera->GetComponent<CameraShake>()) shake->ShakeCamera();
        MenuManager::SetBattingControls(false);
    }
}

void GameManager::PlayShotSound() {
    if (!_directionManager) return;
    const std::optional<ShotGrade> grade = GradeOfCommentary(shotIndicationForCommentary);
    const ShotRow* row = Constants::loftPower != 0 ? &kLoftedShot
                         : grade                   ? FindShot(*grade, Constants::shortNumber)
                                                   : nullptr;
    if (!row) return;
    switch (row->clip) {
        case ShotClip::Six:
            Commentary("shot_six" + std::to_string(six));
            break;
        case ShotClip::Four:
            Commentary("shot_four" + std::to_string(four));
            break;
        case ShotClip::Missed:
            Commentary("missed_ball" + std::to_string(missed));
            break;
        case ShotClip::Simple:
            Commentary("simpleshot1");
            break;
        case ShotClip::None:
            break;
    }
    // The lift is drawn before the drive.
    const int lift = row->lift.Draw();
    _directionManager->forwardForce = row->drive.Draw();
    _directionManager->upForce = lift;
    switch (row->advances) {
        case ShotClip::Six:
            six = Advance(six, kSixClips);
            break;
        case ShotClip::Four:
            four = Advance(four, kFourClips);
            break;
        case ShotClip::Missed:
            missed = Advance(missed, kMissedClips);
            break;
        case ShotClip::Simple:
        case ShotClip::None:
            break;
    }
}

// The grade's multiplier on the shot table's forces (GameplayTuning.h): at full strength
// a perfect shot carries 80-90 m, over the rope; a good one lands about 28 m out and runs
// on; an okay one gets about the table's own forces, some 9 m/s off the bat.
void GameManager::PerfectShot() { StrikeBall(ShotGrade::Perfect, 2.5f, 2.8f); }
void GameManager::GoodShot() { StrikeBall(ShotGrade::Good, 1.7f, 1.9f); }
void GameManager::OkayShot() { StrikeBall(ShotGrade::Okay, 1.0f, 1.2f); }

void GameManager::StrikeBall(ShotGrade grade, float multiplierMin, float multiplierMax) {
    if (TutorialProgress::Step() == TutorialStep::kBowling) TutorialProgress::Completed(*this);
    // The tap was graded 0.05 s ago; a wicket or a reset may have taken the ball since.
    engine::GameObject* ball = ballClone.get();
    if (!ball || ball->pendingDestroy()) return;
    try {
        if (!_directionManager || !_directionManager->ballInstantiatePosition1)
            throw std::runtime_error("no relaunch point for the struck ball");
        auto* body = ball->GetComponent<engine::Rigidbody>();
        if (!body) throw std::runtime_error("the ball has no rigid body");
        if (batHitVFX) batHitVFX->SetActive(true);
        const float m = engine::Random::Range(multiplierMin, multiplierMax);
        const DirectionManager& dm = *_directionManager;
        ball->transform().SetPosition(dm.ballInstantiatePosition1->transform().position());
        body->SetVelocity(engine::Vec3(0));
        // With precise timing the struck ball takes its spin from the bat alone: the spin
        // it had in flight depends on the physics step the strike lands on, which a late
        // swing event at a low frame rate can move by one.
        if (PreciseTiming()) body->SetAngularVelocity(engine::Vec3(0));
        ball->transform().SetRotation(engine::Euler(0, static_cast<float>(Constants::directionAngleForShot), 0));
        const engine::Vec3 forward = ball->transform().forward();
        const engine::Vec3 up = ball->transform().up();
        body->AddForce(forward * (static_cast<float>(dm.forwardForce) * m));
        body->AddForce(up * (static_cast<float>(dm.upForce) * m));
        body->AddTorque(up * m);  // a little spin about its up axis, as strong as the multiplier
        Sound("hit_ball");
        SetPauseButton(false);
        MatchEvents::runsMeterShown.Emit(true);
        if (ball->transform().childCount() > 0) ball->transform().GetChild(0).gameObject().SetActive(true);
        Invoke(&GameManager::SwitchToBallFollowCamera, kFollowCameraDelay);
        Banner(BannerText(grade));
        ShowTimingFeedback();
        // The picture: the batsman's bat meets the ball where it is struck.
        BatsmanFigure* figure = batsmanFigure.get();
        const std::optional<float> contact = figure ? figure->Struck(ball->transform().position()) : std::nullopt;
        nlohmann::ordered_json shot = {{"grade", BannerText(grade)},
                                      // bands are 0.2 .. 1 in steps of 0.2: print them as such
                                      {"band", std::round(Constants::shortNumber * 10.0) / 10.0},
                                      {"forwardForce", dm.forwardForce},
                                      {"upForce", dm.upForce},
                                      {"m", std::round(m * 1000.0) / 1000.0},
                                      {"angle", Constants::directionAngleForShot},
                                      {"loft", Constants::loftPower != 0}};
        if (contact) shot["contact_cm"] = std::round(*contact * 10.0) / 10.0;
        engine::Trace::Event("shot", shot);
    } catch (const std::exception& e) {
        engine::log::Error(e.what());
    }
    DistanceDetector::StopMeasuring();
    ballClone.reset();
    Constants::isBallPlayed = true;
}

void GameManager::TooEarlyShot() { MissBall(ShotGrade::TooEarly); }
void GameManager::LateShot() { MissBall(ShotGrade::Late); }

void GameManager::MissBall(ShotGrade grade) {
    Sound("bat_swipe");
    DistanceDetector::StopMeasuring();
    if (_distanceDetector) _distanceDetector->distance = 100;  // metres: no ball measured, beyond every grade
    Banner(BannerText(grade));
    ShowTimingFeedback();
    ballClone.reset();
}

void GameManager::ShowTimingFeedback() const { MatchEvents::swingTimed.Emit(timingOffsetMs_); }

void GameManager::SwitchToBallFollowCamera() {
    Sound("crowd_out1");
    if (reduced_motion::On()) return;  // no cut: the ball is watched from the batting camera
    if (mainCamera) mainCamera->SetActive(false);
    if (ballFollowCamera) {
        ballFollowCamera->SetActive(true);
        ballFollowCamera->transform().SetRotation(engine::kIdentity);
        // A cut: the camera starts behind the ball, not where the last ball left it,
        // and within its bounds from the first picture.
        if (auto* follow = ballFollowCamera->GetComponent<engine::FollowCamera>()) follow->SnapToTarget();
        if (auto* bounds = ballFollowCamera->GetComponent<FollowCameraBounds>()) bounds->Apply();
    }
}

void GameManager::SwitchToMainCamera() {
    if (mainCamera) {
        // The last shot's shake is over: the next ball is watched from the batting pose.
        if (auto* shake = mainCamera->GetComponent<CameraShake>()) shake->StopShaking();
        mainCamera->transform().SetLocalPosition(mainCameraLocal);
        mainCamera->SetActive(true);
    }
    if (ballFollowCamera) ballFollowCamera->SetActive(false);
}

void GameManager::ResetBowler() {
    if (engine::Animator* animator = BowlerAnimator()) {
        // FinishBowling switches the animator off, so it has to be enabled again before the
        // triggers can take effect.
        animator->SetEnabled(true);
        animator->SetTrigger("Idle");
        animator->ResetTrigger("FastBowl");
    }
    if (Bowler)
        if (auto* bowler = Bowler->GetComponent<BowlerAnimationManager>()) bowler->ball();
}

// The flags are cleared before the fielders go back, so none resumes the chase from his start
// position. Destroying the ball last works because StartBowling creates none; had a new ball been
// made by then, ballCloneToDestroy would name it and the new ball would be removed.
void GameManager::PrepareNextDelivery() {
    ResetConstants();
    ResetFielders();
    SwitchToMainCamera();
    StartBowling();
    DestroyCurrentBall();
}

void GameManager::ResetPlayer() {
    if (engine::Animator* animator = PlayerAnimator()) {
        animator->SetEnabled(true);
        animator->ResetTrigger("Disoppoint");
        animator->ResetTrigger("Celebrate");
        animator->SetFloat("Blend", 0);
        animator->SetBool("Batting", false);
    }
}

void GameManager::ResetConstants() {
    Constants::isFielderRunning = false;
    Constants::isBallGrounded = false;
    Constants::isBallPlayed = false;
    MatchEvents::runsMeterShown.Emit(false);
}

void GameManager::ResetFielders() {
    if (!_fieldingManager) return;
    _fieldingManager->ResetFielders();
    _fieldingManager->ResetFieldersAnimation();
}

void GameManager::ResetFieldersAnimation() {
    if (_fieldingManager) _fieldingManager->ResetFieldersAnimation();
}

void GameManager::CloseAllCutScenes() {
    if (_cutSceneManager) _cutSceneManager->CloseAllCutScene();
}

void GameManager::DestroyCurrentBall() {
    if (engine::GameObject* ball = ballCloneToDestroy.get()) world().Destroy(*ball);
}

void GameManager::FinishBowling() {
    if (engine::Animator* animator = BowlerAnimator()) animator->SetEnabled(false);
}

// Continues the same innings after a wicket: runs and balls bowled are kept, and the bowler is
// sent straight into another run-up.
void GameManager::ResetBeatYourBest() {
    InningsLog::Resume();
    if (_outManager) _outManager->WicketReset();
    // While this is set InningsOver stays true, and the fielders' ResetBowlers would refuse to
    // prepare another ball.
    wicketDown = false;
    SwitchToMainCamera();
    ResetPlayer();
    if (_bowlingManager) _bowlingManager->SetBowlingPoint();
    if (engine::Animator* animator = BowlerAnimator()) {
        animator->SetEnabled(true);
        animator->SetTrigger("Idle");
        animator->SetTrigger("FastBowl");
    }
    if (Bowler)
        if (auto* bowler = Bowler->GetComponent<BowlerAnimationManager>()) bowler->ball();
    if (ScreenManager* screens = Screens()) {
        screens->HidePanel(ScreenId::kBeatYourBestResult);
        // The world rank opened on top of the result screen goes with it.
        screens->HidePanel(ScreenId::kWorldRank);
    }
}

void GameManager::ChangeEnvironemnt() {
    if (environements.empty()) return;
    for (auto& environment : environements)
        if (environment) environment->SetActive(false);
    // The current index is shown first and then advanced for the next call. With 3 environments,
    // index 2 shows the third and wraps to 0; a larger index such as 5 also shows the third,
    // because 5 % 3 = 2.
    const size_t i = static_cast<size_t>(Constants::environmentIndex) % environements.size();
    if (environements[i]) environements[i]->SetActive(true);
    // The skybox list may be shorter than the environments; for an index beyond its end the
    // previous sky stays.
    if (sky && i < skyboxes.size()) sky->settings = skyboxes[i];
    ++Constants::environmentIndex;
    if (Constants::environmentIndex >= static_cast<int>(environements.size())) Constants::environmentIndex = 0;
}

void GameManager::OutWicket() {
    wicketDown = true;
    engine::Trace::Event("outcome", {{"kind", "wicket"}, {"runs", 0}});
    MatchEvents::wicketFell.Emit();
    MenuManager::SetBattingControls(false);
    MatchEvents::resultBanner.Emit("OUT");
    DestroyCurrentBall();
    InningsLog::Faced(Constants::ballNumber);
    CareerStats::InningsEnded();
}

void GameManager::PlayCutscene(int index) {
    engine::Trace::Event("celebration", {{"scene", index}});
    if (_cutSceneManager) _cutSceneManager->PlayCutscene(index);
}

void GameManager::BowlerCelebrate() { PlayCutscene(kBowlerCelebration); }

void GameManager::PlayerCelebrate() {
    if (Bowler) Bowler->SetActive(false);
    if (SoundManager* sound = SoundManager::instance.get()) {
        sound->PlayCommentrySound("crowd_six");
        sound->PlaySound("crowd_clapping");
    }
    MatchEvents::resultBanner.Emit("YOU WON");
    PlayCutscene(engine::Random::Range(1, 3));  // scene 1 or 2: the batsman's two win celebrations
}

void GameManager::PlayerDisoppoint() { PlayCutscene(kBatsmanDisappointment); }

void GameManager::Wait() {
    FinishBowling();
    if (ScreenManager* screens = Screens()) screens->ShowPanel(ScreenId::kLevelFailed);
    // Clears the ball count and matchDecided, so InningsOver is no longer true on their account.
    // The target and ball limit survive for another try at the level.
    Constants::ResetGameplayScene();
}

void GameManager::PlayNextTutorialStep() {
    if (MenuManager* menu = Menu())
        if (menu->battingSlider) menu->battingSlider->SetActive(true);
}

void GameManager::waitForSec() {
    MatchEvents::playFrozen.Emit();
    engine::Time::SetTimeScale(0);
}
