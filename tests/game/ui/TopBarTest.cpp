/*
 * Checks the top bar's cash label and its buttons, and the popup for a missing advert. The bar is
 * built hidden and wired by hand, because showing it is what first fills the label; after that
 * SetCash reads the stored balance again.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/core/ScreenIds.h"
#include "game/ui/NoAdAvailable.h"
#include "game/ui/ScreenManager.h"
#include "game/ui/TopBarManager.h"
#include "tests/support/TestWorld.h"

namespace {

struct Bar : testing_support::TestWorld {
    Bar() {
        auto& canvas = Object("Canvas");
        screens = &canvas.AddComponent<ScreenManager>();
        for (int i = 0; i < ScreenManager::kScreenCount; ++i) {
            auto& s = Object("Screen" + std::to_string(i), &canvas);
            s.SetActive(false);
            screens->screenInfos.push_back({i, engine::Ref<engine::GameObject>(s)});
        }
        barObject = &Object("TopBar");
        // Switched off before the component is added, so the label is already assigned when a test
        // first activates the bar.
        barObject->SetActive(false);
        bar = &barObject->AddComponent<TopBarManager>();
        cash = &Object("Cash", barObject).AddComponent<engine::Text>();
        bar->totalCashText = cash;
    }
    ScreenManager* screens = nullptr;
    engine::GameObject* barObject = nullptr;
    TopBarManager* bar = nullptr;
    engine::Text* cash = nullptr;
};

TEST(TopBarManager, ShowsTheStoredBalanceWhenShownAndWhenTold) {
    Bar b;
    // Stored while the bar is hidden, so the text can come only from the activation below.
    Constants::SetPrefs(PrefKeys::TotalCash, 1250);
    b.barObject->SetActive(true);
    EXPECT_EQ(b.cash->text, "1250");
    Constants::SetPrefs(PrefKeys::TotalCash, 1350);
    b.bar->SetCash();
    EXPECT_EQ(b.cash->text, "1350");
    b.bar->totalCashText.reset();
    b.bar->SetCash();  // a bar without a label is fine
}

TEST(TopBarManager, StoreAndSettingsButtonsOpenTheirScreens) {
    Bar b;
    b.bar->StoreButtonPressed();
    b.bar->SettingsButtonPressed();
    // Both screens are still expected to be open afterwards, so going back from the bar closes
    // neither of them.
    b.bar->BackButtonPressed();
    EXPECT_TRUE(b.screens->GetScreenStatus(ScreenId::kStore)->activeSelf());
    EXPECT_TRUE(b.screens->GetScreenStatus(ScreenId::kSettings)->activeSelf());
}

TEST(NoAdAvailable, OkRemovesThePopupForGood) {
    testing_support::TestWorld t;
    auto& popup = t.Object("NoAdPopup");
    popup.AddComponent<NoAdAvailable>().OKButtonPressed();
    // The popup is looked up only after a frame has run, giving the removal time to take effect;
    // the popup reference must not be used from here on.
    t.Frames(1);
    EXPECT_EQ(t.world.Find("NoAdPopup"), nullptr);
}

}  // namespace
