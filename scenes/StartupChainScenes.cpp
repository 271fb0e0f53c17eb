/*
 * Builds two start-up scenes: one asks for advert consent on a canvas of its own, the other
 * creates the lasting menu root and then wakes the app-open adverts. The consent dialog makes no
 * decision itself; its two buttons pass their clicks to the privacy manager, which in turn holds
 * the dialog.
 */
#include "scenes/StartupChainScenes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiFactory.h"
#include "game/ads/AppOpenAdLauncher.h"
#include "game/startup/PrivacyDialogeManager.h"
#include "scenes/MenuRoot.h"
#include "scenes/menu/MenuWidgets.h"

namespace scenes {
namespace {

using engine::GameObject;
using engine::Sprite;
using engine::UiFactory;
using engine::Vec2;
namespace theme = engine::theme;
using namespace scenes::menu;

// The consent scene has no menu root yet: its own canvas is all there is.
constexpr int kConsentCanvasOrder = 20;

// Needs the manager to exist already, since the buttons bind to it; the caller then stores the
// returned dialog in that manager.
GameObject& BuildDialog(GameObject& canvas, PrivacyDialogeManager& manager) {
    GameObject& dialog = FullScreen(canvas, "PrivacyDialoge").gameObject();
    Fill(dialog, Sprite::Box("scrim"), theme::kScrim);
    GameObject& box = UiFactory::CreatePanel(dialog, "DialogueBox", Vec2(0), Vec2(780, 440)).gameObject();
    Label(box, "Title", "YOUR PRIVACY", Vec2(0, 165), Vec2(680, 52), theme::kTitleFontSize, theme::kGold, true);
    Label(box, "Message",
          "We show adverts to keep the game free. May our advert partners use what they know about you to show "
          "adverts that suit you? You will see adverts either way.",
          Vec2(0, 50), Vec2(680, 130), theme::kBodyFontSize, theme::kText, false)
        .wrap = true;
    Label(box, "Note", "You are asked once; your answer is kept with your game.", Vec2(0, -50), Vec2(680, 32),
          theme::kSmallFontSize, theme::kTextMuted, false);
    // Both listeners copy this reference and test it at each click, so a click after the manager
    // is gone does nothing.
    engine::Ref<PrivacyDialogeManager> target(manager);
    TextButton(box, "AgreeButton", "AGREE", Vec2(140, -145), Vec2(240, 68)).onClick.AddListener([target] {
        if (target) target->AgreeButtonClicked();
    });
    TextButton(box, "CrossButton", "NO THANKS", Vec2(-140, -145), Vec2(240, 68), theme::kPanelRaised)
        .onClick.AddListener([target] {
            if (target) target->CrossButtonClicked();
        });
    // Hidden only once it is fully built. It stays so until something activates it, which the
    // manager can do through its PrivacyDialoge field.
    dialog.SetActive(false);
    return dialog;
}

}  // namespace

void BuildPrivacyPolicy(engine::World& world) {
    engine::Canvas& canvas = UiFactory::CreateCanvas(world, "PrivacyCanvas", kConsentCanvasOrder);
    GameObject& root = canvas.gameObject();
    Fill(root, Sprite::Box("backdrop"), theme::kBackdrop);
    Label(root, "Title", "CRICKET", Vec2(0, 40), Vec2(700, 90), theme::kHugeFontSize, theme::kGold, true);
    PrivacyDialogeManager& manager = world.CreateObject("PrivacyDialogeManager").AddComponent<PrivacyDialogeManager>();
    // Closes the link in both directions: the dialog's buttons know the manager, and the manager
    // now knows the dialog.
    manager.PrivacyDialoge = BuildDialog(root, manager);
}

// The menu root comes first, so the interface exists before the adverts wake. Without a launcher
// that step is skipped.
void BuildMenuLoading(engine::World& world) {
    // The interface canvas for the rest of the run; its root loads the menu scene.
    BuildMenuRoot(world);
    // App-open adverts wake once the player is past the consent dialog.
    if (auto* launcher = VelqAdmobOpenAds::AppOpenAdLauncher::Instance()) launcher->AwakeOpen();
}

}  // namespace scenes
