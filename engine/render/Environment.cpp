/*
 * Picks the scene's light settings, returned by value, and converts sun angles to a direction.
 */
#include "engine/render/Environment.h"

#include <cmath>

#include "engine/core/World.h"

namespace engine {

EnvironmentSettings Environment::Current(const World& world) {
    for (Environment* e : world.FindObjectsOfType<Environment>())
        if (e->isActiveAndEnabled()) return e->settings;
    return {};
}

Vec3 Environment::SunFromAngles(float elevationDegrees, float headingDegrees) {
    const float el = glm::radians(elevationDegrees);
    const float hd = glm::radians(headingDegrees);
    // Elevation 0, heading 90 gives (1, 0, 0); elevation 90 gives (0, 1, 0) whatever the heading.
    return glm::normalize(Vec3(std::cos(el) * std::sin(hd), std::sin(el), std::cos(el) * std::cos(hd)));
}

}  // namespace engine
