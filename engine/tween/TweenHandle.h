#pragma once
// A handle to a tween, with chained settings:
//   tweens.Scale(panel, Vec3(1), 0.3f).SetEase(Ease::OutBack).OnComplete([&] { ... });
// Every call is safe once the tween has ended (it does nothing).
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {

class TweenSystem;

class TweenHandle {
public:
    TweenHandle() = default;

    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetDelay(float seconds);
    // count -1 loops forever.
    TweenHandle& SetLoops(int count, LoopType type = LoopType::Restart);
    // Real time: keeps running while the game is paused (time scale 0).
    TweenHandle& SetUnscaled(bool unscaled = true);
    TweenHandle& OnComplete(std::function<void()> callback);
    TweenHandle& OnUpdate(std::function<void()> callback);
    TweenHandle& OnStepComplete(std::function<void()> callback);

    // Stops it; with complete, first jumps to the end and calls OnComplete.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    void Pause();
    void Play();

    bool IsActive() const { return get() != nullptr; }
    bool IsPlaying() const;
    float Elapsed() const;  // seconds into the current loop
    int CompletedLoops() const;
    uint64_t id() const { return id_; }

private:
    friend class TweenSystem;
    TweenHandle(TweenSystem* system, std::weak_ptr<void> alive, uint64_t id) : system_(system), alive_(std::move(alive)), id_(id) {}
    Tween* get() const;

    TweenSystem* system_ = nullptr;
    std::weak_ptr<void> alive_;
    uint64_t id_ = 0;
};

}  // namespace engine
