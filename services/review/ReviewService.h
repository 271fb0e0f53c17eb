#pragma once
// The game's own interface; its implementation here is the local stand-in LocalReview (no vendor SDK).
// The store's in-app review service: request a review flow, then launch it. Both answer
// later, on the main thread by the frame loop, with whether they worked.
#include <functional>

namespace services {

class ReviewService {
public:
    virtual ~ReviewService() = default;
    virtual void RequestReviewFlow(std::function<void(bool obtained)> done) = 0;
    virtual void LaunchReviewFlow(std::function<void(bool launched)> done) = 0;
};

class Reviews {
public:
    Reviews() = delete;
    static void Use(ReviewService* service) { service_ = service; }
    static ReviewService* service() { return service_; }

private:
    static inline ReviewService* service_ = nullptr;
};

}  // namespace services
