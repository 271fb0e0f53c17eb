/*
 * Drives the batting mini game through its public calls and checks stored preferences, coins,
 * panels and timers. Some tests load the scene themselves. The rest use a fixture that loads it
 * past the tutorial, and a second fixture adds a struck ball placed by hand. Preferences and the
 * static fields of Constants carry state between a test and the game, so they are written before
 * the call or load that should see them. Delays and deliveries pass only when a test steps frames
 * or seconds.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Input.h"
#include "engine/save/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/economy/Coins.h"
#include "game/minigame/BallManagerMiniGame.h"
#include "game/minigame/JoystickForMiniGame.h"
#include "game/minigame/TouchJoystickRotationMiniGame.h"
#include "tests/support/MiniGameWorld.h"

namespace {

using testing_support::LoadMiniGame;
using testing_support::TestWorld;

TEST(MiniGameLevels, PricesOfTheFirstAndLastLevel) {
    // Levels count from zero, so 0 and 9 are the first and the tenth. The bounce prices fit 82.5 a
    // level with the fraction dropped: 82 for the first, 825 for the tenth.
    EXPECT_EQ(MiniGameUpgradeShop::PowerPrice(0), 75);
    EXPECT_EQ(MiniGameUpgradeShop::BouncePrice(0), 82);
    EXPECT_EQ(MiniGameUpgradeShop::PowerPrice(9), 750);
    EXPECT_EQ(MiniGameUpgradeShop::BouncePrice(9), 825);
}

TEST(MiniGameLevels, FirstVisitShowsTheTutorialLayoutAndLevelTenSetsItsOwnPrices) {
    TestWorld t;
    MiniGame1Manager& g = LoadMiniGame(t);
    // With nothing stored beforehand, loading the scene itself leaves the starting power of 2300
    // in the preferences.
    EXPECT_EQ(Constants::GetPref(PrefKeys::PowerManager), 2300);
    EXPECT_EQ(g.panel.bounceText->text, "30");
    EXPECT_TRUE(g.panel.addPowerButtonFree->activeSelf());
    EXPECT_TRUE(g.panel.objective->activeSelf());
    EXPECT_FALSE(g.panel.tapToContinue->activeSelf());
    EXPECT_FALSE(g.panel.addPowerButton->activeSelf());

    // Both values go in before the second load, because the checks below read what loading makes
    // of them. Stored level 9 is level ten, whose power price is 750.
    Constants::SetPrefs(PrefKeys::MiniGame1LevelManager, 9);
    Constants::SetPrefs(PrefKeys::MiniGameTutorial, 3);
    MiniGame1Manager& ten = LoadMiniGame(t);
    EXPECT_EQ(ten.upgrades.cashRequiredForPower, 750);
    EXPECT_EQ(ten.panel.cashRequiredForPowerUps->text, "750");
    EXPECT_EQ(ten.shot.requiredForceInthislevel, 4400);
    EXPECT_TRUE(ten.panel.addPowerButtonWithAds->activeSelf());  // no coins: the advert offer
}

class MiniGameUpgrades : public ::testing::Test {
protected:
    void SetUp() override {
        // Stored before loading, so the scene comes up past the tutorial. Three is the value the
        // last tutorial step leaves behind.
        Constants::SetPrefs(PrefKeys::MiniGameTutorial, 3);
        game = &LoadMiniGame(t);
    }
    TestWorld t;
    // Points into the world held by t, so it is valid only while t lives.
    MiniGame1Manager* game = nullptr;
};

TEST_F(MiniGameUpgrades, CoinsBuyPowerWhenTheyCoverThePriceOnly) {
    Coins::Credit(80, "test");
    // Looks at the balance again after the credit, so that the paid button is offered: 80 coins
    // cover the first price of 75 and leave 5.
    game->CheckCash();
    EXPECT_TRUE(game->panel.addPowerButton->activeSelf());
    game->PowerADD();
    EXPECT_EQ(Constants::GetPref(PrefKeys::PowerManager), 2300 + game->upgrades.addPower);
    EXPECT_EQ(Coins::Balance(), 5);
    game->BounceADD();  // 82 > 5: nothing
    // Bounce is stored as a fraction and shown in hundredths, so this untouched 0.3 is the "30" on
    // the label.
    EXPECT_FLOAT_EQ(Constants::GetPrefFloat(PrefKeys::BounceManager), 0.3f);
    EXPECT_EQ(Coins::Balance(), 5);
}

// The stored value climbs by 0.05 a time, 0.97 to 1.02 to 1.07 to 1.12, while the ball's own
// bounciness is held at 1.
TEST_F(MiniGameUpgrades, BounceIsStoredAsGivenButTheBallNeverGoesPastOne) {
    Constants::SetPrefsFloat(PrefKeys::BounceManager, 0.97f);
    // A value the upgrade would not produce, so the check after it proves that the ball was
    // written to.
    game->shot.ballPhysics->SetBounciness(0.5f);
    Coins::Credit(1000, "test");
    game->BounceADD();  // 0.97 < 0.98: the ball takes it
    EXPECT_FLOAT_EQ(game->shot.ballPhysics->bounciness(), 1.0f);
    // Marks the ball again: if 0.6 is still there after the purchase, the upgrade left the
    // material alone.
    game->shot.ballPhysics->SetBounciness(0.6f);
    game->BounceADD();  // from 1.02 on, coins still go and the label rises, the ball stays
    EXPECT_FLOAT_EQ(game->shot.ballPhysics->bounciness(), 0.6f);
    EXPECT_EQ(game->panel.bounceText->text, "106");  // the whole part of 1.07 x 100 in floats
    Constants::whichAd = "Bounce";
    game->GaveRewardToUser();  // the advert reward has no cap test, the material clamps
    EXPECT_FLOAT_EQ(game->shot.ballPhysics->bounciness(), 1.0f);
    EXPECT_GT(Constants::GetPrefFloat(PrefKeys::BounceManager), 1.1f);
}

TEST_F(MiniGameUpgrades, DoublingPowerStopsAtTheLargestValue) {
    Constants::SetPrefs(PrefKeys::PowerManager, 1500000000);
    // Twice 1500000000 is 3000000000, above the int limit of 2147483647, so the result has to stop
    // at that limit.
    game->Power2X();
    EXPECT_EQ(Constants::GetPref(PrefKeys::PowerManager), INT_MAX);
    // Doubling again from the limit itself must stay there too.
    game->Power2X();
    EXPECT_EQ(Constants::GetPref(PrefKeys::PowerManager), INT_MAX);
    EXPECT_EQ(MiniGameUpgradeShop::DoubledPower(2300), 4600);
}

// Power near the top of a 32-bit count: every upgrade stops at the largest value instead of
// wrapping to a power that strikes the ball backwards, and one with nothing left to add
// takes no coins.
TEST_F(MiniGameUpgrades, PaidFreeAndAdvertPowerStopsAtTheLargestValue) {
    // Only 47 below INT_MAX, so an upgrade that adds more than 47 would overflow without the stop.
    constexpr int kNearTop = 2147483600;
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing; the game
        // comes in as the argument.
        void (*upgrade)(MiniGame1Manager&);
        int price;
    };
    const Case cases[] = {
        {"paid", [](MiniGame1Manager& g) { g.PowerADD(); }, 75},
        {"free", [](MiniGame1Manager& g) { g.PowerADDFree(); }, 0},
        {"advert",
         [](MiniGame1Manager& g) {
             Constants::whichAd = "Power";
             g.GaveRewardToUser();
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one game, so power and coins are both set afresh. Otherwise a case would
        // start from the limit and the balance left by the one before.
        Constants::SetPrefs(PrefKeys::PowerManager, kNearTop);
        Constants::SetPrefs(PrefKeys::TotalCash, 1000);
        c.upgrade(*game);
        EXPECT_EQ(Constants::GetPref(PrefKeys::PowerManager), INT_MAX);
        EXPECT_EQ(Coins::Balance(), 1000 - c.price);
        // The power now stands at the limit, so this call has nothing to add. The paid case stays
        // at 925 coins instead of dropping to 850.
        c.upgrade(*game);
        EXPECT_EQ(Constants::GetPref(PrefKeys::PowerManager), INT_MAX);
        EXPECT_EQ(Coins::Balance(), 1000 - c.price) << "nothing left to buy takes nothing";
    }
    EXPECT_EQ(MiniGameUpgradeShop::AddedPower(2300, 200), 2500);
    // The sum is held at the lower end as well: 5 above INT_MIN less 10 would fall below the
    // range.
    EXPECT_EQ(MiniGameUpgradeShop::AddedPower(INT_MIN + 5, -10), INT_MIN);
}

TEST_F(MiniGameUpgrades, APowerSavedBelowZeroStrikesNothingBackwards) {
    // This is what 2147483600 + 100 becomes when it wraps round 32 bits.
    Constants::SetPrefs(PrefKeys::PowerManager, -2147483596);  // wrapped by an older game
    game->Shot();
    // Compared exactly, not within a tolerance, since even a tiny negative force would push the
    // ball the wrong way.
    EXPECT_EQ(game->shot.fForce, 0.0f);
    EXPECT_EQ(game->shot.uForce, 0.0f);
}

TEST_F(MiniGameUpgrades, AvatarsStopAtTheLastAndItsUpgradeHides) {
    const int last = static_cast<int>(game->panel.avatarList.size()) - 1;
    // One short of the end, so a single upgrade reaches the last avatar and the next attempts have
    // nowhere to go.
    Constants::SetPrefs(PrefKeys::AvatarNumber, last - 1);
    game->FreeAvatar();
    EXPECT_EQ(Constants::GetPref(PrefKeys::AvatarNumber), last);
    // With no avatar left to offer, both the preview of the next one and its advert button
    // disappear.
    EXPECT_FALSE(game->panel.nextAvatarImage->gameObject().activeSelf());
    EXPECT_FALSE(game->panel.avatarButonAds->activeSelf());
    // Tries the free and the advert route once more; a number above last would lie outside
    // avatarList.
    game->FreeAvatar();
    Constants::whichAd = "Avatar";
    game->GaveRewardToUser();
    EXPECT_EQ(Constants::GetPref(PrefKeys::AvatarNumber), last);
}

TEST_F(MiniGameUpgrades, PayoutsAreDoubledExactlyOnce) {
    game->LevelComplete();
    Constants::whichAd = "DoubleCashMiniGame";
    // The reward arrives twice and a claim follows, yet the balance ends at 100, so repeated calls
    // do not pay again.
    game->GaveRewardToUser();
    game->GaveRewardToUser();
    game->ClaimButtonPressed();
    EXPECT_EQ(Coins::Balance(), 100);
    EXPECT_TRUE(game->panel.homeButtons->activeSelf());

    game->LevelFailed();
    EXPECT_EQ(game->panel.levelFailedCash->text, "CASH 37");
    // The doubled label is not twice the printed 37; the pair fits 37.5 doubled to 75 and cut to
    // 37 for display.
    EXPECT_EQ(game->panel.doubleCashLevelFailedCash->text, "CASH 75");
    // The other order: the claim comes first and pays 37 on top of 100, and the advert reward that
    // follows adds nothing.
    game->ClaimButtonPressedLevelFailed();
    Constants::whichAd = "DoubleCashMiniGameLevelFailed";
    game->GaveRewardToUser();
    EXPECT_EQ(Coins::Balance(), 137);
}

// A struck ball placed by hand: at rest, `metres` up the ground from the start point.
class MiniGameShot : public MiniGameUpgrades {
protected:
    BallManagerMiniGame& BallAt(float metres) {
        engine::GameObject& ball = t.world.CreateObject("Struck");
        // Offset along z from the point where distance is measured, so the argument is the
        // distance the tracker finds.
        ball.transform().SetPosition(game->shot.startDistancePosition->transform().position() +
                                     engine::Vec3(0, 0, metres));
        // Kinematic, so gravity and contacts leave it where it was put and it counts as stopped.
        ball.AddComponent<engine::Rigidbody>().SetKinematic(true);
        auto& tracker = ball.AddComponent<BallManagerMiniGame>();
        // Set before any frame is stepped, so the tracker's first look at the ball already finds
        // it.
        tracker.stopDistance = true;
        return tracker;
    }
};

TEST_F(MiniGameShot, ABallThatStopsPastTheTargetWinsAndNothingRestartsAfter) {
    game->shot.totalDistance = 60;
    game->shot.isGrounded = true;
    BallManagerMiniGame& ball = BallAt(61);
    // One frame is enough for the tracker to judge the ball. It then starts one of three named
    // timers, and IsInvoking shows which is pending.
    t.Frames(1);
    EXPECT_TRUE(ball.IsInvoking("wait"));
    EXPECT_FALSE(ball.IsInvoking("Restart"));
    EXPECT_FALSE(ball.IsInvoking("LevelFailed"));
    EXPECT_FALSE(game->panel.distanceFlag->activeSelf());  // a won ball places no flag
    // Long enough for the "wait" timer to run out; only then does the popup open and the stored
    // level move from 0 to 1.
    t.Seconds(5);
    EXPECT_TRUE(game->panel.levelCompletePopup->activeSelf());
    EXPECT_EQ(Constants::GetPref(PrefKeys::MiniGame1LevelManager), 1);
}

TEST_F(MiniGameShot, ShortBallsBringTheNextDeliveryUntilTheFourth) {
    game->shot.totalDistance = 60;
    game->shot.isGrounded = true;
    // Two balls already used. Each BallAt below adds one, so the first is the third and still
    // earns another delivery, while the next is the fourth and ends the level.
    game->shot.levelFailedCount = 2;
    BallManagerMiniGame& third = BallAt(40);  // counted as the third on creation
    t.Frames(1);
    EXPECT_TRUE(third.IsInvoking("Restart"));
    BallManagerMiniGame& fourth = BallAt(40);
    t.Frames(1);
    EXPECT_TRUE(fourth.IsInvoking("LevelFailed"));
    t.Seconds(4.5);
    EXPECT_TRUE(game->panel.levelFailedPopup->activeSelf());
}

TEST_F(MiniGameShot, TheFailedCardShowsHowFarTheLastBallWentAndTheRivalsShortOfTheTarget) {
    Constants::opponent1Name = "Kabir";
    Constants::opponent2Name = "Rohan";
    Constants::opponent3Name = "";  // not found: its row stays empty
    game->shot.totalDistance = 60;
    game->shot.isGrounded = true;
    // Three balls are used up, so the one created below is the fourth and its stop brings up the
    // failed card.
    game->shot.levelFailedCount = 3;
    BallAt(40.5f);  // the fourth, short
    t.Seconds(4.5);
    ASSERT_TRUE(game->panel.levelFailedPopup->activeSelf());
    const auto& names = game->panel.multiplayerNamesTextLevelFailed;
    const auto& metres = game->panel.multiplayerDistanceTextLevelFailed;
    // Stops here if the rows are missing, because the checks below index up to row 3.
    ASSERT_EQ(metres.size(), 4u);
    EXPECT_EQ(names[0]->text, "You");
    // Metres are shown as a whole number with the fraction dropped, so 40.5 reads 40M.
    EXPECT_EQ(metres[0]->text, "40M");
    EXPECT_EQ(names[1]->text, "Kabir");
    // std::stoi reads the leading digits and stops at the unit letter. For a target of 60 the
    // rival must land between 49 and 57.
    const int rival = std::stoi(metres[1]->text);
    EXPECT_GE(rival, 60 - 11);
    EXPECT_LE(rival, 60 - 3);
    EXPECT_EQ(names[2]->text, "Rohan");
    EXPECT_EQ(metres[3]->text, "");
}

TEST_F(MiniGameShot, NoRaceIsRunUntilTheTargetIsMeasured) {
    // Zero stands for a target not measured yet. Compared with it, a ball at 30 metres would
    // already count as a winner.
    game->shot.totalDistance = 0;
    game->shot.isGrounded = true;
    BallManagerMiniGame& ball = BallAt(30);
    // BallAt leaves the ball kinematic; it has to be released before it can carry a velocity, and
    // gravity goes off so that it moves only along the ground.
    ball.gameObject().GetComponent<engine::Rigidbody>()->SetKinematic(false);
    ball.gameObject().GetComponent<engine::Rigidbody>()->SetUseGravity(false);
    ball.gameObject().GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, 5});
    t.Frames(1);
    EXPECT_FALSE(ball.IsInvoking("wait"));
    EXPECT_EQ(game->panel.player1->GetComponent<engine::UiRect>()->anchoredPosition().y, 0);
}

TEST_F(MiniGameShot, MarkersClimbByTheirFactors) {
    game->shot.totalDistance = 100;
    // Half a metre clear of a whole number, so the slight movement in the frame below cannot carry
    // the ball into another metre.
    BallManagerMiniGame& ball = BallAt(50.5f);
    // Fixed by hand so that the rival's marker has a known height, here half of the player's.
    ball.tempOpponentVal = 2;
    ball.gameObject().GetComponent<engine::Rigidbody>()->SetKinematic(false);
    ball.gameObject().GetComponent<engine::Rigidbody>()->SetUseGravity(false);
    // Just above rest: the ball still counts as moving, but its distance hardly changes.
    ball.gameObject().GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, 0.01f});
    game->panel.player2->SetActive(true);
    t.Frames(1);
    EXPECT_FLOAT_EQ(game->panel.player1->GetComponent<engine::UiRect>()->anchoredPosition().y,
                    400 * game->panel.markerScale);
    EXPECT_FLOAT_EQ(game->panel.player2->GetComponent<engine::UiRect>()->anchoredPosition().y,
                    200 * game->panel.markerScale);
}

// Sends the same swing twice with only the hit zone flag changed, so the flag alone decides
// whether a struck ball appears.
TEST_F(MiniGameShot, ASwingConnectsOnlyWithTheBallInTheHitZone) {
    game->shot.ballColliderMiniGame1 = false;
    game->shot.player->SendMessage("Shot");
    EXPECT_FALSE(game->shot.ballCloneAfterShot);
    game->shot.ballColliderMiniGame1 = true;
    game->shot.player->SendMessage("Shot");
    EXPECT_TRUE(game->shot.ballCloneAfterShot);
}

// One pull of the stick and what must follow: the angle in degrees, whether the arrow is green,
// and its vertical scale.
struct AimCase {
    engine::Vec2 drag;
    int angle;
    bool green;
    float height;
};

TEST_F(MiniGameUpgrades, TheJoystickAimsAndColoursTheArrow) {
    auto* stick = game->panel.fixedJoyStick->GetComponent<JoystickForMiniGame>();
    auto* rotation = game->panel.fixedJoyStick->GetComponent<TouchJoystickRotationMiniGame>();
    stick->SetDeadZone(0.5f);
    // The angles fit 70 times the sideways part, cut to a whole number and negative when the stick
    // points below level. The second pull is scaled back to the rim, which makes x about 0.9998,
    // so 69.98 becomes 69.
    const AimCase cases[] = {
        {{3, 0}, 70, true, 1},  // beyond the rim: length 1
        {{1, -0.02f}, -69, true, 1.02f},
        {{0.3f, 0}, 0, false, 0},  // inside the dead zone
    };
    for (const AimCase& c : cases) {
        // Deflect updates the input and the arrow at once; no frame is stepped before the checks.
        stick->Deflect(c.drag);
        EXPECT_EQ(TouchJoystickRotationMiniGame::ShotAngle(stick->Horizontal(), stick->Direction().y), c.angle);
        const auto* image = rotation->directionArrow->gameObject().GetComponent<engine::Image>();
        EXPECT_EQ(image->color.g > 0.5f, c.green);
        EXPECT_NEAR(rotation->directionArrow->transform().localScale().y, c.height, 0.01f);
    }
    // The last case left the stick at zero, so a full aim is set again before letting go.
    stick->Deflect({1, 0});
    stick->Release();  // the aim stays for the strike
    EXPECT_EQ(stick->input, engine::Vec2(1, 0));
}

}  // namespace

namespace {

TEST(MiniGameTutorial, TheFirstBallWaitsInTheHitZoneUntilTheJoystickIsTouched) {
    TestWorld t;
    MiniGame1Manager& g = LoadMiniGame(t);
    // Taking the free power is the first tutorial step and moves the stored step from 0 to 1.
    g.PowerADDFree();
    EXPECT_EQ(Constants::GetPref(PrefKeys::MiniGameTutorial), 1);
    g.panel.fixedJoyStick->SetActive(true);
    g.TapToPlay();
    // Stops as soon as the ball reaches the hit zone. The frame limit turns a delivery that never
    // arrives into a failed assertion instead of an endless loop.
    for (int frame = 0; frame < 400 && !g.shot.ballColliderMiniGame1; ++frame) t.Frames(1);
    ASSERT_TRUE(g.shot.ballColliderMiniGame1);
    EXPECT_EQ(Constants::GetPref(PrefKeys::MiniGameTutorial), 2);
    t.Seconds(0.3);
    ASSERT_TRUE(g.shot.ballClone);
    // Kinematic means the ball is held in place, so a new player has time to find the joystick.
    EXPECT_TRUE(g.shot.ballClone->GetComponent<engine::Rigidbody>()->isKinematic());
    auto* hint = g.panel.fixedJoyStick->GetComponent<engine::Animator>();
    EXPECT_TRUE(hint->enabled());
    engine::PointerEventData press;
    // The first touch ends the tutorial: the step becomes 3 and the hint animation stops.
    g.panel.fixedJoyStick->GetComponent<JoystickForMiniGame>()->OnPointerDown(press);
    EXPECT_EQ(Constants::GetPref(PrefKeys::MiniGameTutorial), 3);
    EXPECT_FALSE(hint->enabled());
}

TEST(MiniGameTutorial, AMissedBallEndsAtTheBackstopAndTheNextDeliveryFollows) {
    TestWorld t;
    Constants::SetPrefs(PrefKeys::MiniGameTutorial, 3);
    MiniGame1Manager& g = LoadMiniGame(t);
    // Hidden by hand, so that seeing it again at the end proves the next delivery was offered.
    g.panel.tapToContinue->SetActive(false);
    g.TapToPlay();
    for (int frame = 0; frame < 600 && !g.shot.ballClone; ++frame) t.Frames(1);
    ASSERT_TRUE(g.shot.ballClone);
    // The first loop waits for the ball to be bowled, this one for it to be removed. The reference
    // turns false once the object is gone.
    for (int frame = 0; frame < 300 && g.shot.ballClone; ++frame) t.Frames(1);
    EXPECT_FALSE(g.shot.ballClone);  // gone at the backstop, never struck
    EXPECT_FALSE(g.panel.tapToContinue->activeSelf());
    // The prompt does not return with the ball's removal but after a delay, which this wait
    // outlasts.
    t.Seconds(2.1);
    EXPECT_TRUE(g.panel.alphaImage->activeSelf());
    EXPECT_TRUE(g.panel.tapToContinue->activeSelf());
    EXPECT_EQ(g.shot.levelFailedCount, 0);  // a missed delivery is not one of the visit's four
}

}  // namespace

namespace {

TEST(MiniGameJoystick, SnappingKeepsTheSignOfTheAxisNearestTheInput) {
    JoystickForMiniGame stick;
    stick.snapX = stick.snapY = true;
    const struct {
        engine::Vec2 input;
        float horizontal, vertical;
    } cases[] = {
        {{0.1f, 0.9f}, 0, 1},     // 6 degrees from up: straight up
        {{0.7f, 0.7f}, 1, 1},     // the diagonal keeps both
        {{-0.9f, 0.05f}, -1, 0},  // nearly level: sideways only
        {{0, 0}, 0, 0},
    };
    for (const auto& c : cases) {
        stick.input = c.input;
        EXPECT_EQ(stick.Horizontal(), c.horizontal);
        EXPECT_EQ(stick.Vertical(), c.vertical);
    }
    // With only the sideways axis in use the nearest-axis rule no longer applies: this input leans
    // about 13 degrees from up, yet gives a full 1.
    stick.axisOptions = JoystickForMiniGame::AxisOptions::Horizontal;
    stick.input = {0.2f, 0.9f};
    EXPECT_EQ(stick.Horizontal(), 1);
}

TEST_F(MiniGameUpgrades, KeysAimTheJoystickAndLettingGoSwings) {
    game->panel.fixedJoyStick->SetActive(true);
    auto* stick = game->panel.fixedJoyStick->GetComponent<JoystickForMiniGame>();
    auto* batsman = game->shot.player->GetComponent<engine::Animator>();
    engine::Input::SetKey(engine::Key::Right, true);
    engine::Input::SetKey(engine::Key::Up, true);
    t.Frames(1);
    // Two keys give (1, 1), which is scaled to length 1, so each part is 0.7071. The angle then
    // fits 70 x 0.7071 = 49.5, cut to 49.
    EXPECT_NEAR(stick->input.x, 0.7071f, 1e-3f);
    EXPECT_EQ(Constants::directionAngleForShot, 49);
    engine::Input::SetKey(engine::Key::Right, false);
    engine::Input::SetKey(engine::Key::Up, false);
    t.Frames(1);
    // The animator may already have used up the trigger within this frame, so being in the state
    // counts as well.
    EXPECT_TRUE(batsman->IsTriggerSet("Shot") || batsman->IsInState("Shot"));
    EXPECT_EQ(Constants::directionAngleForShot, 49);  // the aim outlives the release
    // Key state is static and outlives this world, so it is cleared for the tests that follow.
    engine::Input::Reset();
}

}  // namespace
