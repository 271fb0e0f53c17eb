/*
 * Drives a loft meter through the calls play makes on it. The fixture wires a LoftListner to a
 * slider, a button and an icon, then runs a frame so that it sets its starting state. Credits go
 * in through FillLoftSliderValue until the button replaces the slider; PlayLoftShot then empties
 * the meter and sets Constants::loftPower, and the next credit clears that power.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFactory.h"
#include "game/core/Constants.h"
#include "game/gameplay/LoftListner.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::Sprite;

struct Loft : testing_support::UiFixture {
    Loft() {
        // The power is a static that outlives a test, so a shot armed in one test would otherwise
        // carry over into the next.
        Constants::loftPower = 0;
        engine::GameObject& holder = Rect("Loft", nullptr, engine::Vec2(0), engine::Vec2(300, 80)).gameObject();
        slider = &engine::UiFactory::CreateSlider(holder, "Meter", engine::Vec2(0), engine::Vec2(240, 28));
        button = &Box("Button", &holder, engine::Vec2(0), engine::Vec2(240, 60)).gameObject();
        icon = &Box("Icon", &holder, engine::Vec2(-130, 0), engine::Vec2(40));
        loft = &holder.AddComponent<LoftListner>();
        loft->loftSlider = slider;
        loft->loftButton = *button;
        loft->loftIcon = icon;
        loft->loftDisabled = Sprite::Ring("off", 4);
        loft->loftEnabled = Sprite::Circle("on");
        slider->SetValue(0.4f);  // left over from before the scene: the meter starts empty
        // The button starts shown, the opposite of the state the first test expects, so that test
        // passes only if the component itself hides it.
        button->SetActive(true);
        Frames(1);
    }
    // Offered and Filling each check both objects, so a switch that changed only one of them would
    // make both false.
    bool Offered() const { return button->activeSelf() && !slider->gameObject().activeSelf(); }
    bool Filling() const { return !button->activeSelf() && slider->gameObject().activeSelf(); }

    engine::Slider* slider = nullptr;
    engine::GameObject* button = nullptr;
    engine::Image* icon = nullptr;
    LoftListner* loft = nullptr;
};

TEST(LoftMeter, StartsEmptyAndFilling) {
    Loft t;
    EXPECT_EQ(t.slider->value(), 0);
    EXPECT_TRUE(t.Filling());
    EXPECT_EQ(t.icon->sprite, t.loft->loftDisabled);
}

TEST(LoftMeter, FullMeterOffersTheLoftWhichArmsOnceAndTheNextScoreDisarms) {
    Loft t;
    t.loft->FillLoftSliderValue(0.5f);
    EXPECT_TRUE(t.Filling());
    t.loft->FillLoftSliderValue(0.5f);
    EXPECT_TRUE(t.Offered());
    EXPECT_EQ(Constants::loftPower, 0);

    // Arming spends the whole meter at once: the value drops to 0 while the power stays at 400
    // until another credit arrives.
    t.loft->PlayLoftShot();
    EXPECT_EQ(Constants::loftPower, 400);
    EXPECT_EQ(t.slider->value(), 0);
    EXPECT_EQ(t.icon->sprite, t.loft->loftEnabled);

    // The credit that disarms the shot also counts towards the next fill, so the meter reads 0.1
    // and not 0.
    t.loft->FillLoftSliderValue(0.1f);  // the lofted ball went for four
    EXPECT_EQ(Constants::loftPower, 0);
    EXPECT_TRUE(t.Filling());
    EXPECT_EQ(t.icon->sprite, t.loft->loftDisabled);
    EXPECT_FLOAT_EQ(t.slider->value(), 0.1f);
}

TEST(LoftMeter, TenBoundariesOrThirtyFourFieldedShotsFillIt) {
    struct Case {
        float credit;
        int needed;
    };
    // Ten credits of 0.1 reach 1, while 33 of 0.03 come to 0.99 and the 34th makes 1.02. Stopping
    // one credit short shows that the offer comes on exactly that credit.
    for (const Case c : {Case{0.1f, 10}, Case{0.03f, 34}}) {
        Loft t;
        for (int i = 1; i < c.needed; ++i) t.loft->FillLoftSliderValue(c.credit);
        EXPECT_TRUE(t.Filling()) << c.needed - 1 << " of " << c.credit;
        EXPECT_LT(t.slider->value(), LoftListner::kFull);
        t.loft->FillLoftSliderValue(c.credit);
        EXPECT_TRUE(t.Offered()) << c.needed << " of " << c.credit;
    }
}

}  // namespace
