#pragma once
// GLSL sources of the scene renderer.

namespace engine::gl_shaders {

// Lighting and haze are worked out per vertex: the meshes are finely faceted where they
// are curved and flat elsewhere, and a software renderer then shades a pixel with one read.
inline constexpr const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec4 uColor;
uniform int uLit;
uniform vec3 uCameraPosition;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform float uSunIntensity;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uGround;
uniform float uAmbient;
uniform vec2 uFog;
uniform float uShade;
uniform float uExposure;
out vec4 vColor;
// Bright light rolls off softly instead of clipping; darker colours are kept as they are.
vec3 ToneMap(vec3 c) {
    c *= uExposure;
    return min(c, 0.7) + 0.3 * (1.0 - exp(-max(c - 0.7, 0.0) / 0.3));
}
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec3 color = uColor.rgb;
    if (uLit == 1) {
        vec3 n = normalize(uNormalMatrix * aNormal);
        float diffuse = max(dot(n, uSunDirection), 0.0);
        vec3 sky = mix(uSkyHorizon, uSkyTop, 0.5);
        vec3 fill = mix(uGround, sky, n.y * 0.5 + 0.5) * uAmbient;
        vec3 toEye = normalize(uCameraPosition - world.xyz);
        vec3 halfway = normalize(toEye + uSunDirection);
        float specular = pow(max(dot(n, halfway), 0.0), 24.0) * 0.07 * step(0.0, diffuse);
        color = color * (uSunColor * uSunIntensity * diffuse + fill) + uSunColor * specular * uSunIntensity;
    }
    float haze = clamp((length(world.xyz - uCameraPosition) - uFog.x) / max(uFog.y - uFog.x, 1.0), 0.0, 1.0);
    vColor = vec4(ToneMap(mix(color, uSkyHorizon, haze * 0.85)) * uShade, uColor.a);
    gl_Position = uViewProjection * world;
}
)";

// vColor is already lit, hazed and shaded; its alpha is uColor's own, which none of those steps
// change.
inline constexpr const char* kMeshFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// A soft dark blob on the ground, drawn with the Disc mesh.
inline constexpr const char* kBlobVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProjection;
out vec2 vLocal;
void main() {
    vLocal = aPosition.xz;
    gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
)";

// The disc has radius 0.5, so r runs from 0 at the centre to 1 at the rim. Opacity is full up to r
// = 0.25, half at r = 0.625 and zero at the rim, which hides the disc's edge. The colour is plain
// black, so the softness shows only with alpha blending on.
inline constexpr const char* kBlobFragment = R"(#version 330 core
in vec2 vLocal;
uniform float uOpacity;
out vec4 fragColor;
void main() {
    float r = length(vLocal) * 2.0;
    fragColor = vec4(0.0, 0.0, 0.0, uOpacity * (1.0 - smoothstep(0.25, 1.0, r)));
}
)";

}  // namespace engine::gl_shaders
