/*
 * Answers both review requests through the callback queue and shows a card that AfterUpdate
 * removes when its time is up. The posted work reads and changes the members when the queue runs,
 * not at the call, so SetObtainable still counts until then. That work holds a pointer to this
 * service, which must outlive it.
 */
#include "services/review/LocalReview.h"

#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiFactory.h"
#include "services/core/CallbackQueue.h"

namespace services {

namespace {
constexpr int kReviewCanvasOrder = 90;
}

void LocalReview::RequestReviewFlow(std::function<void(bool obtained)> done) {
    CallbackQueue::Current().Post([this, done = std::move(done)] {
        engine::Trace::Event("review", {{"op", "request"}, {"ok", obtainable_}});
        if (done) done(obtainable_);
    });
}

void LocalReview::LaunchReviewFlow(std::function<void(bool launched)> done) {
    CallbackQueue::Current().Post([this, done = std::move(done)] {
        ++launches_;
        engine::Trace::Event("review", {{"op", "launch"}, {"ok", true}});
        // A launch while the card is up reuses it, so there is one card at a time.
        if (!card_) {
            using engine::Vec2;
            engine::Canvas& canvas = engine::UiFactory::CreateCanvas(world_, "ReviewThanks", kReviewCanvasOrder);
            world_.DontDestroyOnLoad(canvas.gameObject());
            engine::GameObject& panel =
                engine::UiFactory::CreatePanel(canvas.gameObject(), "Card", Vec2(0, -250), Vec2(520, 110)).gameObject();
            engine::Text& thanks = engine::UiFactory::CreateText(panel, "Thanks", "Thanks for rating the game!",
                                                                 Vec2(0), Vec2(500, 60), engine::theme::kBodyFontSize);
            thanks.color = engine::theme::kGold;
            card_ = canvas.gameObject();
        }
        // Each launch restarts the time: launches at 10 and 11.5 keep the card until 13.5.
        cardUntil_ = world_.clock().unscaledTime() + kCardSeconds;
        if (done) done(true);
    });
}

void LocalReview::AfterUpdate(float) {
    if (card_ && world_.clock().unscaledTime() >= cardUntil_) {
        world_.Destroy(*card_);
        // Makes cardShowing() false and lets the next launch build a new card.
        card_.reset();
    }
}

}  // namespace services
