/*
 * Gives each preference kind a fixed lowercase name; a value outside the enum yields "unknown".
 */
#include "engine/save/PrefStore.h"

namespace engine {

const char* PrefKindName(PrefKind kind) {
    switch (kind) {
        case PrefKind::Int:
            return "int";
        case PrefKind::Float:
            return "float";
        case PrefKind::String:
            return "string";
    }
    return "unknown";
}

}  // namespace engine
