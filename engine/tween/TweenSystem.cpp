/*
 * Creates, runs and removes the tweens of a world. Each factory method fills a Tween with
 * closures: begin captures the start value once the delay is over, and apply writes the blended
 * value. Add then takes ownership in tweens_ and lists the tween in byId_, which is how handles
 * find it. AfterUpdate runs Step once per update; killing only sets a flag, and Sweep at the end
 * of Step does the removal, so callbacks may add or kill tweens while the list is being walked.
 */
#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"

namespace engine {

namespace {

// The loop number adds whole distances: from 0 to 10, loop 2 at eased 0.5 gives 25. It is 0 except
// for Incremental tweens.
Vec3 Along(const Vec3& from, const Vec3& to, float eased, int loop) {
    return from + (to - from) * (static_cast<float>(loop) + eased);
}

// 0 at both ends; toward +1 on even half-swings, toward -elasticity on odd ones,
// dying away linearly.
float PunchCurve(float progress, int halfSwings, float elasticity) {
    // Returns an exact 0 at the ends, where the sine of a multiple of pi would leave a small
    // rounding error.
    if (progress <= 0 || progress >= 1) return 0;
    // With 4 half-swings, progress 0.125 gives 1 * 0.875. At 0.375 the sine is -1, so elasticity
    // 0.5 gives -0.625 * 0.5 = -0.3125.
    const float s = std::sin(progress * static_cast<float>(halfSwings) * std::numbers::pi_v<float>) * (1 - progress);
    return s < 0 ? s * Clamp01(elasticity) : s;
}

int HalfSwings(int vibrato, float duration) {
    // vibrato counts half-swings per second: 10 over 0.3 s gives 3. At least one is kept, since
    // zero would flatten the curve.
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
}

// The target angles moved to within half a turn of the current ones.
Vec3 Nearest(const Vec3& from, const Vec3& to) {
    Vec3 out = to;
    for (int i = 0; i < 3; ++i) {
        // fmod leaves a difference between -360 and 360, so one correction is enough. From 350 to
        // 10 it is -340, which becomes +20, and the target returned is 370.
        float d = std::fmod(to[i] - from[i], 360.0f);
        if (d > 180) d -= 360;
        if (d < -180) d += 360;
        out[i] = from[i] + d;
    }
    return out;
}

Color Mix(const Color& a, const Color& b, float t) {
    // t may go past 1 with an overshooting ease, so each channel is clamped to 0..1.
    auto ch = [t](float x, float y) { return Clamp01(x + (y - x) * t); };
    return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), ch(a.a, b.a)};
}

}  // namespace

TweenSystem::TweenSystem(World& world) : world_(world) {}

TweenSystem::~TweenSystem() = default;

std::unique_ptr<Tween> TweenSystem::Make(GameObject* target, float duration) {
    auto t = std::make_unique<Tween>();
    t->target = target;
    // Tells a tween made without an owner from one whose owner has been destroyed; target is null
    // in both cases.
    t->hasTarget = target != nullptr;
    // A zero or negative duration becomes 0, which ends a single-loop tween on its first step
    // after any delay.
    t->duration = duration > 0 ? duration : 0;
    t->ease = defaultEase;
    return t;
}

TweenHandle TweenSystem::Add(std::unique_ptr<Tween> tween) {
    // Ids are not reused, so an old handle cannot reach a newer tween.
    tween->id = nextId_++;
    Tween* raw = tween.get();
    // The plain pointer stays valid when tweens_ grows, because only the unique_ptrs move, not the
    // tweens.
    byId_[raw->id] = raw;
    tweens_.push_back(std::move(tween));
    return TweenHandle(this, alive_, raw->id);
}

