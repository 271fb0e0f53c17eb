// The one place tinygltf's code is built.
#define TINYGLTF_IMPLEMENTATION
#include "engine/render/GltfInclude.h"
