/*
 * Three vertex and fragment pairs turn meshes, ground blobs and the sky into colours. The mesh
 * pair adds sun, fill light and a highlight when uLit is 1, then blends up to 85% towards
 * uSkyHorizon between the distances uFog.x and uFog.y: with 50 and 150, a vertex 100 away gets 0.5
 * * 0.85 = 0.425. The sky uses the same horizon colour, so distant meshes fade into it. uShade
 * scales the final colour of meshes and sky alike, so both need the same value to darken together.
 */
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
out vec4 vColor;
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
    vColor = vec4(mix(color, uSkyHorizon, haze * 0.85) * uShade, uColor.a);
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

// aPosition is used directly as clip coordinates, so the vertices must span -1 to 1 to fill the
// view. vRay is left unnormalised because normalising it here would spoil the linear
// interpolation; the fragment shader does it per pixel.
inline constexpr const char* kSkyVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
out vec3 vRay;
void main() {
    // The ray through a far-plane point is linear across the screen, so it interpolates exactly.
    vec4 far = uInverseViewProjection * vec4(aPosition, 1.0, 1.0);
    vRay = far.xyz / far.w - uCameraPosition;
    // Just inside the far plane (exactly on it may be clipped): drawn after everything
    // else, it fills only what nothing covers.
    gl_Position = vec4(aPosition, 0.99999, 1.0);
}
)";

// Both branches give uSkyHorizon at up = 0, so no seam shows there; below it the ground colour is
// complete at up = -1/6. uSunDirection must have unit length for `away` to be 0 at the sun's
// centre. The narrow glow halves with each 1/1298.4 of `away` (about 2 degrees out), the wide one
// with each 1/34.6 (about 14 degrees).
inline constexpr const char* kSkyFragment = R"(#version 330 core
in vec3 vRay;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uGround;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform float uShade;
out vec4 fragColor;
void main() {
    vec3 dir = normalize(vRay);
    float up = dir.y;
    vec3 color = up >= 0.0 ? mix(uSkyHorizon, uSkyTop, pow(up, 0.55))
                           : mix(uSkyHorizon, uGround, clamp(-up * 6.0, 0.0, 1.0));
    // pow(c, n) is close to exp(-n (1 - c)) near the sun, and both vanish away from it.
    float away = 1.0 - dot(dir, uSunDirection);
    color += uSunColor * (exp2(away * -1298.4) * 0.9 + exp2(away * -34.6) * 0.18);
    fragColor = vec4(color * uShade, 1.0);
}
)";

}  // namespace engine::gl_shaders
