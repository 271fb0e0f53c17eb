// Canvas groups lock and fade what lies under them for as long as they are there and
// enabled, however they came and go.
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace {
using engine::CanvasGroup;
using engine::GameObject;

class CanvasGroupLife : public ::testing::Test, public testing_support::UiFixture {};

TEST_F(CanvasGroupLife, LocksAndFadesWhileItIsThereAndEnabled) {
    GameObject& screen = Object("Screen", root);
    GameObject& panel = Object("Panel", &screen);
    GameObject& button = Object("Button", &panel);
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(button));

    // Added to a hidden screen: it counts once the screen is shown.
    screen.SetActive(false);
    CanvasGroup& lock = screen.AddComponent<CanvasGroup>();
    lock.interactable = false;
    lock.alpha = 0.5f;
    screen.SetActive(true);
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(button));
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(button), 0.5f);

    // Groups on several levels all count.
    CanvasGroup& fade = panel.AddComponent<CanvasGroup>();
    fade.alpha = 0.5f;
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(button), 0.25f);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(screen), 0.5f);  // not the one below it

    lock.SetEnabled(false);
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(button));
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(button), 0.5f);
    lock.SetEnabled(true);
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(button));

    world.Destroy(lock);
    Frames(1);
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(button));
    world.Destroy(screen);
    Frames(1);
    GameObject& other = Object("Other", root);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(other), 1.0f);
}

}  // namespace
