/*
 * Each enable overwrites the stored pose, so a disable restores the latest one.
 */
#include "game/activity/ResetPosition.h"

#include "engine/core/Transform.h"

void ResetPosition::OnEnable() {
    position = transform().position();
    rotation = transform().rotation();
}

void ResetPosition::OnDisable() { transform().SetPositionAndRotation(position, rotation); }
