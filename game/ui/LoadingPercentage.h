#pragma once
// A loading bar's caption: the bar's fill amount as a whole percentage ("42%"). The
// first time it reads 100 it shows `loadingIcon` and, when `nextSceneName` is set,
// loads that scene `timeToLoad` seconds later; a bar that never fills loads nothing.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class LoadingPercentage : public engine::Component {
public:
    engine::Ref<engine::Image> fillingImage;
    engine::Ref<engine::GameObject> loadingIcon;  // may be absent
    engine::Ref<engine::Text> percentageText;
    std::string nextSceneName;  // empty: the bar only reports
    bool isLoaded = false;
    float timeToLoad = 2;
    int calculate = 0;  // the percentage shown

    LoadingPercentage();
    void OnEnable() override;
    void Update() override;
    void LoadScene();
};
