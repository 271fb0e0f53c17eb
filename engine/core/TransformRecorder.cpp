/*
 * Stores poses in a flat array, one row of tracks per frame, used as a ring that starts at head_.
 * Record fills free slots first and then overwrites the oldest, while readers count from the
 * oldest through Slot. Sample binary-searches the times, so they must not go back between Record
 * calls unless Clear comes first.
 */
#include "engine/core/TransformRecorder.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// At least one frame, as Slot takes a remainder by capacity_.
TransformRecorder::TransformRecorder(size_t capacityFrames, size_t tracks)
    : capacity_(std::max<size_t>(capacityFrames, 1)),
      tracks_(tracks),
      times_(capacity_, 0.0),
      poses_(capacity_ * tracks) {}

void TransformRecorder::Record(double time, const std::vector<RecordedPose>& poses) {
    size_t slot;
    if (count_ < capacity_) {
        slot = Slot(count_);
        ++count_;
    } else {
        // With capacity 3, the fourth frame takes slot 0 and head_ moves to 1.
        slot = head_;
        head_ = (head_ + 1) % capacity_;
    }
    times_[slot] = time;
    for (size_t t = 0; t < tracks_; ++t) poses_[slot * tracks_ + t] = t < poses.size() ? poses[t] : RecordedPose{};
}

void TransformRecorder::Clear() {
    head_ = 0;
    count_ = 0;
}

double TransformRecorder::TimeAt(size_t i) const { return times_[Slot(i)]; }

const RecordedPose& TransformRecorder::PoseAt(size_t i, size_t track) const {
    return poses_[Slot(i) * tracks_ + track];
}

std::optional<RecordedPose> TransformRecorder::Sample(size_t track, double time) const {
    if (empty() || track >= tracks_) return std::nullopt;
    // The first frame at or after `time`.
    size_t lo = 0, hi = count_;
    while (lo < hi) {
        const size_t mid = (lo + hi) / 2;
        if (TimeAt(mid) < time)
            lo = mid + 1;
        else
            hi = mid;
    }
    // Past the last frame both indices land on it, and at or before the first both are 0, so the
    // end pose comes back unblended.
    const size_t after = std::min(lo, count_ - 1);
    const size_t before = lo == 0 ? 0 : lo - 1;
    const RecordedPose& a = PoseAt(before, track);
    const RecordedPose& b = PoseAt(after, track);
    if (!a.present && !b.present) return std::nullopt;
    // Blending with an absent pose would pull the object towards its default values.
    if (!a.present) return b;
    if (!b.present || before == after) return a;
    const double span = TimeAt(after) - TimeAt(before);
    // Frames at 2.0 and 2.5 sampled at 2.1 give f = 0.2.
    const float f = span > 0 ? static_cast<float>(std::clamp((time - TimeAt(before)) / span, 0.0, 1.0)) : 0.0f;
    RecordedPose out;
    out.present = true;
    out.position = a.position + (b.position - a.position) * f;
    out.rotation = glm::slerp(a.rotation, b.rotation, f);
    return out;
}

}  // namespace engine
