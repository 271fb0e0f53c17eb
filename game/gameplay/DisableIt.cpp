/*
 * Each enable cancels a pending hide and schedules a new one, so reshowing the object restarts the
 * full delay.
 */
#include "game/gameplay/DisableIt.h"

#include "engine/core/GameObject.h"

DisableIt::DisableIt(float time) : timeToDisable(time) { Expose("DisableThisObject", &DisableIt::DisableThisObject); }

void DisableIt::OnEnable() {
    CancelInvoke("DisableThisObject");
    Invoke("DisableThisObject", timeToDisable);
}

void DisableIt::DisableThisObject() { gameObject().SetActive(false); }
