#include "game/ui/FaderFade.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "tests/support/TestWorld.h"

namespace {

// The fade between balls must clear by itself: nothing else hides it, and a fader
// left up darkens the rest of the match.
TEST(FaderFade, EachShowStartsDarkClearsAndHidesItself) {
    testing_support::TestWorld t;
    engine::GameObject& fader = t.Object("Fader");
    auto& image = fader.AddComponent<engine::Image>();
    auto& fade = fader.AddComponent<FaderFade>();
    fader.SetActive(false);
    for (int show = 0; show < 2; ++show) {
        SCOPED_TRACE(show);
        fader.SetActive(true);
        EXPECT_FLOAT_EQ(image.color.a, fade.startAlpha);
        t.Seconds(fade.seconds / 2);
        EXPECT_TRUE(fader.activeSelf());
        EXPECT_LT(image.color.a, fade.startAlpha);
        EXPECT_GT(image.color.a, 0);
        t.Seconds(fade.seconds / 2 + 0.1);
        EXPECT_FALSE(fader.activeSelf());
    }
}

}  // namespace
