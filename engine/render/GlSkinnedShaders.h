#pragma once
// GLSL of the skinned meshes: the built-in meshes' lighting and haze, per vertex, after
// the vertex is carried by up to four bones. Each vertex names its primitive, whose colour
// comes from a table, so a character's shown primitives draw in one call where they lie
// side by side.

namespace engine::gl_shaders {

inline constexpr const char* kSkinnedVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec3 aColor;
layout(location = 3) in vec4 aJoints;
layout(location = 4) in vec4 aWeights;
layout(location = 5) in float aPart;
uniform mat4 uBones[64];
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec4 uPartColors[32];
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
    ivec4 j = clamp(ivec4(aJoints + 0.5), 0, 63);
    // Most vertices follow one or two joints; a software renderer skips the rest.
    mat4 skin = uBones[j.x] * aWeights.x;
    if (aWeights.y > 0.0) {
        skin += uBones[j.y] * aWeights.y;
        if (aWeights.z > 0.0) skin += uBones[j.z] * aWeights.z + uBones[j.w] * aWeights.w;
    }
    vec4 world = uModel * (skin * vec4(aPosition, 1.0));
    vec4 partColor = uPartColors[clamp(int(aPart + 0.5), 0, 31)];
    vec3 color = partColor.rgb * aColor;
    if (uLit == 1) {
        vec3 n = normalize(uNormalMatrix * (mat3(skin) * aNormal));
        float diffuse = max(dot(n, uSunDirection), 0.0);
        vec3 sky = mix(uSkyHorizon, uSkyTop, 0.5);
        vec3 fill = mix(uGround, sky, n.y * 0.5 + 0.5) * uAmbient;
        vec3 toEye = normalize(uCameraPosition - world.xyz);
        vec3 halfway = normalize(toEye + uSunDirection);
        float specular = pow(max(dot(n, halfway), 0.0), 24.0) * 0.07 * step(0.0, diffuse);
        color = color * (uSunColor * uSunIntensity * diffuse + fill) + uSunColor * specular * uSunIntensity;
    }
    float haze = clamp((length(world.xyz - uCameraPosition) - uFog.x) / max(uFog.y - uFog.x, 1.0), 0.0, 1.0);
    vColor = vec4(mix(color, uSkyHorizon, haze * 0.85) * uShade, partColor.a);
    gl_Position = uViewProjection * world;
}
)";

}  // namespace engine::gl_shaders
