/*
 * Assembles the object that carries the advert components, and the two dialogs that can appear
 * over the menus. The root is filled while inactive: components are added, unit ids copied in and
 * the service start-up bound, then it is switched on, and the remote-config fetcher is built last.
 * The dialogs are only registered here as templates, so neither exists until one is created by
 * name. Their buttons hold references to the dialog component and forward clicks to it.
 */
#include "scenes/AdvertRoot.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiFactory.h"
#include "game/ads/AdController.h"
#include "game/ads/AppOpenAdLauncher.h"
#include "game/ads/AppOpenAdManager.h"
#include "game/ads/GameSoundSwitch.h"
#include "game/ads/InappReviewManager.h"
#include "game/ads/NativeAndroidRateDialogListener.h"
#include "game/ads/PluginCallBacksManager.h"
#include "game/analytics/VelqAnalysisManager.h"
#include "game/config/DeviceSettingsManager.h"
#include "game/config/FirebaseDataFetcher.h"
#include "game/ui/NoAdAvailable.h"
#include "scenes/AdUnits.h"
#include "scenes/AdsSettingsTemplate.h"
#include "scenes/RemoteConfigStartUp.h"
#include "scenes/menu/Icons.h"
#include "scenes/menu/MenuWidgets.h"

namespace scenes {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Sprite;
using engine::UiFactory;
using engine::Vec2;
namespace theme = engine::theme;
using namespace scenes::menu;

// Over the menus, under a showing advert.
constexpr int kNoVideoOrder = 95;
// One above the no-video popup, so the rating dialog covers it if both are up.
constexpr int kRateDialogOrder = 96;
constexpr int kStarCount = 5;
// The banner strip along the bottom edge; the medium rectangle in the lower middle.
constexpr services::BannerPosition kBannerPosition = services::BannerPosition::BottomCenter;
constexpr services::BannerPosition kMRecPosition = services::BannerPosition::BottomCenter;
// With the 24 units added between stars, the row repeats every 96 units.
constexpr float kStarSize = 72;

// The popup component sits on the canvas root, not on the box, so the scrim and the panel belong
// to one object that is shown or removed as a whole.
GameObject& BuildNoVideoDialog(engine::World& world) {
    engine::Canvas& canvas = UiFactory::CreateCanvas(world, "NoVideoDialog", kNoVideoOrder);
    GameObject& root = canvas.gameObject();
    Fill(root, Sprite::Box("scrim"), theme::kScrim);
    NoAdAvailable& popup = root.AddComponent<NoAdAvailable>();
    GameObject& box = UiFactory::CreatePanel(root, "DialogueBox", Vec2(0), Vec2(600, 300)).gameObject();
    Label(box, "Heading", "NO VIDEO", Vec2(0, 95), Vec2(500, 44), theme::kHeadingFontSize, theme::kText, true);
    Label(box, "Message", "No video is available right now. Please try again later.", Vec2(0, 15), Vec2(520, 80),
          theme::kBodyFontSize, theme::kTextMuted, false)
        .wrap = true;
    engine::Button& ok = TextButton(box, "NoVideoOkButton", "OK", Vec2(0, -95), Vec2(200, 64));
    // The listener keeps a reference that it tests on each click, so a press that arrives after
    // the popup is gone does nothing.
    engine::Ref<NoAdAvailable> target(popup);
    ok.onClick.AddListener([target] {
        if (target) target->OKButtonPressed();
    });
    return root;
}

// Fills in the listener's fields while building the widgets: title, stars, final panel and both
// buttons. A widget added here without being handed to the listener is out of its reach, so keep
// the two in step.
GameObject& BuildRateDialog(engine::World& world) {
    engine::Canvas& canvas = UiFactory::CreateCanvas(world, PluginCallBacksManager::kRateDialog, kRateDialogOrder);
    GameObject& root = canvas.gameObject();
    Fill(root, Sprite::Box("scrim"), theme::kScrim);
    auto& dialog = root.AddComponent<NativeAndroidRateDialogListener>();
    engine::Ref<NativeAndroidRateDialogListener> target(dialog);
    // One drawn star, lit in gold or left dim, so the rating reads as stars given.
    dialog.passiveStar = icons::Sprite("star");
    dialog.passiveStar.name = "star-passive";
    // The same drawing under a second name: the two sprites differ in name only, and the colour
    // set on the image makes the difference on screen.
    dialog.activeStar = icons::Sprite("star");
    dialog.activeStar.name = "star-active";

    GameObject& box = UiFactory::CreatePanel(root, "DialogueBox", Vec2(0), Vec2(640, 420)).gameObject();
    dialog.title =
        &Label(box, "Title", "Enjoying", Vec2(0, 160), Vec2(560, 48), theme::kHeadingFontSize, theme::kText, true);
    Label(box, "Question", "How many stars would you give it?", Vec2(0, 105), Vec2(560, 36), theme::kBodyFontSize,
          theme::kTextMuted, false);
    for (int i = 0; i < kStarCount; ++i) {
        // Centres the row on the box whatever the star count. With five stars the middle index is
        // 2, so x runs -192, -96, 0, 96, 192.
        const float x = (i - (kStarCount - 1) / 2.0f) * (kStarSize + 24);
        // Each star's object is named by its index, "0" to "4", and the click hands over that
        // object, so the listener can tell which star was pressed.
        engine::Image& star = UiFactory::CreateImage(box, std::to_string(i), Vec2(x, 25), Vec2(kStarSize));
        star.sprite = dialog.passiveStar;
        star.color = dialog.passiveColor;
        engine::Button& button = star.gameObject().AddComponent<engine::Button>();
        button.targetGraphic = &star;
        engine::Ref<GameObject> starObject(star.gameObject());
        button.onClick.AddListener([target, starObject] {
            if (target && starObject) target->starsClicked(*starObject);
        });
        // Pushed in loop order, so the position in the list matches the index in the star's name.
        dialog.stars.push_back(&star);
    }
    // Sits in the gap between the stars, whose lower edge is at -11, and the buttons, whose upper
    // edge is at -118; the panel itself covers -75 to -35, so it can appear without moving
    // anything.
    GameObject& final = UiFactory::CreateRect(box, "FinalPanel", Vec2(0, -55), Vec2(560, 40)).gameObject();
    Label(final, "Thanks", "Thank you! Tell others on the store.", Vec2(0), Vec2(560, 36), theme::kBodyFontSize,
          theme::kGold, true);
    final.SetActive(false);
    dialog.finalPanel = final;

    // The two buttons mirror each other: this one spans x 15 to 205 and LATER -205 to -15, which
    // leaves 30 units between them.
    engine::Button& rate = TextButton(box, "RateButton", "RATE", Vec2(110, -150), Vec2(190, 64));
    rate.onClick.AddListener([target] {
        if (target) target->rateInStoreClicked();
    });
    dialog.rateButton = rate;
    engine::Button& later = TextButton(box, "LaterButton", "LATER", Vec2(-110, -150), Vec2(190, 64));
    later.onClick.AddListener([target] {
        if (target) target->laterBtnClicked();
    });
    dialog.exitButton = later;
    return root;
}

}  // namespace

