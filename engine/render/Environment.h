#pragma once
// The light and sky of a scene. The renderer uses the first active, enabled
// Environment it finds; a scene without one gets the defaults below.
#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace engine {

struct EnvironmentSettings {
    Color skyTop = Color::Hex(0x3f7fd0);
    Color skyHorizon = Color::Hex(0xbfdcf2);
    Color groundColor = Color::Hex(0x4a5a3a);  // what the sky light bounces off, seen from below
    // Unit vector from the scene towards the sun.
    Vec3 sunDirection = glm::normalize(Vec3(-0.35f, 0.8f, -0.45f));
    Color sunColor = Color::Hex(0xfff1dc);
    float sunIntensity = 1.0f;
    float ambientIntensity = 0.55f;  // strength of the sky/ground fill light
    // Distance haze towards the horizon colour, in metres from the camera.
    float fogStart = 120;
    float fogEnd = 600;
    // Brightness before the tone curve rolls the highlights off (1 leaves colours as they are).
    float exposure = 1.0f;
    // How much of the sky's cloud shows (0 a clear sky), and how bright it is lit.
    float cloudCover = 0.0f;
    float cloudBrightness = 1.0f;
};

class Environment : public Component {
public:
    EnvironmentSettings settings;

    // The settings `world` is drawn with now.
    static EnvironmentSettings Current(const World& world);
    // Sun direction from elevation above the horizon and the compass heading it
    // shines from (0 = from +z, 90 = from +x), both in degrees.
    static Vec3 SunFromAngles(float elevationDegrees, float headingDegrees);
};

}  // namespace engine
