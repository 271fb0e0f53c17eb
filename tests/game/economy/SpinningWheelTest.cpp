// The prize wheel: its odds, the 20-minute wait on a clock that may jump either way, the
// stored free spins, and the stored moment's one text form.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/save/PlayerPrefs.h"
#include "game/core/PrefKeys.h"
#include "game/economy/BulbLights.h"
#include "game/economy/Coins.h"
#include "game/economy/MenuHandler.h"
#include "game/economy/SpinningWheelController.h"
#include "game/economy/WheelTime.h"
#include "tests/support/ItemsWorld.h"

namespace {

using Wheel = SpinningWheelController;

// 2026-03-01 10:00:00 UTC.
constexpr std::int64_t kTen = 1772359200;

// Runs the real wheel screen on two separate clocks. WheelTime reads the member now, which moves
// only when a test changes it, while Frames and Seconds drive the turning and the delayed calls. A
// ten-second spin therefore takes nothing off the twenty-minute wait, and a test can set the clock
// forwards or backwards at will. Tests open the screen through the menu, spin, and then read the
// stored prefs, the wheel's texts and the trace.
struct WheelWorld : testing_support::ItemsWorld {
    WheelWorld() {
        WheelTime::source = [this] { return now; };
    }
    // The source captures this world by pointer, so it must be cleared before the world goes.
    ~WheelWorld() { WheelTime::source = nullptr; }
    Wheel& Open() {
        engine::GameObject* screen = MenuHandler::instance->OpenSpinWheel_Listner();
        EXPECT_NE(screen, nullptr);
        Frames(20);  // past the first start's free spin (0.2 s)
        return *screen->GetComponent<Wheel>();
    }
    // Spins and lets the turn end (at most 9 s).
    void SpinToTheEnd(Wheel& wheel) {
        wheel.Spin();
        Seconds(10);
    }
    // The two frames let the wheel notice the new time. Fractions are allowed: 1.2 minutes is 72
    // seconds.
    void Minutes(double m) {
        now += static_cast<std::int64_t>(m * 60);
        Frames(2);
    }
    int WheelEvents() const {
        int n = 0;
        for (const std::string& line : engine::Trace::Lines())
            if (nlohmann::json::parse(line)["ev"] == "wheel") ++n;
        return n;
    }
    std::int64_t now = kTen;
};

TEST(WheelOdds, ManySeededSpinsShareThePrizesByTheTableAndStopInTheirSegments) {
    testing_support::ItemsWorld w;
    // DecideReward is called on a bare component, with no screen and no turning, which keeps 40000
    // draws quick.
    Wheel& wheel = w.Object("Wheel").AddComponent<Wheel>();
    engine::Random::Seed(11);
    const std::map<std::string, double> expected = {{"3 x Keys", 0.15}, {"1 x Plane", 0.15}, {"100 Coins", 0.20},
                                                    {"1 x Key", 0.25},  {"3 x Cars", 0.10},  {"500 x Coins", 0.15}};
    std::map<std::string, int> seen;
    constexpr int kSpins = 40000;
    for (int i = 0; i < kSpins; ++i) {
        const int angle = wheel.DecideReward();
        ++seen[wheel.RewardName];
        // With the spin's 25 degrees back, the stop lies inside the prize's own 60 degrees.
        const int stop = ((angle - 25) % 360 + 360) % 360;
        const int centre = wheel.segment * 60;
        // Brings the distance from the centre into -180 to 179, so that it also works across zero:
        // stop 350 with centre 0 gives 890 % 360 - 180 = -10. The strict bound of 30 below also
        // rejects a stop on the border of two segments.
        const int off = ((stop - centre) % 360 + 540) % 360 - 180;
        ASSERT_LT(std::abs(off), 30) << wheel.RewardName << " at " << angle;
    }
    // For 40000 draws the widest spread, at a share of 0.25, is about 0.002, so 0.01 leaves ample
    // room while still catching a changed table.
    for (const auto& [name, share] : expected)
        EXPECT_NEAR(static_cast<double>(seen[name]) / kSpins, share, 0.01) << name;
    // Reading seen[name] above adds a name that never came up, with a count of 0, and that fails
    // the share check. What this size catches is the opposite: a prize name outside the table.
    EXPECT_EQ(seen.size(), expected.size());
}

TEST(Wheel, TheFirstOpeningGivesOneFreeSpinAndASpinThenWaitsTwentyMinutes) {
    WheelWorld w;
    Wheel& wheel = w.Open();
    EXPECT_EQ(Constants::GetPref(PrefKeys::FirstSpin), 1);
    EXPECT_TRUE(Wheel::freeAvailable);
    EXPECT_EQ(wheel.RemaininSpins->text, "1");
    w.SpinToTheEnd(wheel);
    EXPECT_EQ(w.WheelEvents(), 1);
    EXPECT_TRUE(wheel.dialogueBox->activeSelf());
    EXPECT_EQ(wheel.rewardText->text, wheel.RewardName);
    EXPECT_FALSE(wheel.Bulbanimation->enabled());
    // The wheel stopped with the prize's segment under the pointer.
    const float z = std::fmod(wheel.spinningWheel->transform().localEulerAngles().z + 720.0f, 360.0f);
    // Same wrap as in the odds test, in floats: the result is the signed angle between the wheel's
    // rest and the prize's centre.
    const float off = std::fmod(z - wheel.segment * 60.0f + 540.0f, 360.0f) - 180.0f;
    EXPECT_LT(std::abs(off), 30.0f);
    EXPECT_FALSE(Wheel::freeAvailable);
    EXPECT_EQ(wheel.RemaininSpins->text, "0");
    EXPECT_TRUE(wheel.countdownText->gameObject().activeSelf());
    // Still the full wait although ten seconds were played, because the wheel's clock has not
    // moved.
    EXPECT_EQ(wheel.countdownText->text, "20:00");
    // A tap now lights the rim but turns nothing.
    wheel.Spin();
    w.Seconds(10);
    EXPECT_EQ(w.WheelEvents(), 1);
    w.Minutes(19);
    EXPECT_FALSE(Wheel::freeAvailable);
    EXPECT_EQ(wheel.countdownText->text, "01:00");
    // 19 and 1.2 minutes make 20.2, just past the wait.
    w.Minutes(1.2);
    EXPECT_TRUE(Wheel::freeAvailable);
    EXPECT_TRUE(wheel.spinBtn->activeSelf());
    EXPECT_FALSE(wheel.countdownText->gameObject().activeSelf());
}

TEST(Wheel, AClockSetBackBeforeTheLastSpinWaitsTwentyMinutesFromNowNotUntilTheClockCatchesUp) {
    WheelWorld w;
    Wheel& wheel = w.Open();
    w.SpinToTheEnd(wheel);
    ASSERT_FALSE(Wheel::freeAvailable);
    // The stored spin now lies three hours ahead. Left alone it would hold the wheel for 3 hours
    // 20 minutes; the wheel rewrites it to the present moment, so 21 minutes are enough.
    w.now -= 3 * 3600;
    w.Frames(2);
    EXPECT_EQ(engine::PlayerPrefs::GetString(PrefKeys::PlayTime), WheelTime::Format(w.now));
    EXPECT_FALSE(Wheel::freeAvailable);
    w.Minutes(21);
    EXPECT_TRUE(Wheel::freeAvailable);
}

TEST(Wheel, AStoredSpinAtAFutureMomentIsBroughtBackToNowWhenTheWheelOpens) {
    WheelWorld w;
    // Marks the first opening as done, so no welcome spin is given and the stored moment alone
    // decides.
    Constants::SetPrefs(PrefKeys::FirstSpin, 1);
    Constants::SetPrefsString(PrefKeys::PlayTime, WheelTime::Format(kTen + 5 * 3600));
    Wheel& wheel = w.Open();
    EXPECT_FALSE(Wheel::freeAvailable);
    EXPECT_EQ(wheel.stringTime, WheelTime::Format(w.now));
    w.Minutes(20.5);
    EXPECT_TRUE(Wheel::freeAvailable);
}

class UnreadablePlayTime : public ::testing::TestWithParam<const char*> {};

TEST_P(UnreadablePlayTime, CountsAsNoWait) {
    WheelWorld w;
    Constants::SetPrefs(PrefKeys::FirstSpin, 1);
    Constants::SetPrefsString(PrefKeys::PlayTime, GetParam());
    Wheel& wheel = w.Open();
    EXPECT_TRUE(Wheel::freeAvailable);
    EXPECT_TRUE(wheel.spinBtn->activeSelf());
    w.SpinToTheEnd(wheel);
    EXPECT_EQ(w.WheelEvents(), 1);
    // The spin stored a readable moment: the wait applies again.
    EXPECT_FALSE(Wheel::freeAvailable);
}

// The stored form is month first, zero-padded and 24-hour, so these fail on order, range, padding
// or trailing text. 30 February must be refused, not rolled over: it would become 2 March 2026, a
// day after the test's clock, and be taken for a future spin that starts a wait.
INSTANTIATE_TEST_SUITE_P(Texts, UnreadablePlayTime,
                         ::testing::Values("", "YOU", "2000-01-01 00:00:00", "13/01/2000 00:00:00",
                                           "02/30/2026 10:00:00", "01/01/2000 24:00:00", "1/1/2000 0:0:0",
                                           "01/01/2000 00:00:00 PM"));

TEST(Wheel, StoredFreeSpinsNeedNoWaitAndEachSpinUsesOne) {
    WheelWorld w;
    Constants::SetPrefs(PrefKeys::FirstSpin, 1);
    // The last spin is put at the present moment, so the whole wait is outstanding and only the
    // stored spins can make the wheel available.
    Constants::SetPrefsString(PrefKeys::PlayTime, WheelTime::Format(kTen));  // just spun
    Constants::SetPrefs(PrefKeys::UFreeSpins, 3);
    Wheel& wheel = w.Open();
    EXPECT_EQ(wheel.RemaininSpins->text, "3");
    for (int left = 2; left >= 0; --left) {
        ASSERT_TRUE(Wheel::freeAvailable) << left;
        w.SpinToTheEnd(wheel);
        EXPECT_EQ(Constants::GetPref(PrefKeys::UFreeSpins), left);
        // The prize box of one spin is closed before the next is taken.
        wheel.CloseDialogueBox();
    }
    EXPECT_EQ(w.WheelEvents(), 3);
    EXPECT_FALSE(Wheel::freeAvailable);
    // The watch-video button shows a rewarded advert; its reward stores a spin and clears the wait.
    ASSERT_TRUE(wheel.watchAdbtn->gameObject().activeSelf());
    wheel.WatchVideoAdsClicked();
    EXPECT_EQ(Constants::whichAd, Wheel::kRewardKind);
    ASSERT_TRUE(w.house->showing());
    w.Frames(2);
    EXPECT_FALSE(Wheel::freeAvailable) << "the tap alone gives no spin";
    EXPECT_EQ(Constants::GetPref(PrefKeys::UFreeSpins), 0);
    // The advert plays for 5.2 seconds before it is closed, and the reward is looked for only
    // after that.
    w.Seconds(5.2);
    w.house->Close();
    w.Frames(2);
    EXPECT_EQ(w.Grants(), 1);
    EXPECT_EQ(Constants::GetPref(PrefKeys::UFreeSpins), 1);
    EXPECT_TRUE(Wheel::freeAvailable);
    w.SpinToTheEnd(wheel);
    EXPECT_EQ(w.WheelEvents(), 4);
}

TEST(Wheel, AnAdvertWatchedAfterTheWheelClosedGivesNoSpin) {
    WheelWorld w;
    Wheel& wheel = w.Open();
    // Read after opening, because the first opening may itself have stored a spin; the test is
    // about no change, not about zero.
    const int spins = Constants::GetPref(PrefKeys::UFreeSpins);
    wheel.WatchVideoAdsClicked();
    // The screen closes between the request and the reward, and the frame after it lets the
    // destruction finish, so the reward arrives with no wheel to take it. The wheel reference must
    // not be used from here on.
    wheel.BackBtn();
    w.Frames(1);
    w.Earn(Wheel::kRewardKind);
    EXPECT_EQ(Constants::GetPref(PrefKeys::UFreeSpins), spins);
}

// Each prize the wheel shows is paid to its own balance as the spin is taken: the coins to
// the balance (with their trace event), keys, planes and cars to their stored counts.
TEST(Wheel, EverySpinPaysThePrizeItShows) {
    WheelWorld w;
    Constants::SetPrefs(PrefKeys::FirstSpin, 1);
    constexpr int kSpins = 60;
    Constants::SetPrefs(PrefKeys::UFreeSpins, kSpins);
    Wheel& wheel = w.Open();
    // Seeded after the screen is open, so draws made while opening cannot shift the sequence of
    // prizes.
    engine::Random::Seed(5);
    std::map<std::string, int> expected;
    int coins = 0;
    for (int i = 0; i < kSpins; ++i) {
        const int before = Coins::Balance();
        wheel.Spin();
        // Spin settles the segment at once, and it indexes the prize table directly. The coin
        // balance is compared here, before the turn is played, because payment does not wait for
        // the wheel to stop.
        const auto& prize = Wheel::Prizes()[static_cast<size_t>(wheel.segment)];
        if (std::string(prize.rewardType) == "Coins") {
            coins += prize.reward;
            EXPECT_EQ(Coins::Balance(), before + prize.reward) << prize.rewardName;
        } else {
            // Totals are kept by stored key rather than by prize name, as the one-key and
            // three-key prizes add to the same count. Four prizes that are not coins thus give
            // three totals.
            expected[std::string(Wheel::PrizeKey(prize.rewardType))] += prize.reward;
        }
        w.Seconds(10);
        EXPECT_EQ(wheel.rewardText->text, prize.rewardName);
        wheel.CloseDialogueBox();
    }
    EXPECT_EQ(Coins::Balance(), coins);
    EXPECT_EQ(expected.size(), 3u) << "sixty spins meet every kind of prize";
    for (const auto& [key, count] : expected) EXPECT_EQ(Constants::GetPref(key), count) << key;
    // The traced coin events of kind "wheel" must add up to what was paid, so a credit that is
    // missing from the trace, or traced twice, shows here.
    int traced = 0;
    for (const std::string& line : engine::Trace::Lines()) {
        const auto j = nlohmann::json::parse(line);
        if (j["ev"] == "coins" && j["kind"] == "wheel") traced += j["delta"].get<int>();
    }
    EXPECT_EQ(traced, coins);
}

TEST(Wheel, ClosingDestroysTheScreenAndTheMenuOpensANewOne) {
    WheelWorld w;
    Wheel& wheel = w.Open();
    wheel.BackBtn();
    w.Frames(1);
    // The shared instance must be empty once the screen is destroyed, so that the next opening
    // builds and registers a new wheel.
    EXPECT_FALSE(Wheel::instance);
    EXPECT_EQ(w.world.Find("SpinWheel"), nullptr);
    Wheel& again = w.Open();
    EXPECT_EQ(Wheel::instance.get(), &again);
}

TEST(WheelTimeText, IsOneFixedFormThatReadsBackToTheSameMoment) {
    // The moments run from the epoch to the last second of 2099, with the start of 2000 and the
    // test's own clock between them.
    for (std::int64_t t : {std::int64_t{0}, kTen, std::int64_t{946684800}, std::int64_t{4102444799}}) {
        const std::string text = WheelTime::Format(t);
        ASSERT_EQ(text.size(), 19u) << text;
        EXPECT_EQ(WheelTime::Parse(text), t) << text;
    }
    EXPECT_EQ(WheelTime::Format(kTen), "03/01/2026 10:00:00");
    EXPECT_EQ(WheelTime::Parse(Wheel::kDefaultPlayTime), std::int64_t{946684800});
    EXPECT_EQ(WheelTime::FormatLog(kTen), "2026/03/01 10:00:00");
}

}  // namespace
