#pragma once
// The commentary language chooser on the settings screen: one tick per language
// (position = stored "LanguageIndex": 0 English, 1 Hindi). A stored index that is no
// position (-1 once commentary was switched off remotely) shows no tick.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class LanguageSelectionListner : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> checkBoxes;

    void OnEnable() override;
    void SelectLanguage(int index);

private:
    void Tick(int index);
};
