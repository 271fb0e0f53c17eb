/*
 * On each enable, shows the activity's objective, moves the player to the start pose and activates
 * its camera and interface objects; a reference that is unset skips only its own step.
 */
#include "game/activity/ActivityData.h"

#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/activity/GamePlayManager.h"

void ActivityData::OnEnable() {
    if (GamePlayManager* ui = GamePlayManager::instance.get())
        if (ui->activityText) ui->activityText->text = objective;
    if (player && position)
        player->transform().SetPositionAndRotation(position->transform().position(), position->transform().rotation());
    if (targetForCamera) targetForCamera->SetActive(true);
    if (cameraforThisActivity) cameraforThisActivity->SetActive(true);
    if (_uiRelated) _uiRelated->SetActive(true);
}
