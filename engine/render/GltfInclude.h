#pragma once
// tinygltf with the settings the engine builds it with, in one place so every user sees the
// same declarations: the system's nlohmann-json, and no image decoding (models are
// flat-coloured), so no stb.
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#include <tiny_gltf.h>
