/*
 * Turns one ball's trigger and collision reports into match events and leads on to the next
 * delivery. A missed ball runs the Steps sequence, while a boundary runs either a cheerleader
 * celebration or a short delay; these paths meet in ResetBowlers, which has GameManager prepare
 * the next delivery unless the innings is over. Flags on the component keep one ball from
 * reporting the same thing twice, and the counts that outlast a ball live in the statics of
 * Constants and GameManager.
 */
#include "game/gameplay/BallManager.h"

#include <string>

#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/CommentarySystem.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/core/SoundManager.h"
#include "game/gameplay/DistanceDetector.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/MatchEvents.h"
#include "game/ui/MenuManager.h"

namespace {
constexpr float kStepsWait = 2.0f;  // missed ball to the next run-up
constexpr float kAdDelay = 0.5f;
constexpr float kCelebrationSeconds = 4.0f;
constexpr float kNextBallAfterBoundary = 2.5f;

// Without a SoundManager this does nothing, so callers need no check of their own.
void Sound(std::string_view id) {
    if (SoundManager* sound = SoundManager::instance.get()) sound->PlaySound(id);
}

void Commentary(const std::string& id) {
    if (CommentarySystem* commentary = CommentarySystem::instance.get()) commentary->PlayCommentrySound(id);
}

void Outcome(const char* kind, int runs) { engine::Trace::Event("outcome", {{"kind", kind}, {"runs", runs}}); }
}  // namespace

// Boundary passes the strings "Four", "Six" and "Ad" to Invoke and CancelInvoke, so a rename has
// to change both places.
BallManager::BallManager() {
    Expose("ResetBowlers", &BallManager::ResetBowlers);
    Expose("Four", &BallManager::Four);
    Expose("Six", &BallManager::Six);
    Expose("Ad", &BallManager::Ad);
    Expose("aaa", &BallManager::aaa);
}

void BallManager::OnTriggerEnter(engine::Collider& other) {
    GameManager* game = GameManager::instance.get();
    const engine::GameObject& hit = other.gameObject();
    // The flag drops at the first touch, so a second bounce of the same ball on the pitch gives no
    // effect or sound.
    if (hit.CompareTag("Pitch") && oncePitch) {
        if (game && game->ballHitVFX) game->ballHitVFX->SetActive(true);
        oncePitch = false;
        Sound("ball_pitch");
        if (game && game->ballTipPointer)
            if (auto* sprite = game->ballTipPointer->GetComponent<engine::MeshRenderer>()) sprite->visible = false;
    }
    if (hit.CompareTag("MissedBallCollider") && missed) {
        if (Constants::isFindDistance)
            if (GameManager* game = GameManager::instance.get())
                if (DistanceDetector* detector = game->_distanceDetector.get())
                    detector->missedAt = engine::Time::time();
        DistanceDetector::StopMeasuring();
        isMissed = true;
        StartSequence(Steps());
        missed = false;
        Outcome("missed", 0);
        MatchEvents::ballMissed.Emit();
        SetEnabled(false);
        // The clip number is read before it advances: at 4 this plays missed_ball4, and the
        // counter then returns to 1.
        Commentary("missed_ball" + std::to_string(GameManager::missed));
        // Four missed-ball clips, played in turn (as GameManager counts them).
        GameManager::missed = GameManager::missed >= 4 ? 1 : GameManager::missed + 1;
    }
}

engine::Sequence BallManager::Steps() {
    // After the last ball the sequence ends here, before the wait, so no further run-up is set up.
    if (Constants::ballNumber >= Constants::totalBalls) co_return;
    co_await engine::WaitForSeconds{kStepsWait};
    if (MenuManager* menu = MenuManager::instance.get())
        if (menu->fader) menu->fader->SetActive(true);
    if (GameManager* game = GameManager::instance.get()) {
        game->ResetBowler();
        game->ResetFielders();
        game->CloseAllCutScenes();
    }
    ResetBowlers();
}

void BallManager::OnTriggerExit(engine::Collider& other) {
    // Only a ball still in play: one over the rope already, or gathered, scores nothing more.
    if (other.gameObject().CompareTag("Boundary") && gameObject().CompareTag("Ball")) Boundary();
}

