#pragma once
// The hub, screen 0: the beat-your-best record, and a way into every mode and shop.
// The mode and shop buttons stay greyed until the first-run tutorial is behind the
// player (stored "TutorialManager" above 2); the challenges, beat-your-best and mini
// game are always open.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class MainMenuScreen : public engine::Component {
public:
    static constexpr int kUnlockedAfterStep = 2;  // "TutorialManager" above this unlocks
    static constexpr float kMiniGameMusicVolume = 0.15f;

    engine::Ref<engine::Text> highScore;
    engine::Ref<engine::Button> exhibitionMatch;
    engine::Ref<engine::Button> singleWicketMatch;
    engine::Ref<engine::Button> storeButton;
    engine::Ref<engine::Button> customizeButton;
    engine::Ref<engine::Button> noAds;
    engine::Ref<engine::Button> exhibitionMatchPlayBtn;
    engine::Ref<engine::Button> singleWicketMatchPlayBtn;
    engine::Ref<engine::Button> exhibitionMatchIcon;
    engine::Ref<engine::Button> singleWicketMatchPlayIcon;
    engine::Ref<engine::Button> exhibitionMatchText;
    engine::Ref<engine::Button> singleWicketMatchPlayText;
    engine::Ref<engine::Button> customizationBtnIcon;
    engine::Ref<engine::Button> noAdsBtnIcon;
    engine::Ref<engine::Button> storeBtnIcon;
    engine::Ref<engine::Button> customizationBtnText;
    engine::Ref<engine::Button> noAdsBtnText;
    engine::Ref<engine::Button> storeBtnText;

    MainMenuScreen();
    void OnEnable() override;

    // The seventeen buttons the tutorial locks, in declared order (unset ones skipped).
    std::vector<engine::Button*> LockedButtons() const;
    bool Unlocked() const;

    void RefreshScreen();
    void CustomizationButtonClicked();
    void StoreButtonClicked();
    void ChellenegsButtonClicked();
    void ExhibitionMatchButtonPressed();  // analytics; the tile opens match selection
    void SingleWicketButtonPressed();
    void BeatYourBest();
    void MiniGame();  // the opponent search (22), which goes on into the mini game
    void Practice();
    void NoAdsButtonPressed();
    void StatisticsButtonClicked();
    void TournamentButtonClicked();
    void SpinWheelButtonClicked();
    void GiftButtonClicked() {}
    void LeaderButtonClicked() {}

private:
    void Refresh();
};
