#pragma once
// Base of the components the AnimationSystem advances (Animator, LegacyAnimation).
// While active and enabled they are advanced once a frame, after Update, by the
// frame's scaled time (so they stand still at time scale 0) or, when asked, by
// unscaled time (interface animations that run on a paused game).
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Animated : public Component {
public:
    enum class UpdateMode { Scaled, Unscaled };

    UpdateMode updateMode() const { return updateMode_; }
    void SetUpdateMode(UpdateMode mode) { updateMode_ = mode; }

    // Seconds of game time since the last frame; called by the AnimationSystem only.
    virtual void Advance(float seconds) = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Sends each event to the object's components, stopping if this component is
    // disabled by one of them. An event nobody handles is reported once.
    void Dispatch(const std::vector<std::string>& events);

private:
    UpdateMode updateMode_ = UpdateMode::Scaled;
    std::set<std::string, std::less<>> reportedMissing_;
};

}  // namespace engine
