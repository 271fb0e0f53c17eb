/*
 * Binds each argument-free event to one method through a lambda that supplies the number; an unset
 * ball is skipped.
 */
#include "game/gameplay/Keeper_EventHandler.h"

Keeper_EventHandler::Keeper_EventHandler() {
    Expose("BallInHand1", [this] { BallInHand(1); });
    Expose("BallInHand0", [this] { BallInHand(0); });
}

void Keeper_EventHandler::BallInHand(int dec) {
    if (ballInHand) ballInHand->SetActive(dec != 0);
}
