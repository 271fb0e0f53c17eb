#pragma once
// The timing bar shared by the throwing, keeping and catching drills: an animated bar
// keeps changing its pin's horizontal scale; a tap stops it, and the pin's scale then
// (the bar value) falls in one of three zones.
#include "engine/core/GameObject.h"

enum class BarZone { A, B, C };

// A up to 1, B above 1 up to 2, C above 2.
BarZone ZoneOf(float barValue);
// The middle of a zone: 0.5, 1.5 or 2.5.
float ZoneCentre(BarZone zone);
// What a drill does in each zone: `a`, `b` or `c` by the zone of `barValue`.
float ByZone(float barValue, float a, float b, float c);

namespace timing_bar {

// The bar's animation runs (on its object's animator).
void Start(engine::GameObject* movingBar);
// Freezes the pin where it is and returns its local x scale.
float Stop(engine::GameObject* movingBar, engine::GameObject* movingPin);

}  // namespace timing_bar
