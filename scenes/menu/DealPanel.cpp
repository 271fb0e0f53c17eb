/*
 * Builds the DEALS button and the hidden panel behind it, and wires both to a
 * RewardedAdCounterDeal on the screen. That component holds the reward lists, the counter texts
 * and the offer objects, while a Pager, shared by the arrow buttons and the panel's DealPager,
 * decides which page shows. The two meet in the active state of each page's "Offer" child: once it
 * is hidden, the pager counts that deal as gone. Opening the panel enables DealPager, which picks
 * the page at once and again in LateUpdate.
 */
#include "scenes/menu/DealPanel.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiFactory.h"
#include "game/economy/CustomizationScreenListner.h"
#include "game/economy/RewardedAdCounterDeal.h"
#include "scenes/menu/DealNames.h"
#include "scenes/menu/Icons.h"
#include "scenes/menu/ItemPictures.h"
#include "scenes/menu/ItemSettings.h"
#include "scenes/menu/MenuWidgets.h"

namespace scenes::menu {
namespace {

using engine::Button;
using engine::GameObject;
using engine::Ref;
using engine::Sprite;
using engine::UiFactory;
using engine::Vec2;
namespace theme = engine::theme;

constexpr Vec2 kCardSize{620, 420};

// The page shown among the deal pages. A page whose deal is gone (its offer hidden) is
// skipped; the arrows show while more than one page is left to page through.
struct Pager {
    std::vector<Ref<GameObject>> pages;
    std::vector<Ref<GameObject>> arrows;  // the container and both arrows
    int open = 0;

