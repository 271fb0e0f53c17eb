#pragma once
// An on/off switch (a check box); a click flips it. Its graphic (the check mark)
// is enabled exactly while it is on.
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    ~Toggle() override;

    bool isOn() const { return isOn_; }
    // onValueChanged fires if it changed.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    Ref<Graphic> graphic;  // the check mark
    UiEvent<bool> onValueChanged;

    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* group);

    // What a click does (if active and interactable); returns whether it did anything.
    bool Click();

    void OnPointerClick(PointerEventData& event) override;
    void OnEnable() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void UpdateGraphic();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

}  // namespace engine
