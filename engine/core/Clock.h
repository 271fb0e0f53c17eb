#pragma once
// The game clock: real frame time times one global time scale, with fixed physics
// steps of 0.02 s of scaled time taken from an accumulator.
#include <cstdint>

namespace engine {

class Clock {
public:
    static constexpr float kFixedDeltaTime = 0.02f;
    // A longer frame (a hitch, a debugger stop) counts as this long, so the game
    // never runs a burst of catch-up physics steps.
    static constexpr float kMaximumDeltaTime = 0.16f;
    static constexpr int kMaxStepsPerFrame = 8;

    float timeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    // Held, game time stands still whatever the time scale (an app behind a full-screen
    // advert); real time goes on. The time scale itself is left alone.
    bool held() const { return held_; }
    void SetHeld(bool held) { held_ = held; }
    // Holds of their own, beside SetHeld's, for a piece that stops game time for a while
    // (an instant replay): each Hold is matched by one Release, and neither kind touches
    // the other, so an advert that opens during such a hold is put back as it was.
    bool holding() const { return holds_ > 0; }
    void Hold() { ++holds_; }
    void Release() {
        if (holds_ > 0) --holds_;
    }

    // Seconds of scaled time of this frame; inside a physics step, the step (0.02 s).
    float deltaTime() const { return inFixedStep_ ? kFixedDeltaTime : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float fixedDeltaTime() const { return kFixedDeltaTime; }
    // Scaled seconds since the world started; inside a physics step, the step's time.
    double time() const { return inFixedStep_ ? fixedTime_ : time_; }
    double unscaledTime() const { return unscaledTime_; }
    double fixedTime() const { return fixedTime_; }
    int64_t frameCount() const { return frameCount_; }
    bool inFixedStep() const { return inFixedStep_; }

    // Used by the frame loop.
    int BeginFrame(float realDeltaSeconds);  // returns the number of physics steps due
    void BeginFixedStep();
    void EndFixedStep() { inFixedStep_ = false; }
    void EndFrame() { ++frameCount_; }

private:
    float timeScale_ = 1.0f;
    bool held_ = false;
    int holds_ = 0;
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    double time_ = 0;
    double unscaledTime_ = 0;
    double fixedTime_ = 0;
    double accumulator_ = 0;
    int64_t frameCount_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace engine