Tween* TweenSystem::Find(uint64_t id) const {
    const auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

TweenHandle TweenSystem::Move(GameObject& object, const Vec3& worldTarget, float duration) {
    auto t = Make(&object, duration);
    // begin and apply are separate closures, so the start value lives in shared storage that both
    // can reach.
    auto from = std::make_shared<Vec3>(0);
    GameObject* o = &object;
    t->begin = [o, from] {
        const UiRect* r = o->GetComponent<UiRect>();
        *from = r ? r->WorldPosition() : o->transform().position();
    };
    t->apply = [o, from, worldTarget](float, float e, int loop) {
        const Vec3 p = Along(*from, worldTarget, e, loop);
        if (UiRect* r = o->GetComponent<UiRect>())
            r->SetWorldPosition(p);
        else
            o->transform().SetPosition(p);
    };
    return Add(std::move(t));
}

TweenHandle TweenSystem::MoveLocal(GameObject& object, const Vec3& localTarget, float duration) {
    auto t = Make(&object, duration);
    auto from = std::make_shared<Vec3>(0);
    GameObject* o = &object;
    t->begin = [o, from] {
        // Refresh comes before the read, so any change it makes to the transform is part of the
        // start value.
        if (const UiRect* r = o->GetComponent<UiRect>()) r->Refresh();
        *from = o->transform().localPosition();
    };
    t->apply = [o, from, localTarget](float, float e, int loop) {
        o->transform().SetLocalPosition(Along(*from, localTarget, e, loop));
    };
    return Add(std::move(t));
}

TweenHandle TweenSystem::MoveAnchored(UiRect& rect, const Vec2& target, float duration) {
    auto t = Make(&rect.gameObject(), duration);
    auto from = std::make_shared<Vec2>(0);
    // Holds the component itself, which can be gone while its object lives on; the tween then runs
    // out without effect.
    Ref<UiRect> r(rect);
    t->begin = [r, from] {
        if (r) *from = r->anchoredPosition();
    };
    t->apply = [r, from, target](float, float e, int loop) {
        if (r) r->SetAnchoredPosition(Vec2(Along(Vec3(*from, 0), Vec3(target, 0), e, loop)));
    };
    return Add(std::move(t));
}

TweenHandle TweenSystem::Scale(GameObject& object, const Vec3& localScale, float duration) {
    auto t = Make(&object, duration);
    auto from = std::make_shared<Vec3>(1);
    GameObject* o = &object;
    t->begin = [o, from] { *from = o->transform().localScale(); };
    t->apply = [o, from, localScale](float, float e, int loop) {
        o->transform().SetLocalScale(Along(*from, localScale, e, loop));
    };
    return Add(std::move(t));
}

namespace {

// Holds the start in both forms, since apply chooses between them only while the tween runs.
struct RotationStart {
    Quat rotation{1, 0, 0, 0};
    Vec3 euler{0};
};

}  // namespace

TweenHandle TweenSystem::Rotate(GameObject& object, const Vec3& euler, float duration, RotateMode mode) {
    auto t = Make(&object, duration);
    auto from = std::make_shared<RotationStart>();
    GameObject* o = &object;
    // apply reads loopType through this pointer each time, because SetLoops is called on the
    // handle after this method has returned. The tween owns the closure, so the pointer lasts as
    // long as it does.
    Tween* raw = t.get();
    t->begin = [o, from] {
        from->rotation = o->transform().rotation();
        from->euler = o->transform().eulerAngles();
    };
    t->apply = [o, from, euler, mode, raw](float, float e, int loop) {
        if (mode == RotateMode::Fast && raw->loopType != LoopType::Incremental) {
            // Interpolating quaternions takes the short way round. It has no use for the loop
            // number, so Incremental tweens go through angles below.
            o->transform().SetRotation(glm::slerp(from->rotation, Euler(euler), e));
            return;
        }
        // Fast takes the nearest equivalent angles; other modes use them as given, so going from 0
        // to 720 makes two full turns.
        const Vec3 to = mode == RotateMode::Fast ? Nearest(from->euler, euler) : euler;
        o->transform().SetEulerAngles(Along(from->euler, to, e, loop));
    };
    return Add(std::move(t));
}

TweenHandle TweenSystem::RotateLocal(GameObject& object, const Vec3& euler, float duration, RotateMode mode) {
    auto t = Make(&object, duration);
    auto from = std::make_shared<RotationStart>();
    GameObject* o = &object;
    Tween* raw = t.get();
    t->begin = [o, from] {
        from->rotation = o->transform().localRotation();
        from->euler = o->transform().localEulerAngles();
    };
    t->apply = [o, from, euler, mode, raw](float, float e, int loop) {
        // Same choice as in Rotate, but on the rotation relative to the parent.
        if (mode == RotateMode::Fast && raw->loopType != LoopType::Incremental) {
            o->transform().SetLocalRotation(glm::slerp(from->rotation, Euler(euler), e));
            return;
        }
        const Vec3 to = mode == RotateMode::Fast ? Nearest(from->euler, euler) : euler;
        o->transform().SetLocalEulerAngles(Along(from->euler, to, e, loop));
    };
    return Add(std::move(t));
}

TweenHandle TweenSystem::PunchRotation(GameObject& object, const Vec3& punch, float duration, int vibrato,
                                       float elasticity) {
    auto t = Make(&object, duration);
    t->ease = Ease::Linear;  // the swing has its own shape
    auto from = std::make_shared<Quat>(1, 0, 0, 0);
    GameObject* o = &object;
    const int swings = HalfSwings(vibrato, duration);
    t->begin = [o, from] { *from = o->transform().localRotation(); };
    // Uses the plain progress and not the eased value, so a SetEase on the handle does not change
    // the swing.
    t->apply = [o, from, punch, swings, elasticity](float p, float, int) {
        const float k = PunchCurve(p, swings, elasticity);
        // At zero the start rotation itself is written back, so a punch ends exactly where it
        // began. Multiplying on the right swings about the object's own axes.
        o->transform().SetLocalRotation(k == 0 ? *from : *from * Euler(punch * k));
    };
    return Add(std::move(t));
}

TweenHandle TweenSystem::PunchScale(GameObject& object, const Vec3& punch, float duration, int vibrato,
                                    float elasticity) {
    auto t = Make(&object, duration);
    t->ease = Ease::Linear;
    auto from = std::make_shared<Vec3>(1);
    GameObject* o = &object;
    const int swings = HalfSwings(vibrato, duration);
    t->begin = [o, from] { *from = o->transform().localScale(); };
    t->apply = [o, from, punch, swings, elasticity](float p, float, int) {
        // The punch is added to the scale, not multiplied: from 1, a punch of 0.2 at curve value
        // 0.875 gives 1.175. It ends at the start scale.
        o->transform().SetLocalScale(*from + punch * PunchCurve(p, swings, elasticity));
    };
    return Add(std::move(t));
}

TweenHandle TweenSystem::ColorTo(Graphic& graphic, const Color& target, float duration) {
    auto t = Make(&graphic.gameObject(), duration);
    auto from = std::make_shared<Color>();
    Ref<Graphic> g(graphic);
    t->begin = [g, from] {
        if (g) *from = g->color;
    };
    t->apply = [g, from, target](float, float e, int) {
        // Writes alpha as well, so a Fade running on the same graphic competes with it, and the
        // tween added later wins each step. The loop number is ignored: Incremental repeats the
        // same blend.
        if (g) g->color = Mix(*from, target, e);
    };
    return Add(std::move(t));
}

TweenHandle TweenSystem::Fade(Graphic& graphic, float alpha, float duration) {
    auto t = Make(&graphic.gameObject(), duration);
    auto from = std::make_shared<float>(1);
    Ref<Graphic> g(graphic);
    t->begin = [g, from] {
        if (g) *from = g->color.a;
    };
    t->apply = [g, from, alpha](float, float e, int) {
        // Clamped because an overshooting ease would take alpha outside 0..1.
        if (g) g->color.a = Clamp01(*from + (alpha - *from) * e);
    };
    return Add(std::move(t));
}

TweenHandle TweenSystem::Fade(CanvasGroup& group, float alpha, float duration) {
    auto t = Make(&group.gameObject(), duration);
    auto from = std::make_shared<float>(1);
    Ref<CanvasGroup> g(group);
    t->begin = [g, from] {
        if (g) *from = g->alpha;
    };
    t->apply = [g, from, alpha](float, float e, int) {
        if (g) g->alpha = Clamp01(*from + (alpha - *from) * e);
    };
    return Add(std::move(t));
}

TweenHandle TweenSystem::Value(float from, float to, float duration, std::function<void(float)> setter,
                               GameObject* owner) {
    // Both ends are given, so there is no begin. Without an owner, Kill(object) never matches this
    // tween; it runs until it ends or is stopped by its handle or KillAll.
    auto t = Make(owner, duration);
    t->apply = [from, to, setter = std::move(setter)](float, float e, int loop) {
        if (setter) setter(from + (to - from) * (static_cast<float>(loop) + e));
    };
    return Add(std::move(t));
}

TweenHandle TweenSystem::Value(const Vec3& from, const Vec3& to, float duration,
                               std::function<void(const Vec3&)> setter, GameObject* owner) {
    auto t = Make(owner, duration);
    t->apply = [from, to, setter = std::move(setter)](float, float e, int loop) {
        if (setter) setter(Along(from, to, e, loop));
    };
    return Add(std::move(t));
}

TweenHandle TweenSystem::DelayedCall(float seconds, std::function<void()> callback, GameObject* owner) {
    auto t = Make(owner, seconds);
    t->ease = Ease::Linear;
    t->apply = [callback = std::move(callback)](float p, float, int) {
        // The wait is the tween's duration, and progress reaches 1 only at its end. Killing it
        // without complete cancels the call, and a wait of 0 still holds it until a Step runs.
        if (p >= 1 && callback) callback();
    };
    return Add(std::move(t));
}

int TweenSystem::Kill(const GameObject& object, bool complete) {
    int n = 0;
    // Finish may run callbacks that add tweens. Fixing the count first leaves those new ones
    // alone.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        Tween* t = tweens_[i].get();
        if (t->killed || !t->hasTarget || t->target.get() != &object) continue;
        // Unlisted before Finish, so handles already see the tween as ended inside its callbacks.
        byId_.erase(t->id);
        if (complete) t->Finish();
        t->killed = true;
        ++n;
    }
    return n;
}

