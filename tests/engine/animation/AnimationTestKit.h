#pragma once
// Small clips, controllers and a bone chain for the animation tests.
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorControllerAsset.h"
#include "engine/assets/AssetError.h"

namespace animtest {

using engine::Json;
using engine::Quat;
using engine::Vec3;

inline std::shared_ptr<engine::AnimationClip> ParseClip(const std::string& i_Json) {
    return engine::AnimationClip::Parse(Json::parse(i_Json), "test-clip.json");
}

// A clip that holds one rotation per bone (Euler degrees) for its whole length.
inline std::shared_ptr<engine::AnimationClip> Pose(const std::string& i_Name,
                                                   const std::vector<std::pair<std::string, Vec3>>& i_Bones,
                                                   float i_Length = 1.0f) {
    Json tracks = Json::array();
    for (const auto& [bone, e] : i_Bones) {
        Json track = Json::object();
        track["bone"] = bone;
        track["rotation"] = Json::array({Json::array({0.0f, e.x, e.y, e.z}), Json::array({i_Length, e.x, e.y, e.z})});
        tracks.push_back(track);
    }
    Json clip = Json::object();
    clip["name"] = i_Name;
    clip["length"] = i_Length;
    clip["tracks"] = tracks;
    return engine::AnimationClip::Parse(clip, "test-clip.json");
}

// One bone turning about X from i_From to i_To degrees at a steady rate, with optional events.
inline std::shared_ptr<engine::AnimationClip> Ramp(const std::string& i_Name, const std::string& i_Bone, float i_From,
                                                   float i_To, float i_Length,
                                                   const std::vector<std::pair<float, std::string>>& i_Events = {}) {
    Json events = Json::array();
    for (const auto& [t, n] : i_Events) {
        Json e = Json::object();
        e["time"] = t;
        e["name"] = n;
        events.push_back(e);
    }
    Json track = Json::object();
    track["bone"] = i_Bone;
    track["rotation"] = Json::array({Json::array({0.0f, i_From, 0.0f, 0.0f}), Json::array({i_Length, i_To, 0.0f, 0.0f})});
    Json clip = Json::object();
    clip["name"] = i_Name;
    clip["length"] = i_Length;
    clip["interpolation"] = "Linear";
    clip["tracks"] = Json::array({track});
    clip["events"] = events;
    return engine::AnimationClip::Parse(clip, "test-clip.json");
}

struct ClipSet {
    std::map<std::string, std::shared_ptr<const engine::AnimationClip>> clips;
    void Add(std::shared_ptr<const engine::AnimationClip> i_Clip) { clips[i_Clip->Name()] = std::move(i_Clip); }
    engine::AnimatorControllerAsset::ClipResolver Resolver() const {
        return [this](const std::string& i_Name) -> std::shared_ptr<const engine::AnimationClip> {
            auto it = clips.find(i_Name);
            return it == clips.end() ? nullptr : it->second;
        };
    }
};

inline std::shared_ptr<const engine::AnimatorControllerAsset> Controller(const std::string& i_Json, const ClipSet& i_Clips) {
    return engine::AnimatorControllerAsset::Parse(Json::parse(i_Json), "test-controller.json", i_Clips.Resolver());
}

// The message of the AssetError a call throws, or "" when it throws none.
template <class F>
std::string ErrorOf(F&& i_Call) {
    try {
        i_Call();
    } catch (const engine::AssetError& e) {
        return e.what();
    }
    return "";
}

// Signed angle in degrees of a rotation made about X alone.
inline float AngleX(const Quat& q) {
    float a = 2.0f * std::atan2(q.x, q.w) * 57.29577951f;
    if (a > 180) a -= 360;
    if (a < -180) a += 360;
    return a;
}

}  // namespace animtest
