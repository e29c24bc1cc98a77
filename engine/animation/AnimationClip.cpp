/*
 * Turns clip JSON into checked keyframe data and samples it at a given time. Parse reads the JSON
 * into plain staging structs, stops at the first fault with an AssetError naming the field, then
 * builds a rotation and a position channel for each track. Prepare works out a channel's tangents
 * once, when its keys are in and the clip length is known, so Evaluate needs just a search and one
 * interpolation. The sampling methods clamp the time to the clip, so a caller that wants looping
 * has to wrap the time itself.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/assets/AssetDatabase.h"

namespace engine {

void AnimationEvent::Reflect(Reflector& r) {
    r("time", time);
    r("name", name);
}

namespace {

// A track as it stands in the JSON, before it is checked and split into channels.
struct TrackData {
    std::string bone;
    std::vector<AnimationClip::Key> rotation;
    std::vector<AnimationClip::Key> position;
    AnimationInterpolation interpolation = AnimationInterpolation::Smooth;
    bool hasInterpolation = false;

    void Reflect(Reflector& r) {
        r("bone", bone);
        r("rotation", rotation);
        r("position", position);
        if (r.IsReading()) {
            // A track that says "Smooth" and one that says nothing both end up holding Smooth.
            // This flag tells them apart, so that Parse can give the silent one the clip's mode.
            hasInterpolation = r.Node().contains("interpolation");
            r("interpolation", interpolation);
        } else if (hasInterpolation) {
            r("interpolation", interpolation);
        }
    }
};

struct ClipData {
    std::string name;
    float length = -1;  // negative: the time of the last key
    AnimationInterpolation interpolation = AnimationInterpolation::Smooth;
    std::vector<TrackData> tracks;
    std::vector<AnimationEvent> events;

    void Reflect(Reflector& r) {
        r("name", name);
        r("length", length);
        r("interpolation", interpolation);
        r("tracks", tracks);
        r("events", events);
    }
};

[[noreturn]] void Fail(const std::string& i_File, const std::string& i_Path, const std::string& i_Message) {
    throw AssetError(i_File, i_Path, i_Message);
}

// Checks one key list and returns the time of its last key.
float CheckKeys(const std::vector<AnimationClip::Key>& i_Keys, const std::string& i_File, const std::string& i_Path) {
    // Lies below every valid time. An empty list therefore returns -1, which the std::max in Parse
    // drops.
    float last = -1;
    for (size_t k = 0; k < i_Keys.size(); ++k) {
        const auto& key = i_Keys[k];
        const std::string at = Reflector::Index(i_Path, k);
        // Comes before the range checks because NaN compares false with everything and would slip
        // through both of them.
        for (float v : key)
            if (!std::isfinite(v)) Fail(i_File, at, "key values must be finite numbers");
        if (key[0] < 0) Fail(i_File, Reflector::Index(at, 0), "key time must not be negative");
        // Strictly rising times keep the gap between two neighbouring keys above zero; Evaluate
        // divides by that gap.
        if (k > 0 && key[0] <= last) Fail(i_File, Reflector::Index(at, 0), "key times must rise from key to key");
        last = key[0];
    }
    return last;
}

}  // namespace

std::shared_ptr<AnimationClip> AnimationClip::Parse(const Json& i_Data, const std::string& i_File) {
    ClipData data;
    ReadFromJson(i_Data, data, i_File);

    if (data.name.empty()) Fail(i_File, "name", "a clip needs a name");
    float lastKey = 0;
    std::set<std::string, std::less<>> bones;
    for (size_t t = 0; t < data.tracks.size(); ++t) {
        const TrackData& track = data.tracks[t];
        const std::string at = Reflector::Index("tracks", t);
        if (track.bone.empty()) Fail(i_File, Reflector::Join(at, "bone"), "a track needs a bone name");
        // insert yields false for a name already in the set. FindTrack returns the first match, so
        // a second track of the same bone could not be found by name.
        if (!bones.insert(track.bone).second)
            Fail(i_File, Reflector::Join(at, "bone"), "bone \"" + track.bone + "\" has a track already");
        if (track.rotation.empty() && track.position.empty())
            Fail(i_File, at, "a track needs rotation or position keys");
        lastKey = std::max(lastKey, CheckKeys(track.rotation, i_File, Reflector::Join(at, "rotation")));
        lastKey = std::max(lastKey, CheckKeys(track.position, i_File, Reflector::Join(at, "position")));
    }
    float length = data.length;
    // With no length given the clip ends at its last key: keys at 0, 1.2 and 2.4 make it 2.4 s
    // long. A clip whose keys all sit at 0 is refused, since playback divides by the length. A NaN
    // length fails this test and is caught by isfinite in the other branch.
    if (length < 0) {
        length = lastKey;
        if (length <= 0) Fail(i_File, "length", "a clip needs a length above 0 (give \"length\" or keys after time 0)");
    } else {
        if (!std::isfinite(length) || length <= 0) Fail(i_File, "length", "must be above 0");
        // The small tolerance lets a length and a key time that differ by float rounding count as
        // equal.
        if (lastKey > length + 1e-5f)
            Fail(i_File, "length", "is shorter than the last key (" + std::to_string(lastKey) + " s)");
    }
    for (size_t e = 0; e < data.events.size(); ++e) {
        const AnimationEvent& ev = data.events[e];
        const std::string at = Reflector::Index("events", e);
        if (ev.name.empty()) Fail(i_File, Reflector::Join(at, "name"), "an event needs a name");
        if (!std::isfinite(ev.time) || ev.time < 0 || ev.time > length + 1e-5f)
            Fail(i_File, Reflector::Join(at, "time"), "must lie within the clip (0 to its length)");
    }

    auto clip = std::make_shared<AnimationClip>();
    clip->m_Name = data.name;
    clip->m_Length = length;
    clip->m_Events = std::move(data.events);
    // Stable, so events with the same time keep their order from the file.
    std::stable_sort(clip->m_Events.begin(), clip->m_Events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    for (TrackData& src : data.tracks) {
        Track track;
        track.bone = src.bone;
        const AnimationInterpolation mode = src.hasInterpolation ? src.interpolation : data.interpolation;
        auto fill = [&](Channel& o_Channel, const std::vector<Key>& i_Keys) {
            o_Channel.interpolation = mode;
            for (const Key& k : i_Keys) {
                o_Channel.times.push_back(k[0]);
                o_Channel.values.emplace_back(k[1], k[2], k[3]);
            }
            // Needs the complete key list, because each tangent looks at the keys on both sides.
            o_Channel.Prepare(length);
        };
        fill(track.rotation, src.rotation);
        fill(track.position, src.position);
        clip->m_Tracks.push_back(std::move(track));
    }
    return clip;
}

std::shared_ptr<AnimationClip> AnimationClip::Load(const std::string& i_RelativePath) {
    return Parse(AssetDatabase::ReadJson(i_RelativePath), i_RelativePath);
}

int AnimationClip::FindTrack(std::string_view i_Bone) const {
    for (size_t i = 0; i < m_Tracks.size(); ++i)
        if (m_Tracks[i].bone == i_Bone) return static_cast<int>(i);
    return -1;
}

AnimationClip::Sample AnimationClip::SampleTrack(size_t i_Track, float i_Time, Quat& o_Rotation, Vec3& o_Offset) const {
    const Track& track = m_Tracks[i_Track];
    const float t = math::Clamp(i_Time, 0.0f, m_Length);
    Sample s;
    if (!track.rotation.times.empty()) {
        o_Rotation = math::Euler(track.rotation.Evaluate(t));
        s.hasRotation = true;
    }
    if (!track.position.times.empty()) {
        o_Offset = track.position.Evaluate(t);
        s.hasPosition = true;
    }
    return s;
}

Vec3 AnimationClip::SampleEuler(size_t i_Track, float i_Time) const {
    const Channel& c = m_Tracks[i_Track].rotation;
    return c.times.empty() ? Vec3(0) : c.Evaluate(math::Clamp(i_Time, 0.0f, m_Length));
}

void AnimationClip::Channel::Prepare(float i_Length) {
    const size_t n = times.size();
    // Filled for every mode. Keys that get no tangent below keep zero, which makes the smooth
    // curve flat there.
    tangents.assign(n, Vec3(0));
    if (interpolation != AnimationInterpolation::Smooth || n < 2) return;
    // A track that starts at 0 and ends at the clip's end on the same value runs on through the
    // seam, so its end tangents look across it.
    const bool closed = n >= 3 && times.front() == 0.0f && std::fabs(times.back() - i_Length) < 1e-5f &&
                        values.front() == values.back();
    // Flat at local extremes and holds so a pose is reached without overshooting it.
    auto tangent = [](const Vec3& prev, const Vec3& cur, const Vec3& next, float span) {
        Vec3 m(0);
        for (int c = 0; c < 3; ++c) {
            const float d0 = cur[c] - prev[c];
            const float d1 = next[c] - cur[c];
            // Values 0, 2, 6 at 0, 1 and 2 s rise on both sides, so the middle tangent is (6 - 0)
            // / 2 = 3 per second. For 0, 5, 0 the differences have opposite signs and the tangent
            // stays 0. Each axis is judged on its own.
            if (d0 * d1 > 0 && span > 0) m[c] = (next[c] - prev[c]) / span;
        }
        return m;
    };
    for (size_t i = 1; i + 1 < n; ++i) tangents[i] = tangent(values[i - 1], values[i], values[i + 1], times[i + 1] - times[i - 1]);
    if (closed) {
        // The last key repeats the first, so the neighbour before the seam is key n - 2. The span
        // adds the gaps on both sides of it: keys at 0, 1.2 and 2.4 give 1.2 + 1.2 = 2.4.
        const float span = (times[1] - times[0]) + (times[n - 1] - times[n - 2]);
        tangents[0] = tangents[n - 1] = tangent(values[n - 2], values[0], values[1], span);
    }
}

Vec3 AnimationClip::Channel::Evaluate(float i_Time) const {
    const size_t n = times.size();
    // Needs at least one key, which both sampling methods check before they call.
    if (n == 1 || i_Time <= times.front()) return values.front();
    if (i_Time >= times.back()) return values.back();
    // Finds the first key later than the time. The two returns above keep hi between 1 and n - 1,
    // so lo is valid too. For keys 0, 1.2, 2.4 and time 1.2 it gives hi = 2, lo = 1 and u = 0.
    const size_t hi = static_cast<size_t>(std::upper_bound(times.begin(), times.end(), i_Time) - times.begin());
    const size_t lo = hi - 1;
    const float h = times[hi] - times[lo];
    const float u = (i_Time - times[lo]) / h;
    if (interpolation == AnimationInterpolation::Linear) return values[lo] + (values[hi] - values[lo]) * u;
    const float u2 = u * u, u3 = u2 * u;
    // Cubic Hermite weights. At u = 0.5 they are 0.5, 0.125, 0.5 and -0.125. Tangents are per
    // second, so the sum scales them by the key gap h to match u, which runs from 0 to 1.
    const float h00 = 2 * u3 - 3 * u2 + 1, h10 = u3 - 2 * u2 + u, h01 = -2 * u3 + 3 * u2, h11 = u3 - u2;
    return values[lo] * h00 + tangents[lo] * (h10 * h) + values[hi] * h01 + tangents[hi] * (h11 * h);
}

}  // namespace engine
