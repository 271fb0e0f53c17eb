#pragma once
// What the renderer's newer shader programs share: linking them, and the sun, sky fill,
// haze and tone curve every lit thing is shaded with, so they match the plain meshes.
#include <string>

#include "engine/core/Math.h"

namespace engine {

struct RenderFrame;

// 0, with the reason in `error`, when a stage does not compile or the program does not link.
unsigned LinkGlProgram(const char* vertex, const char* fragment, std::string* error);

// GLSL to paste after a vertex shader's #version line: the light uniforms and
//   vec3 LightOf(vec3 n, vec3 world)   sun + sky/ground fill for a surface facing n
//   vec3 Finish(vec3 color, vec3 world) haze towards the horizon, tone curve, shade
//   float HazeOf(vec3 world), vec3 FinishHazed(vec3 color, float haze): the same in two steps
extern const char* const kGlLightingGlsl;

// Sets the uniforms kGlLightingGlsl declares, on the program in use.
void SetGlLightUniforms(unsigned program, const RenderFrame& frame, const Mat4& viewProjection);

}  // namespace engine