void BallManager::Boundary() {
    GameManager* game = GameManager::instance.get();
    // Losing the "Ball" tag makes the test in OnTriggerExit fail from now on, so this ball cannot
    // score a second boundary.
    gameObject().SetTag("Untagged");
    ++Constants::totalBoundaries;
    // OnCollisionEnter sets isBallGrounded once a played ball touches the ground, which makes the
    // boundary a four. The result is kept in a local because it is still needed after
    // ResetConstants.
    const int runs = Constants::isBallGrounded ? 4 : 6;
    Outcome(runs == 4 ? "four" : "six", runs);
    // Cheerleaders on every second boundary, unless even six runs more could reach the
    // target: a boundary that may win the match goes straight on to its result.
    const bool celebrate = Constants::totalBoundaries % 2 == 0 && Constants::totalRuns + 6 < Constants::totalTarget &&
                           Constants::isCheerLeader;
    // The count already includes this boundary, so the second and fourth qualify. With a target of
    // 50, 43 runs still allow a celebration (49 < 50), but 44 do not (50 < 50 is false).
    if (celebrate) {
        Constants::isCutScenePlaying = true;
        if (game && game->cheerLeader) game->cheerLeader->SetActive(true);
        if (game) game->ResetFieldersAnimation();
        MatchEvents::boundaryScored.Emit(runs);
        if (game) game->ResetConstants();
        // Calls still pending are dropped before new ones are scheduled, so one prompt check and
        // one end of celebration are waiting at most.
        CancelInvoke("Ad");
        CancelInvoke("Four");
        CancelInvoke("Six");
        Invoke("Ad", kAdDelay);
        Invoke(runs == 4 ? "Four" : "Six", kCelebrationSeconds);
        Sound("cheerleader");
    } else {
        Constants::isCutScenePlaying = false;
        if (game) game->ResetFieldersAnimation();
        MatchEvents::boundaryScored.Emit(runs);
        if (game) game->ResetConstants();
        CancelInvoke("Ad");
        Invoke("Ad", kAdDelay);
        // With no celebration to wait for, the bowler is reset at once and the next delivery
        // follows 2.5 seconds later; the other branch leaves both to EndCelebration after four
        // seconds.
        if (game) game->ResetBowler();
        Invoke(&BallManager::ResetBowlers, kNextBallAfterBoundary);
        Sound("crowd_clapping");
    }
}

void BallManager::Four() { EndCelebration(); }
void BallManager::Six() { EndCelebration(); }

void BallManager::EndCelebration() {
    Constants::isCutScenePlaying = false;
    MatchEvents::celebrationEnded.Emit();
    if (SoundManager* sound = SoundManager::instance.get()) sound->SoundOff();
    GameManager* game = GameManager::instance.get();
    if (game) game->ResetBowler();
    ResetBowlers();
    // ResetBowlers may return early when the innings is decided; hiding the cheerleaders here,
    // outside it, clears them in that case too.
    if (game && game->cheerLeader) game->cheerLeader->SetActive(false);
}

void BallManager::ResetBowlers() {
    // A decided innings bowls no more.
    if (GameManager::InningsOver()) return;
    GameManager* game = GameManager::instance.get();
    if (!game) return;
    game->PrepareNextDelivery();
}

void BallManager::Ad() {
    // With stepToBoundaryAd at 5 the prompt comes when the count stands at 4. The stored
    // preference is set at once, so later boundaries and later matches do not repeat it.
    if (Constants::totalBoundaries == Constants::stepToBoundaryAd - 1 && Constants::GetPref(PrefKeys::RateOnce) == 0) {
        Constants::SetPrefs(PrefKeys::RateOnce, 1);
        engine::Trace::Event("rate_prompt");
    }
}

void BallManager::aaa() { world().Destroy(gameObject()); }

void BallManager::OnCollisionEnter(const engine::Collision& collision) {
    const engine::GameObject* other = collision.gameObject.get();
    if (!other) return;
    if (other->CompareTag("Ground")) {
        // A bounce before the shot is ignored; otherwise a ball that pitched and was then hit
        // clean over the rope would count as four.
        if (Constants::isBallPlayed) Constants::isBallGrounded = true;
    } else if (other->CompareTag("fielder") && fake) {
        fake = false;
        Commentary("fake_fielding");
    }
}
