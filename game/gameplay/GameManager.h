#pragma once
// The batting scene's controller: bowls, grades the swing by the ball's distance,
// relaunches the struck ball, switches cameras, and prepares the next ball.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Environment.h"
#include "game/core/ShotGrade.h"
#include "game/gameplay/VariedBowling.h"

class DirectionManager;
class PlayerAnimationManager;
class DistanceDetector;
class BowlingManager;
class OutManager;
class FieldngManager;
class CutSceneManager;
class BatsmanFigure;
class UIManager;
namespace engine {
class Animator;
}

class GameManager : public engine::Component {
public:
    static inline engine::Ref<GameManager> instance;

    // Commentary clip indices of each family, 1 at start; they carry over between matches.
    static inline int six = 1;
    static inline int four = 1;
    static inline int missed = 1;
    static inline int fielding = 1;

    std::string ballPrefab = "Ball";  // template of the delivered ball
    std::vector<engine::Ref<engine::GameObject>> environements;
    std::vector<engine::EnvironmentSettings> skyboxes;  // same indices as environements
    engine::Ref<engine::Environment> sky;               // the scene's sky, set per environment

    engine::Ref<DirectionManager> _directionManager;
    engine::Ref<PlayerAnimationManager> _playerAnimationManager;
    engine::Ref<DistanceDetector> _distanceDetector;
    engine::Ref<BowlingManager> _bowlingManager;
    engine::Ref<OutManager> _outManager;
    engine::Ref<FieldngManager> _fieldingManager;
    engine::Ref<CutSceneManager> _cutSceneManager;

    engine::Ref<engine::GameObject> Player;
    engine::Ref<BatsmanFigure> batsmanFigure;  // the batsman as drawn; none with simple figures
    engine::Ref<engine::GameObject> Bowler;
    engine::Ref<engine::GameObject> ballClone;           // the ball while it can still be struck
    engine::Ref<engine::GameObject> ballCloneToDestroy;  // the ball until it is destroyed
    engine::Ref<engine::GameObject> bowlingPitchPoint;   // where the delivery is aimed
    engine::Ref<engine::GameObject> mainCamera;
    engine::Vec3 mainCameraLocal{0};  // metres in its rig: where the main camera comes back to
    engine::Ref<engine::GameObject> ballFollowCamera;
    engine::Ref<engine::GameObject> batHitVFX;
    engine::Ref<engine::GameObject> ballHitVFX;
    engine::Ref<engine::GameObject> ballTipPointer;
    engine::Ref<engine::GameObject> stump;
    engine::Ref<engine::GameObject> cheerLeader;
    std::string shotIndicationForCommentary;
    // Seconds from letting the joystick go to the swing's strike event (the scene's swing).
    float swingLead = 0.15f;
    // Game seconds when the joystick was let go for the swing under way; -1: none.
    double swingStartedAt = -1;
    bool wicketDown = false;  // a wicket has ended the innings; ResetBeatYourBest carries it on
    // This innings began at the tutorial's first step: it is the tutorial's own innings,
    // endless, rather than a match that a tutorial left half-way resumes in.
    bool tutorialInnings = false;

    GameManager();

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The grade of a tap at distance d (metres) while the ball is (f) or is not in the measuring zone.
    static ShotGrade Grade(float d, bool f);
    // "PERFECT", "GOOD", "OKAY", "TOO EARLY", "TOO LATE".
    static const char* BannerText(ShotGrade grade);
    // The stored "Precise timing" setting: the swing is graded at its input's moment.
    static bool PreciseTiming();
    // The innings' varied bowlers, when the bowling is varied (VariedBowling::On).
    VariedBowling variedBowling;

    // What a swing was graded on: the distance (metres), whether the ball was in the
    // measuring zone, and the ball's speed (m/s, negative once it has passed the point).
    struct StrikeReading {
        float d = 100;
        bool inZone = false;
        float approachSpeed = 0;
        float ballDistance = 100;  // metres from the point to where the ball really was
        double strikeTime = 0;     // game seconds of the strike moment
        bool passed = false;       // the ball had already gone by the measuring point
    };
    // The grade of a strike: by the distance table, except that a ball which has already
    // gone by the batsman can only be late.
    static ShotGrade Grade(const StrikeReading& reading);
    // The reading the next swing's strike gets now, by the setting in force.
    StrikeReading ReadStrike();

    void StartBowling();
    void BallBowling();
    void ShotTheBall();
    void PlayShotSound();
    void PerfectShot();
    void GoodShot();
    void OkayShot();
    void TooEarlyShot();
    void LateShot();
    void SwitchToBallFollowCamera();
    void SwitchToMainCamera();
    void ResetBowler();
    // Everything back in place for the next ball, which the bowler then runs in to
    // bowl: the per-ball flags, the fielders, the main camera, and the old ball gone.
    // The bowler himself is reset (ResetBowler) when the ball ends.
    void PrepareNextDelivery();
    void ResetPlayer();
    void ResetConstants();
    void ResetFielders();
    // The fielders back to idle (boundaries, scoring) and every celebration scene closed.
    void ResetFieldersAnimation();
    void CloseAllCutScenes();
    void DestroyCurrentBall();
    void FinishBowling();
    void ResetBeatYourBest();
    void ChangeEnvironemnt();
    void OutWicket();
    void PlayerCelebrate();
    void PlayerDisoppoint();
    // Bound in the scene: the bowler stops and the level-failed screen opens on a fresh innings.
    void Wait();
    // Bound in the scene: the batting slider comes up.
    void PlayNextTutorialStep();
    // Bound in the scene: the match freezes with the customization hint showing.
    void waitForSec();
    // The fielding side's huddle after a wicket (cut scene 0).
    void BowlerCelebrate();

    // True once the innings has used its balls, lost its wicket or has a result waiting:
    // the next-ball resets then bowl no more.
    static bool InningsOver();

private:
    // Where the batsman's stumps stand: what the varied bowlers aim at.
    engine::Vec3 BatsmansStumps() const;

    StrikeReading ReadAt(double strikeTime) const;
    // Whether a ball at `ball` is beyond the measuring point on its way from the bowler.
    bool PastThePoint(const engine::Vec3& ball) const;
    void ShowTimingFeedback() const;
    // The graded shot 0.05 s after the strike: by name on game time, or with precise
    // timing at the first physics step from the strike moment + 0.05 s.
    void ScheduleShot(ShotGrade grade, double strikeTime);
    void CarryOutShot(ShotGrade grade);
    std::optional<ShotGrade> pendingShot_;
    double pendingShotAt_ = 0;
    float timingOffsetMs_ = 0;  // of the swing graded last; NaN: nothing to show
    void StrikeBall(ShotGrade grade, float multiplierMin, float multiplierMax);
    void MissBall(ShotGrade grade);
    void FollowBall(float distance, float height);
    void Sound(std::string_view id);
    void Commentary(const std::string& id);
    engine::Animator* BowlerAnimator() const;
    engine::Animator* PlayerAnimator() const;
    void PlayCutscene(int index);
};
