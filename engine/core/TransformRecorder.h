#pragma once
// A fixed-size ring of timed poses for a few tracked objects: each Record call keeps one
// frame (a time and every track's position and rotation); once full, the oldest frame
// gives way. PoseAt reads a track between two frames, so a recording can be played back
// at any speed without stepping anything.
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct RecordedPose {
    Vec3 position{0};
    Quat rotation = kIdentity;
    bool present = false;  // the object existed when the frame was kept
};

class TransformRecorder {
public:
    TransformRecorder(size_t capacityFrames, size_t tracks);

    // Keeps a frame; `poses` has one pose a track (missing ones count as absent).
    void Record(double time, const std::vector<RecordedPose>& poses);
    void Clear();

    size_t size() const { return count_; }
    size_t capacity() const { return capacity_; }
    size_t tracks() const { return tracks_; }
    bool empty() const { return count_ == 0; }
    // Frame i, 0 the oldest kept.
    double TimeAt(size_t i) const;
    const RecordedPose& PoseAt(size_t i, size_t track) const;
    double firstTime() const { return empty() ? 0 : TimeAt(0); }
    double lastTime() const { return empty() ? 0 : TimeAt(count_ - 1); }

    // The track's pose at `time`, between the two frames around it (clamped to the kept
    // span); empty when the track is absent from both.
    std::optional<RecordedPose> Sample(size_t track, double time) const;

private:
    size_t Slot(size_t i) const { return (head_ + i) % capacity_; }

    size_t capacity_;
    size_t tracks_;
    size_t head_ = 0;  // slot of the oldest frame
    size_t count_ = 0;
    std::vector<double> times_;
    std::vector<RecordedPose> poses_;  // capacity_ * tracks_
};

}  // namespace engine
