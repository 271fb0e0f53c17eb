#pragma once
// The prize wheel screen: one spin every 20 minutes, or at any time while stored free
// spins remain. A spin picks a prize by fixed odds and turns the wheel so that the
// prize's 60-degree segment stops under the pointer; the prize is paid as the spin is
// taken (coins to the balance, keys, planes and cars to their stored counts) and shown
// when the wheel stops. The watch-video button asks for a rewarded advert, whose reward
// stores one spin. Created by MenuHandler, destroyed on close.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/RewardKind.h"

class BulbLights;

class SpinningWheelController : public engine::Component {
public:
    static constexpr int WAITINGTIME = 20;  // minutes
    static constexpr const char* kDefaultPlayTime = "01/01/2000 00:00:00";
    static constexpr const char* kRewardKind = RewardKindName(RewardKind::FreeSpin);  // the watch-video button's advert

    // One prize of the wheel: r in [fromR, toR) of a uniform 0..99 picks it; the wheel
    // stops at an angle in [fromAngle, toAngle) less 25 degrees.
    struct Prize {
        int toR;
        const char* rewardType;
        int reward;
        const char* rewardName;
        int fromAngle, toAngle;
    };
    static const std::vector<Prize>& Prizes();

    engine::Ref<engine::GameObject> spinningWheel;
    engine::Ref<engine::GameObject> spinBtn;  // its first child is the locked overlay
    engine::Ref<engine::GameObject> dialogueBox;
    std::vector<engine::Sprite> rewardImages;  // 0 coins, 1 keys, 2 plane, 3 cars
    engine::Ref<engine::Image> rewardImage;
    engine::Ref<engine::Text> rewardText;
    engine::Ref<BulbLights> Bulbanimation;
    engine::Ref<engine::Button> backBtn;
    engine::Ref<engine::Button> watchAdbtn;
    std::int64_t nextTime = 0, oldTime = 0, newTime = 0;  // seconds, UTC
    std::string stringTime, stringNextTime;
    std::string rewardType;
    int reward = 0;
    static inline bool freeAvailable = false;
    engine::Ref<engine::GameObject> adLable;
    engine::Ref<engine::Text> RemaininSpins;
    engine::Ref<engine::GameObject> RemainingSpins;
    engine::Ref<engine::Text> countdownText;  // the wait left, "mm:ss"; may be absent
    static inline engine::Ref<SpinningWheelController> instance;
    std::string RewardName;
    int segment = -1;  // the prize row of the last spin

    SpinningWheelController();
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    void Spin();
    void CloseDialogueBox();
    void WatchVideoAdsClicked();
    void GaveRewardToUser();  // the watch-video advert's reward: one stored spin, no wait
    void BackBtn();
    void DistributeReward();
    void ResetTimer();
    void FirstReset();
    void dayCheck();
    int DecideReward();
    // The stored count a prize kind other than coins goes to; empty for none.
    static std::string_view PrizeKey(std::string_view type);

    bool spinning() const { return spinning_; }

private:
    void Reset(bool first);
    void PayPrize();
    void KeepWaitFromFuture();
    void BadgeFollowsWatchButton();
    bool spinning_ = false;
};
