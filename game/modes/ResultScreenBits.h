#pragma once
// Small writes the result screens make to their scene objects, each a no-op when the
// object is not set up.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/CountUp.h"
#include "engine/ui/Text.h"

namespace ResultScreenBits {

inline void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
inline void Show(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->text = text;
}
inline void Show(const engine::Ref<engine::Text>& label, int value) { Show(label, std::to_string(value)); }
// A payout: the label holds `to` at once and draws its count up from `from`.
inline void CountTo(const engine::Ref<engine::Text>& label, int from, int to) {
    if (label) engine::CountUp::Start(*label, from, to);
}

}  // namespace ResultScreenBits
