#pragma once
// The player's text size, a factor on every label's font size (1 = as designed). A label
// grows only as far as its rectangle allows and never below its designed size, so larger
// text is never cut off.
namespace engine::text_scale {

float Get();
void Set(float factor);  // clamped to 1..2

}  // namespace engine::text_scale
