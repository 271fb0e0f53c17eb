/*
 * Assembles the pause popup: a card with sound and music switches above Resume, Restart and Home
 * buttons, all reporting to one PauseListner on the screen object. The switches pass their on
 * value through a ref that is tested before use; the three buttons are tied to their methods with
 * Bind.
 */
#include "engine/ui/Theme.h"
#include "game/menus/PauseListner.h"
#include "scenes/menu/HubScreens.h"
#include "scenes/menu/HubWidgets.h"
#include "scenes/menu/MenuWidgets.h"

namespace scenes::menu {

void BuildPauseScreen(engine::GameObject& screen) {
    using engine::Vec2;
    namespace theme = engine::theme;
    // Hidden before the component is added, so nothing it does on opening runs while its fields
    // are still empty.
    screen.SetActive(false);
    engine::GameObject& card = PopupCard(screen, Vec2(560, 480));
    auto& pause = screen.AddComponent<PauseListner>();
    engine::Ref<PauseListner> self(pause);
    Label(card, "Title", "PAUSED", Vec2(0, 190), Vec2(400, 56), theme::kTitleFontSize, theme::kGold, true);
    pause.sound = SwitchRow(card, "PauseSoundButton", "SOUND", "sound", Vec2(0, 110), 440, [self](bool on) {
        if (self) self->PressedSoundButton(on);
    });
    pause.music = SwitchRow(card, "PauseMusicButton", "MUSIC", "music", Vec2(0, 40), 440, [self](bool on) {
        if (self) self->PressedMusicButton(on);
    });
    Bind(TextButton(card, "ResumeButton", "RESUME", Vec2(0, -50), Vec2(300, 68)), pause, &PauseListner::Resume);
    Bind(TextButton(card, "RestartButton", "RESTART", Vec2(-110, -150), Vec2(200, 64), theme::kPanelRaised), pause,
         &PauseListner::Restart);
    Bind(TextButton(card, "HomeButton", "HOME", Vec2(110, -150), Vec2(200, 64), theme::kPanelRaised), pause,
         &PauseListner::Home);
}

}  // namespace scenes::menu
