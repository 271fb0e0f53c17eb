#pragma once
// GLSL sources of the scene renderer.

namespace engine::gl_shaders {

inline constexpr const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vWorld;
out vec3 vNormal;
out vec3 vLocal;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vLocal = aPosition;
    gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kMeshFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec3 vLocal;
uniform vec4 uColor;
uniform int uMode;  // 0 lit, 1 unlit, 2 ground blob
uniform vec3 uCameraPosition;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform float uSunIntensity;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uGround;
uniform float uAmbient;
uniform vec2 uFog;
out vec4 fragColor;
void main() {
    if (uMode == 2) {
        float r = length(vLocal.xz) * 2.0;
        fragColor = vec4(0.0, 0.0, 0.0, uColor.a * (1.0 - smoothstep(0.25, 1.0, r)));
        return;
    }
    vec3 color = uColor.rgb;
    if (uMode == 0) {
        vec3 n = normalize(vNormal);
        float diffuse = max(dot(n, uSunDirection), 0.0);
        vec3 sky = mix(uSkyHorizon, uSkyTop, 0.5);
        vec3 fill = mix(uGround, sky, n.y * 0.5 + 0.5) * uAmbient;
        vec3 toEye = normalize(uCameraPosition - vWorld);
        vec3 halfway = normalize(toEye + uSunDirection);
        float specular = pow(max(dot(n, halfway), 0.0), 24.0) * 0.07 * step(0.0, diffuse);
        color = color * (uSunColor * uSunIntensity * diffuse + fill) + uSunColor * specular * uSunIntensity;
    }
    float haze = clamp((length(vWorld - uCameraPosition) - uFog.x) / max(uFog.y - uFog.x, 1.0), 0.0, 1.0);
    color = mix(color, uSkyHorizon, haze * 0.85);
    fragColor = vec4(color, uColor.a);
}
)";

inline constexpr const char* kSkyVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
out vec2 vNdc;
void main() {
    vNdc = aPosition;
    gl_Position = vec4(aPosition, 0.0, 1.0);
}
)";

inline constexpr const char* kSkyFragment = R"(#version 330 core
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uGround;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
out vec4 fragColor;
void main() {
    vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - uCameraPosition);
    float up = dir.y;
    vec3 color = up >= 0.0 ? mix(uSkyHorizon, uSkyTop, pow(up, 0.55))
                           : mix(uSkyHorizon, uGround, clamp(-up * 6.0, 0.0, 1.0));
    float sun = max(dot(dir, uSunDirection), 0.0);
    color += uSunColor * (pow(sun, 900.0) * 0.9 + pow(sun, 24.0) * 0.18);
    fragColor = vec4(color, 1.0);
}
)";

}  // namespace engine::gl_shaders