int TweenSystem::KillAll(bool complete) {
    int n = 0;
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        Tween* t = tweens_[i].get();
        if (t->killed) continue;
        byId_.erase(t->id);
        // A tween whose target is gone is dropped without finishing, because its closures may hold
        // a plain pointer to that object.
        if (complete && (!t->hasTarget || t->target)) t->Finish();
        t->killed = true;
        ++n;
    }
    return n;
}

bool TweenSystem::IsTweening(const GameObject& object) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const std::unique_ptr<Tween>& t) {
        return !t->killed && t->hasTarget && t->target.get() == &object;
    });
}

int TweenSystem::activeCount() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const std::unique_ptr<Tween>& t) {
        // Killed tweens and those with a lost target can still be in the list until a Sweep, so
        // they are left out.
        return !t->killed && (!t->hasTarget || t->target);
    }));
}

void TweenSystem::Step(float scaledDt, float unscaledDt) {
    // Tweens started by callbacks during this step begin on the next one.
    const size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        // Callbacks may make tweens_ reallocate, so the loop goes by index; t itself stays put on
        // the heap.
        Tween* t = tweens_[i].get();
        if (t->killed || t->paused) continue;
        // Tested before Advance, since begin and apply may use the target through a plain pointer.
        if (t->hasTarget && !t->target) {
            t->killed = true;
            continue;
        }
        if (t->Advance(t->unscaled ? unscaledDt : scaledDt)) t->killed = true;
    }
    Sweep();
}

void TweenSystem::Sweep() {
    // The id entries go first, while the tweens they point to still exist.
    for (const auto& t : tweens_)
        if (t->killed) byId_.erase(t->id);
    std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return t->killed; });
}

// Takes both times from the clock and ignores the argument, since unscaled tweens need real time
// alongside the scaled one.
void TweenSystem::AfterUpdate(float) { Step(world_.clock().deltaTime(), world_.clock().unscaledDeltaTime()); }

}  // namespace engine