// The rating dialog is registered under the same constant that names its canvas, so the key and
// the object's name cannot drift apart.
void RegisterAdvertTemplates() {
    engine::Templates::Register("NoVideoDialog", BuildNoVideoDialog);
    engine::Templates::Register(PluginCallBacksManager::kRateDialog, BuildRateDialog);
}

GameObject& BuildAdvertRoot(engine::World& world) {
    RegisterAdvertTemplates();
    GameObject& root = world.CreateObject("AdvertRoot");
    // Woken only once its settings are in: the controller registers itself on waking.
    root.SetActive(false);
    const AdUnitIds& ids = AdvertIds();
    AdController& controller = root.AddComponent<AdController>();
    controller.isInstanced = true;
    // Started once the remote values are in (RemoteConfigStartUp.h).
    controller.startOnStart = false;
    controller.MaxSdkKey = ids.sdkKey;
    controller.StaticAdUnitId = ids.staticId;
    controller.InterstitialAdUnitId = ids.interstitialId;
    controller.RewardedAdUnitId = ids.rewardedId;
    controller.RewardedInterstitialAdUnitId = ids.rewardedInterstitialId;
    controller.BannerAdUnitId = ids.bannerId;
    controller.MRECBannerAdUnitId = ids.mrecId;
    controller.bannerPosition = kBannerPosition;
    controller.NativeBannerPos = kMRecPosition;
    root.AddComponent<InappReviewManager>();
    root.AddComponent<PluginCallBacksManager>();
    root.AddComponent<GameSoundSwitch>();
    // Registered before the root wakes, so the built-in settings can already be created by name
    // when a component falls back on them.
    RegisterAdsSettingsTemplate();
    root.AddComponent<DeviceSettingsManager>();
    auto& analytics = root.AddComponent<VelqAnalysisManager>();
    analytics.isInstanced = true;
    analytics.analyticsType = VelqAnalysisManager::AnalyticsType::FIREBASE;
    BindServiceStartUp(controller, analytics);
    AppOpenAdManager& appOpen = *AppOpenAdManager::Instance();
    appOpen.ID_TIER_1 = ids.appOpenTier1;
    appOpen.ID_TIER_2 = ids.appOpenTier2;
    appOpen.ID_TIER_3 = ids.appOpenTier3;
    // Looks the fetcher up on every call, because it is built only after this point. The result
    // points at the fetcher's own flag, so a caller reads its current value; null means there is
    // no fetcher yet.
    AppOpenAdManager::remoteAppOpenSwitch = []() -> bool* {
        FirebaseDataFetcher* fetcher = FirebaseDataFetcher::Instance.get();
        return fetcher ? &fetcher->isAppOpenAdOnBecomeActive : nullptr;
    };
    root.AddComponent<VelqAdmobOpenAds::AppOpenAdLauncher>();
    // Everything the components read on waking has to be set above this line.
    root.SetActive(true);
    BuildRemoteConfigFetcher(world);
    return root;
}

}  // namespace scenes