    // step 0 opens on the first deal not taken; -1 and 1 page back and on.
    void Show(int step) {
        // The search tries each page once, from the starting page in the direction of the step.
        // With three pages, a step of 1 tries the current page last, so a lone remaining deal
        // stays open. If no page is usable, open keeps its value and that page is shown all the
        // same.
        const int n = static_cast<int>(pages.size());
        const int from = step == 0 ? 0 : open + step;
        const int direction = step < 0 ? -1 : 1;
        for (int tries = 0; tries < n; ++tries) {
            // The second modulo is needed because % keeps the sign in C++: paging back from page 0
            // gives -1 % 3 = -1, then (-1 + 3) % 3 = 2, the last page.
            const int i = ((from + direction * tries) % n + n) % n;
            if (Usable(i)) {
                open = i;
                break;
            }
        }
        for (int i = 0; i < n; ++i)
            if (pages[static_cast<size_t>(i)]) pages[static_cast<size_t>(i)]->SetActive(i == open);
        // Counted afresh on each call, since an offer may have been hidden since the last one.
        // With one page left or none, the arrows go away.
        int left = 0;
        for (int i = 0; i < n; ++i) left += Usable(i) ? 1 : 0;
        for (const Ref<GameObject>& arrow : arrows)
            if (arrow) arrow->SetActive(left > 1);
    }
    // Looks for "Offer" among the direct children only, by the name DealPage gives it. It reads
    // activeSelf, not whether the page is visible, because pages that are not open are inactive
    // while their deals may still be on offer. A page without such a child counts as usable.
    bool Usable(int i) const {
        const auto& page = pages[static_cast<size_t>(i)];
        if (!page) return false;
        for (engine::Transform* child : page->transform().children())
            if (child->gameObject().name() == "Offer" && !child->gameObject().activeSelf()) return false;
        return true;
    }
};

// On the deal panel: each time it opens, by the DEALS button or by the tutorial, it
// opens on the first deal not taken. Once more at the end of that frame: the deals
// may hide the ones taken and the arrows after the panel opened.
class DealPager : public engine::Component {
public:
    std::shared_ptr<Pager> pager;
    void OnEnable() override {
        if (pager) pager->Show(0);
        // Makes LateUpdate choose the page once more; the flag is cleared there, so later frames
        // leave the player's paging alone.
        settle_ = true;
    }
    void LateUpdate() override {
        if (!settle_) return;
        settle_ = false;
        if (pager) pager->Show(0);
    }

private:
    bool settle_ = false;
};

// Builds one page, its counter and its watch button, and hands the counter and offer to the deals
// component. The index must be valid in both Deals() and DealGifts(), and the gift needs at least
// one kit and one bat, because back() on an empty vector is undefined.
GameObject& DealPage(GameObject& card, RewardedAdCounterDeal& deals, int index) {
    const items::CounterOffer& offer = items::Deals()[static_cast<size_t>(index)];
    const items::DealGift& gift = items::DealGifts()[static_cast<size_t>(index)];
    GameObject& page =
        UiFactory::CreateRect(card, "DealPage" + std::to_string(index + 1), Vec2(0, -10), kCardSize - Vec2(40, 80))
            .gameObject();
    Label(page, "Title", items::DealTitle(gift), Vec2(0, 130), Vec2(520, 44), theme::kHeadingFontSize, theme::kGold,
          true);
    // The pictures show the last kit and bat the deal gives (the ones it puts on).
    KitPicture(page, Vec2(-150, 40), 110, items::KitLooks()[static_cast<size_t>(gift.kits.back())]);
    // For deal 2, which gives bats 7 and 8, back() picks bat 8.
    BatPicture(page, Vec2(0, 40), 120, items::BatLooks()[static_cast<size_t>(gift.bats.back())]);
    Disc(page, "Coins", Vec2(140, 40), 70, theme::kGold);
    Label(page, "CoinsAmount", "+" + std::to_string(offer.coins), Vec2(140, 40), Vec2(90, 40), theme::kBodyFontSize,
          theme::kTextOnGold, true);
    engine::Text& contents =
        Label(page, "Contents", items::DealContents(gift, items::Bats(), items::Kits(), items::Players()), Vec2(0, -44),
              Vec2(540, 48), theme::kSmallFontSize, theme::kText, true);
    contents.wrap = true;
    // The counter and watch button sit under this one object so that hiding it takes both away.
    // Renaming it would break Pager::Usable, which finds it by name.
    GameObject& entry = UiFactory::CreateRect(page, "Offer", Vec2(0, -110), Vec2(540, 70)).gameObject();
    // Appended, not stored by index, so pages must be built in deal order for counterTxt[i] to
    // belong to deal i.
    deals.counterTxt.push_back(&Label(entry, "Counter", "0/" + std::to_string(offer.adverts), Vec2(-170, 0),
                                      Vec2(120, 40), theme::kBodyFontSize, theme::kGold, true));
    Button& watch = TextButton(entry, "WatchDeal" + std::to_string(index + 1), "WATCH AD", Vec2(90, 0), Vec2(240, 60),
                               theme::kInfo);
    // The click holds a Ref and checks it, so a press after the component is gone does nothing.
    Ref<RewardedAdCounterDeal> target(deals);
    watch.onClick.AddListener([target, index] {
        if (target) target->WatchRewardedAd(index);
    });
    // Any index other than 0 or 1 lands in deal3, so a fourth deal would overwrite the third one's
    // slot.
    Ref<GameObject>& slot = index == 0 ? deals.deal1 : index == 1 ? deals.deal2 : deals.deal3;
    slot = &entry;
    return page;
}

}  // namespace

void BuildDealPanel(GameObject& screen, CustomizationScreenListner& listner) {
    (void)listner;
    RewardedAdCounterDeal& deals = screen.AddComponent<RewardedAdCounterDeal>();
    deals.whichAd = items::kDealsKind;
    deals.whicPrefString = items::kDealsPrefix;
    deals._topBarManager = listner._topBarManager;
    // The two lists run in parallel, in the order of Deals(): entry i of each belongs to the page
    // built with index i.
    for (const items::CounterOffer& offer : items::Deals()) {
        deals.rewardsIndex.push_back(offer.adverts);
        deals.rewardsAmount.push_back(offer.coins);
    }

    Button& open = TextButton(screen, "DealsButton", "DEALS", Vec2(520, 244), Vec2(150, 56), theme::kGoldDeep);
    deals.dealButtonBase = &open.gameObject();

    GameObject& base = UiFactory::CreateRect(screen, "DealPackBase", Vec2(0), Vec2(1280, 720)).gameObject();
    Fill(base, Sprite::Box("scrim"), theme::kScrim);
    GameObject& card = UiFactory::CreatePanel(base, "DealCard", Vec2(0), kCardSize).gameObject();
    deals.dealPackBase = &base;
    // Shared ownership keeps the pager alive after this function returns: both arrow listeners and
    // DealPager hold a copy.
    auto pager = std::make_shared<Pager>();
    // The index from Deals() also reads DealGifts(), so a deal added to the one needs a gift in
    // the other.
    for (int i = 0; i < static_cast<int>(items::Deals().size()); ++i) pager->pages.push_back(&DealPage(card, deals, i));
    // These two reads need at least two deals, and must follow the loop that fills pages.
    deals.dealPack1 = pager->pages[0];
    deals.dealPack2 = pager->pages[1];

    GameObject& arrows = UiFactory::CreateRect(card, "ArrowButtonBase", Vec2(0), kCardSize).gameObject();
    // The arrows straddle the card's sides: the centre is at 310 + 10 = 320 and the button is 60
    // wide, so it covers 290 to 350 while the card ends at 310.
    Button& previous =
        TextButton(arrows, "PreviousDeal", "<", Vec2(-kCardSize.x / 2 - 10, 0), Vec2(60, 80), theme::kPanelRaised);
    Button& next =
        TextButton(arrows, "NextDeal", ">", Vec2(kCardSize.x / 2 + 10, 0), Vec2(60, 80), theme::kPanelRaised);
    previous.onClick.AddListener([pager] { pager->Show(-1); });
    next.onClick.AddListener([pager] { pager->Show(1); });
    deals.arrowButtonBase = &arrows;
    deals.PreviousBtn = &previous.gameObject();
    deals.nextBtn = &next.gameObject();
    pager->arrows = {&arrows, &previous.gameObject(), &next.gameObject()};
    // It sits on the base because that is the object switched on and off; on the screen itself, it
    // would not be enabled anew at each opening.
    base.AddComponent<DealPager>().pager = pager;

    Ref<GameObject> baseRef(base);
    Button& close = icons::Adorn(
        TextButton(card, "CloseDeals", "CLOSE", Vec2(0, -kCardSize.y / 2 - 40), Vec2(180, 56), theme::kPanelRaised),
        "close");
    // Closing only hides the panel, so its pages and counters are still there for the next
    // opening.
    close.onClick.AddListener([baseRef] {
        if (baseRef) baseRef->SetActive(false);
    });
    Ref<RewardedAdCounterDeal> dealsRef(deals);
    // The panel is switched on before Deal1Btn runs. Whatever that call hides or shows is picked
    // up by DealPager's second look in LateUpdate.
    open.onClick.AddListener([baseRef, dealsRef] {
        if (!baseRef) return;
        baseRef->SetActive(true);
        if (dealsRef) dealsRef->Deal1Btn();
    });
    // Hidden last, once everything is wired, so the panel starts closed until the DEALS button or
    // other code activates it.
    base.SetActive(false);
}

}  // namespace scenes::menu
