#pragma once
// The consent dialog of the start-up chain: asks once whether adverts may be
// personalised, tells the advert service the answer, keeps it with the save, and moves
// on to the next scene of the build order. A launch with a stored answer only waits and
// moves on; a launch with none asks again.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

class PrivacyDialogeManager : public engine::Component {
public:
    enum class PrivacyState : int { none = 0, clicked = 1, displayed = 2, agreed = 3, disagree = 4 };

    static constexpr float kShowDelay = 1;        // seconds before the dialog comes up
    static constexpr float kAnsweredDelay = 1;    // seconds from an answer to the next scene
    static constexpr float kAlreadyAnswered = 2;  // seconds a launch with an answer waits

    engine::Ref<engine::GameObject> PrivacyDialoge;
    static inline PrivacyState PrivacyAgreementState = PrivacyState::none;

    PrivacyDialogeManager();
    void Start() override;

    void ShowDialoge();
    void AgreeButtonClicked();
    void CrossButtonClicked();
    void LoadNextScene();

    static bool PrivacyPolicyAnalyticsSent();
    static void PrivacyPolicyAnalyticsSent_PrefSetter();
    static void SendAnalytics(PrivacyState currentState);
    static const char* StateName(PrivacyState state);

private:
    void Answer(bool agreed);
    bool answered_ = false;
};
