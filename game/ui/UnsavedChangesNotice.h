#pragma once
// Tells the player once, for a few seconds, that a change to their progress could not
// be saved (the save is read-only or the disk is full): the banner comes up the first
// time the preference store reports a lost change, and goes after kShowSeconds of real time.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class UnsavedChangesNotice : public engine::Component {
public:
    static constexpr double kShowSeconds = 6;

    engine::Ref<engine::GameObject> banner;  // starts hidden

    void Update() override;
    bool shown() const { return shown_; }

private:
    bool shown_ = false;
    double hideAt_ = 0;
};
