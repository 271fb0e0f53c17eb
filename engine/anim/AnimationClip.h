#pragma once
// A keyframed animation of an object's parts: local position, rotation and scale of
// named children ("Body/RightArm", "" for the object itself), linearly interpolated
// (rotations by slerp, or per Euler angle when keyed as Euler angles), plus events
// that call an operation by name at a set time.
//
//   auto swing = std::make_shared<AnimationClip>("Swing", 0.6f);
//   swing->Euler("Body/Arms", 0.0f, {0, -60, 0})
//        .Euler("Body/Arms", 0.3f, {0, 90, 0})
//        .Event(0.25f, "StrikeBall");
//
// Clips are shared definitions: build them once in code, share them between objects.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct AnimationEvent {
    float time = 0;            // seconds into the clip
    std::string functionName;  // sent to the object's components (GameObject::SendMessage)
};

template <class T>
struct Keyframe {
    float time;
    T value;
};

// What a clip sets on one part at one time; channels the clip does not key stay empty.
struct PartSample {
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
    std::optional<Vec3> scale;
};

struct AnimationTrack {
    std::string path;
    std::vector<Keyframe<Vec3>> position;
    std::vector<Keyframe<Quat>> rotation;
    std::vector<Keyframe<Vec3>> euler;  // degrees; when keyed, wins over `rotation`
    std::vector<Keyframe<Vec3>> scale;

    PartSample Sample(float time) const;
    // The same; `memo` keeps the last Euler angles and their rotation, which a part holding
    // still (or a channel keyed once) asks for frame after frame.
    struct EulerMemo {
        bool valid = false;
        Vec3 degrees{0};
        Quat rotation{1, 0, 0, 0};
    };
    PartSample Sample(float time, EulerMemo& memo) const;
};

class AnimationClip {
public:
    // A length of 0 means "up to the last key or event".
    explicit AnimationClip(std::string name, float lengthSeconds = 0, bool loop = false);

    const std::string& name() const { return name_; }
    float length() const;
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    void SetLength(float seconds) { length_ = seconds; }

    // Keys at `time` seconds; a second key at the same time replaces the first.
    AnimationClip& Position(const std::string& path, float time, const Vec3& localPosition);
    AnimationClip& Rotation(const std::string& path, float time, const Quat& localRotation);
    // Euler angles in degrees, interpolated angle by angle: a key from 0 to 270 turns
    // three quarters of the way round (a slerp would take the short way).
    AnimationClip& Euler(const std::string& path, float time, const Vec3& localEulerDegrees);
    AnimationClip& Scale(const std::string& path, float time, const Vec3& localScale);
    AnimationClip& Event(float time, std::string functionName);

    const std::vector<AnimationTrack>& tracks() const { return tracks_; }
    // Sorted by time.
    const std::vector<AnimationEvent>& events() const { return events_; }

private:
    AnimationTrack& Track(const std::string& path);

    std::string name_;
    float length_;
    bool loop_;
    std::vector<AnimationTrack> tracks_;
    std::vector<AnimationEvent> events_;
};

}  // namespace engine
