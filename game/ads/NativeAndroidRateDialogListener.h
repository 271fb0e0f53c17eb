#pragma once
// The star-rating dialog: a star lights itself and every star before it and lets the
// player rate; three stars and up bring the final panel, and rating from there opens the
// store's in-app review. The game behind it stands still while it is open, and gets back
// the time scale it had when the dialog opened.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

class NativeAndroidRateDialogListener : public engine::Component {
public:
    static constexpr int kFinalPanelStars = 3;  // index from which the final panel shows
    static inline std::string productName = "Cricket";
    // The dialog now open, if any.
    static inline engine::Ref<NativeAndroidRateDialogListener> open;

    engine::Sprite passiveStar;
    engine::Sprite activeStar;
    engine::Color passiveColor{0.4f, 0.45f, 0.55f, 1};
    engine::Color activeColor{0.95f, 0.71f, 0.2f, 1};
    engine::Ref<engine::Text> title;
    std::vector<engine::Ref<engine::Image>> stars;
    engine::Ref<engine::GameObject> finalPanel;
    engine::Ref<engine::Button> rateButton;
    engine::Ref<engine::Button> exitButton;
    int index = -1;

    NativeAndroidRateDialogListener();
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // `star` is the star control; its object name is its index.
    void starsClicked(engine::GameObject& star);
    void rateInStoreClicked();
    void laterBtnClicked();

    float timeScaleBefore() const { return timeScaleBefore_; }

private:
    float timeScaleBefore_ = 1;
    bool frozen_ = false;
};
