// The customization screen's deal panel: it opens on the first deal not taken, and its
// arrows page through the deals left whenever more than one is.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ui/Button.h"
#include "game/core/PrefKeys.h"
#include "game/economy/RewardedAdCounterDeal.h"
#include "scenes/menu/ItemSettings.h"
#include "tests/support/ItemsWorld.h"

namespace {

namespace items = scenes::menu::items;

struct DealPanel : testing_support::ItemsWorld {
    // `saved`: what an earlier run left in the save, before screen 1 first shows.
    explicit DealPanel(const std::vector<std::pair<std::string_view, int>>& saved = {}) {
        for (const auto& [key, value] : saved) Constants::SetPrefs(key, value);
        OpenItems();
        deals = &On<RewardedAdCounterDeal>(ScreenId::kCustomization);
    }
    engine::Button* Named(const std::string& name) {
        for (engine::Button* b : Screen(ScreenId::kCustomization).GetComponentsInChildren<engine::Button>(true))
            if (b->name() == name) return b;
        return nullptr;
    }
    // Pressed as a player would: only a button showing does anything.
    bool Press(const std::string& name) {
        engine::Button* b = Named(name);
        return b && b->Click();
    }
    // The deal page showing (1 to 3), 0 when none.
    int OpenPage() {
        int open = 0;
        for (int page = 1; page <= 3; ++page)
            if (engine::Button* watch = Named("WatchDeal" + std::to_string(page)))
                if (watch->transform().parent()->parent()->gameObject().activeInHierarchy()) {
                    EXPECT_EQ(open, 0) << "one page at a time";
                    open = page;
                }
        return open;
    }
    // Deal `index` watched through to its payout.
    void Take(int index) {
        for (int i = 0; i < items::Deals()[static_cast<size_t>(index)].adverts; ++i) {
            deals->WatchRewardedAd(index);
            Earn(Constants::whichAd);
        }
    }
    RewardedAdCounterDeal* deals = nullptr;
};

TEST(DealPanel, OpensOnTheFirstDealNotTakenAndPagesThroughTheOnesLeft) {
    struct Case {
        std::vector<int> taken;  // offer indices
        bool stored;             // taken in an earlier run rather than in this one
        int opensOn;
        std::vector<int> nextPages;  // what NEXT shows, press after press (empty: no arrows)
    };
    const Case cases[] = {
        {{}, false, 1, {2, 3, 1}}, {{0}, false, 2, {3, 2}}, {{0}, true, 2, {3, 2}},
        {{1}, false, 1, {3, 1}},   {{1}, true, 1, {3, 1}},  {{0, 1}, false, 3, {}},
    };
    for (const Case& c : cases) {
        std::string name;
        for (int i : c.taken) name += std::to_string(i + 1) + " ";
        SCOPED_TRACE("taken: " + name + (c.stored ? "(stored)" : "(just now)"));
        std::vector<std::pair<std::string_view, int>> saved;
        if (c.stored)
            for (int i : c.taken) saved.emplace_back(i == 0 ? PrefKeys::Deal1 : PrefKeys::Deal2, 1);
        DealPanel p(saved);
        if (!c.stored) {
            // The panel was open on the deal being watched, as a player leaves it.
            ASSERT_TRUE(p.Press("DealsButton"));
            for (int i : c.taken) {
                while (p.OpenPage() != i + 1) ASSERT_TRUE(p.Press("NextDeal"));
                p.Take(i);
                EXPECT_FALSE(p.deals->dealPackBase->activeSelf()) << "a taken deal closes the panel";
                ASSERT_TRUE(p.Press("DealsButton"));
            }
            p.deals->dealPackBase->SetActive(false);
        }
        ASSERT_TRUE(p.Press("DealsButton"));
        EXPECT_EQ(p.OpenPage(), c.opensOn);
        EXPECT_TRUE(p.Named("WatchDeal" + std::to_string(c.opensOn))->IsInteractable());
        EXPECT_EQ(p.deals->arrowButtonBase->activeInHierarchy(), !c.nextPages.empty());
        for (int page : c.nextPages) {
            ASSERT_TRUE(p.Press("NextDeal"));
            EXPECT_EQ(p.OpenPage(), page);
        }
        if (c.nextPages.size() > 1) {
            ASSERT_TRUE(p.Press("PreviousDeal"));
            EXPECT_EQ(p.OpenPage(), c.nextPages[c.nextPages.size() - 2]);
        }
    }
}

TEST(DealPanel, TheTutorialOpeningThePanelShowsTheFirstDealWithItsArrows) {
    DealPanel p({{PrefKeys::TutorialManager, 4}, {PrefKeys::Deal1, 1}});
    ASSERT_TRUE(p.deals->dealPackBase->activeSelf());
    EXPECT_EQ(Constants::GetPref(PrefKeys::TutorialManager), 5);
    EXPECT_EQ(p.OpenPage(), 2);
    EXPECT_TRUE(p.deals->arrowButtonBase->activeInHierarchy());
}

}  // namespace
