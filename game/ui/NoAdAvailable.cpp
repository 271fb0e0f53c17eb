/*
 * Closing the popup destroys the object it sits on, so each one serves once.
 */
#include "game/ui/NoAdAvailable.h"

#include "engine/core/World.h"

NoAdAvailable::NoAdAvailable() { Expose("OKButtonPressed", &NoAdAvailable::OKButtonPressed); }

void NoAdAvailable::OKButtonPressed() { world().Destroy(gameObject()); }
