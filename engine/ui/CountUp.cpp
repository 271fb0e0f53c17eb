/*
 * Rolls a label's number towards its new value over real time: the label's text holds the final
 * number from the start, and only the shown override counts.
 */
#include "engine/ui/CountUp.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Text.h"

namespace engine {

void CountUp::Start(Text& label, int from, int to, float seconds) {
    label.text = std::to_string(to);
    // One counter per label: a second call restarts it from the new values.
    CountUp* count = label.gameObject().GetComponent<CountUp>();
    if (!count) count = &label.gameObject().AddComponent<CountUp>();
    count->from_ = from;
    count->to_ = to;
    count->seconds_ = seconds;
    count->elapsed_ = 0;
    // A zero or negative time shows the result at once, and Update never divides by it.
    count->counting_ = from != to && seconds > 0;
    label.shown = count->counting_ ? std::to_string(from) : std::string();
}

void CountUp::Update() {
    if (!counting_) return;
    Text* label = gameObject().GetComponent<Text>();
    if (!label) {
        counting_ = false;
        return;
    }
    elapsed_ += world().clock().unscaledDeltaTime();
    const float t = Evaluate(Ease::OutCubic, elapsed_ / seconds_);
    if (elapsed_ >= seconds_ || label->text != std::to_string(to_)) {
        // Landed, or something wrote the label since: the label's own text shows.
        counting_ = false;
        label->shown.clear();
        return;
    }
    // From 0 to 200, half the time gives an eased 0.875, so 175 shows.
    label->shown = std::to_string(static_cast<int>(std::lround(from_ + (to_ - from_) * t)));
}

}  // namespace engine
