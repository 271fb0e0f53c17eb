/*
 * Builds a placeholder screen with a heading of its number and title, either as a card over a
 * scrim or on a full backdrop. Both forms end in AddWayOut, which adds a CLOSE button if one is
 * asked for. That button hides the whole screen, through the card's slide where there is one, and
 * restarts stopped time.
 */
#include "scenes/menu/EmptyScreen.h"

#include <string>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiFactory.h"
#include "game/ui/transitions/TweenPosition.h"
#include "scenes/menu/Icons.h"
#include "scenes/menu/MenuWidgets.h"
#include "scenes/menu/ScreenTransitions.h"

namespace scenes::menu {
namespace {

using engine::GameObject;
using engine::Sprite;
using engine::Vec2;
namespace theme = engine::theme;

// Canvas units of the 1280x720 reference.
constexpr Vec2 kPopupSize{680, 380};

// The parent carries the button, while the screen is what gets hidden; they differ for a popup,
// where the parent is the card.
void AddWayOut(GameObject& parent, GameObject& screen, WayOut wayOut, Vec2 at) {
    engine::Ref<GameObject> self(screen);
    switch (wayOut) {
        case WayOut::None:
            return;
        case WayOut::Close: {
            engine::Button& close = icons::Adorn(
                TextButton(parent, "CloseButton", "CLOSE", at, Vec2(220, 64), theme::kPanelRaised), "close");
            // A popup's card slides away first and then hides the screen; the match goes on at once.
            engine::Ref<TweenPosition> slide(parent.GetComponent<TweenPosition>());
            close.onClick.AddListener([self, slide] {
                if (!self) return;
                if (slide)
                    slide->Cancel();
                else
                    self->SetActive(false);
                // Only a full stop is undone: a time scale of 0 becomes 1, but 0.5 stays 0.5.
                if (engine::Time::timeScale() == 0) engine::Time::SetTimeScale(1);
            });
            return;
        }
    }
}

}  // namespace

void BuildEmptyScreen(GameObject& screen, int id, const char* title, bool popup, WayOut wayOut) {
    // For id 9 and title "X" this gives "9  X". The title must not be null, as it is appended to a
    // std::string.
    const std::string heading = std::to_string(id) + "  " + title;
    if (popup) {
        Fill(screen, Sprite::Box("scrim"), theme::kScrim);
        engine::Image& card = engine::UiFactory::CreatePanel(screen, "Panel", Vec2(0), kPopupSize);
        // Must come before AddWayOut, which looks up the card's TweenPosition while building the
        // button, not at the click.
        if (wayOut == WayOut::Close) SlideIn(card.gameObject());
        Label(card.gameObject(), "Title", heading, Vec2(0, kPopupSize.y / 2 - 50), Vec2(kPopupSize.x - 60, 48),
              theme::kHeadingFontSize, theme::kText, true);
        AddWayOut(card.gameObject(), screen, wayOut, Vec2(0, -kPopupSize.y / 2 + 60));
        return;
    }
    Fill(screen, Sprite::Box("backdrop"), theme::kBackdrop);
    Label(screen, "Title", heading, Vec2(0, 300), Vec2(900, 56), theme::kTitleFontSize, theme::kText, true);
    AddWayOut(screen, screen, wayOut, Vec2(0, -280));
}

}  // namespace scenes::menu
