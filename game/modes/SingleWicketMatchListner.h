#pragma once
// The single-wicket screen, 11: the player against an opponent drawn by a spinning
// row of avatars, each side staking `matchFee` coins. Play starts the draw; the fee
// is taken once the draw settles, and about eleven seconds later the match loads.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

class TopBarManager;

class SingleWicketMatchListner : public engine::Component {
public:
    static constexpr int kDrawStepsMin = 15;  // inclusive
    static constexpr int kDrawStepsMax = 39;  // inclusive
    static constexpr float kDrawStep = 0.1f;
    static constexpr float kAddCoinsDelay = 1.5f;
    static constexpr float kOpponentCoinsDelay = 1.5f;
    static constexpr float kLoadingTextDelay = 3.5f;
    static constexpr float kStartMatchDelay = 6.2f;
    static constexpr int kCoinsFlying = 15;

    engine::Ref<TopBarManager> _topBarManager;
    engine::Ref<engine::Image> playerAvatar;
    engine::Ref<engine::GameObject> opponentAvatarTemp;
    engine::Ref<engine::Image> opponentAvatar;
    std::vector<engine::Sprite> allAvatars;
    std::vector<std::string> names;
    engine::Sprite questionMark;
    engine::Ref<engine::Text> playerFee, opponentFee;
    engine::Ref<engine::Text> playerName;
    engine::Ref<engine::Text> totalBetCash;
    engine::Ref<engine::Text> opponentName;
    engine::Ref<engine::Button> settingsBtn;
    engine::Ref<engine::GameObject> playMatchButton;
    engine::Ref<engine::GameObject> loadingText;
    engine::Ref<engine::GameObject> backButton;
    engine::Ref<engine::Button> addCoinButton;
    int matchFee = 100;
    int stepsToPlay = 0;
    engine::Vec2 cashStartPosition, cashStartPositionOpponent, potPosition;  // screen points
    int count = 0;
    int val = 0;

    SingleWicketMatchListner();
    void OnEnable() override;

    void PlayButtonPressed();
    void BackButtonPressed();
    void AddCoins();
    void AdCoins1();
    void LoadLoadingText();
    void StartMatch();

    bool drawing() const { return static_cast<bool>(draw_); }

private:
    engine::Sequence OpponentDraw();
    void ShowPicture(int index);
    // Back, the store, Play and settings as before Play was pressed.
    void ReadyToPlay();

    engine::SequenceId draw_;
};
