#pragma once
// A keyframed motion for a skeleton of named bones, read from JSON:
//   { "name": "Idle", "length": 2.4, "interpolation": "Smooth",
//     "tracks": [ { "bone": "Spine", "rotation": [[0, 2, 0, 0], [1.2, 4, 0, 0], [2.4, 2, 0, 0]] },
//                 { "bone": "Hips", "position": [[0, 0, 0, 0], [1.2, 0, -0.01, 0]], "interpolation": "Linear" } ],
//     "events": [ { "time": 0.12, "name": "Release" } ] }
// A key is [time, x, y, z]. Rotation keys are the bone's local rotation as Euler degrees (the
// engine's Z, X, Y order); position keys are an offset from the bone's rest local position, so a
// clip fits any rig of the same bone names. The authored Euler values are interpolated as numbers
// (so a key pair 0 -> 360 is a whole turn) and turned into a rotation afterwards. Before the first
// key a track holds the first value, after the last key the last value.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Reflector.h"
#include "engine/core/Math.h"

namespace engine {

enum class AnimationInterpolation {
    Linear,  // straight between keys
    Smooth,  // cubic through the keys; flat at the ends unless the track closes on itself
};

struct AnimationEvent {
    float time = 0;    // seconds into the clip
    std::string name;  // the callback name listeners register for
    void Reflect(Reflector& r);
};

class AnimationClip {
public:
    using Key = std::array<float, 4>;  // time, x, y, z

    // Reads and checks a clip; faults are AssetErrors naming i_File and the field.
    static std::shared_ptr<AnimationClip> Parse(const Json& i_Data, const std::string& i_File);
    // Reads a clip file relative to the content root.
    static std::shared_ptr<AnimationClip> Load(const std::string& i_RelativePath);

    const std::string& Name() const { return m_Name; }
    float Length() const { return m_Length; }
    size_t TrackCount() const { return m_Tracks.size(); }
    const std::string& TrackBone(size_t i_Track) const { return m_Tracks[i_Track].bone; }
    // Index of the track of a bone, or -1.
    int FindTrack(std::string_view i_Bone) const;
    bool TrackHasRotation(size_t i_Track) const { return !m_Tracks[i_Track].rotation.times.empty(); }
    bool TrackHasPosition(size_t i_Track) const { return !m_Tracks[i_Track].position.times.empty(); }
    const std::vector<AnimationEvent>& Events() const { return m_Events; }

    // Samples a track at a time in seconds (clamped to the clip). Leaves an output alone when the
    // track has no keys of that kind, and says which it wrote.
    struct Sample {
        bool hasRotation = false;
        bool hasPosition = false;
    };
    Sample SampleTrack(size_t i_Track, float i_Time, Quat& o_Rotation, Vec3& o_Offset) const;
    // The interpolated Euler degrees of a track's rotation (what the data describes).
    Vec3 SampleEuler(size_t i_Track, float i_Time) const;

private:
    struct Channel {
        std::vector<float> times;
        std::vector<Vec3> values;
        std::vector<Vec3> tangents;  // per key, units per second (smooth only)
        AnimationInterpolation interpolation = AnimationInterpolation::Smooth;
        Vec3 Evaluate(float i_Time) const;
        void Prepare(float i_Length);
    };
    struct Track {
        std::string bone;
        Channel rotation;
        Channel position;
    };

    std::string m_Name;
    float m_Length = 0;
    std::vector<Track> m_Tracks;
    std::vector<AnimationEvent> m_Events;  // ascending time
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::AnimationInterpolation, Linear, Smooth)
