#pragma once
// A number label that counts up to its value: the label holds the final number from the
// start (so whatever reads it sees the payout), and draws the passing value, easing out,
// until the count lands. Unscaled time, so it counts over a paused game too.
#include "engine/core/Component.h"

namespace engine {

class Text;

class CountUp : public Component {
public:
    // Sets `label` to `to` and counts its drawn value up from `from` over `seconds`.
    static void Start(Text& label, int from, int to, float seconds = kDefaultSeconds);

    static constexpr float kDefaultSeconds = 0.8f;

    void Update() override;
    bool counting() const { return counting_; }

private:
    int from_ = 0, to_ = 0;
    float seconds_ = kDefaultSeconds, elapsed_ = 0;
    bool counting_ = false;
};

}  // namespace engine
