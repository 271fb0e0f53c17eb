/*
 * Chains two service callbacks, so the launch happens only after a flow has been obtained.
 */
#include "game/ads/InappReviewManager.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "game/core/AdConstants.h"
#include "services/review/ReviewService.h"

InappReviewManager::InappReviewManager() { Expose("requireRate", &InappReviewManager::requireRate); }

void InappReviewManager::requireRate() {
    services::ReviewService* review = services::Reviews::service();
    if (!review) {
        engine::log::Warning("No review service: the rating is not sent");
        return;
    }
    engine::Ref<InappReviewManager> self(this);
    review->RequestReviewFlow([self, review](bool obtained) {
        if (!obtained) {
            // Not rated: the game may ask again another day.
            engine::log::Warning("The review flow could not be obtained");
            return;
        }
        // Recorded on obtaining the flow, before the launch, whose result is ignored: the player
        // counts as having rated whatever they do in it.
        AdConstants::userHasRatedApp();
        review->LaunchReviewFlow([](bool) {});
    });
}
