/*
 * Turns a controller's JSON into a checked state machine whose parts refer to each other by index
 * instead of by name. The JSON is first read into plain structs that mirror the file, then Parse
 * copies them into the asset in an order that matters: parameters, look-at bones, layers with
 * their state names, then clips, transitions and mask bones, and the mask weights at the end. Each
 * step relies on the tables filled before it, above all the shared bone table, which grows as
 * clips and masks name new bones. The first fault throws, so a caller never receives a half-built
 * asset.
 */
#include "engine/animation/AnimatorControllerAsset.h"

#include <cmath>
#include <set>

#include "engine/animation/AnimationLibrary.h"
#include "engine/assets/AssetDatabase.h"

namespace engine {
namespace {

using Type = AnimatorParameterType;
using Mode = AnimatorConditionMode;

struct ParameterData {
    std::string name;
    Type type = Type::Float;
    Json defaultValue;  // kept raw: its kind depends on the type

    void Reflect(Reflector& r) {
        r("name", name);
        r("type", type);
        // The default skips the typed calls above because its JSON kind can only be judged against
        // the type, which Parse does later. A missing key leaves the value null, so Parse treats
        // an explicit null and an absent default alike, and null is not written back.
        if (r.IsReading()) {
            r.Claim("default");
            if (auto it = r.Node().find("default"); it != r.Node().end()) defaultValue = *it;
        } else if (!defaultValue.is_null()) {
            r.Node()["default"] = defaultValue;
        }
    }
};

struct ConditionData {
    std::string parameter;
    Mode mode = Mode::If;
    float threshold = 0;
    void Reflect(Reflector& r) {
        r("parameter", parameter);
        r("mode", mode);
        r("threshold", threshold);
    }
};

struct TransitionData {
    std::string to;
    std::vector<ConditionData> conditions;
    // Negative means no exit time, while 0 counts as having one, since HasExitTime tests for 0 or
    // more.
    float exitTime = -1;
    // A transition that leaves its duration out fades for this tenth of a second; the 0 that
    // Transition starts with is overwritten by Parse.
    float duration = 0.1f;
    float offset = 0;
    bool canTransitionToSelf = false;
    void Reflect(Reflector& r) {
        r("to", to);
        r("conditions", conditions);
        r("exitTime", exitTime);
        r("duration", duration);
        r("offset", offset);
        r("canTransitionToSelf", canTransitionToSelf);
    }
};

struct BlendClipData {
    std::string clip;
    float threshold = 0;
    void Reflect(Reflector& r) {
        r("clip", clip);
        r("threshold", threshold);
    }
};

struct BlendData {
    std::string parameter;
    std::vector<BlendClipData> clips;
    void Reflect(Reflector& r) {
        r("parameter", parameter);
        r("clips", clips);
    }
};

struct StateData {
    std::string name;
    std::string clip;
    BlendData blend;
    // Set by the presence of the key, not by its content, so an empty blend object still counts as
    // a blend and is then refused for lacking a known parameter.
    bool hasBlend = false;
    float speed = 1;
    bool loop = false;
    std::vector<TransitionData> transitions;
    void Reflect(Reflector& r) {
        r("name", name);
        r("clip", clip);
        if (r.IsReading()) hasBlend = r.Node().contains("blend");
        // Writing an unused blend would add the key to a plain clip state, and the next Parse
        // would refuse that state for having both a clip and a blend.
        if (r.IsReading() || hasBlend) r("blend", blend);
        r("speed", speed);
        r("loop", loop);
        r("transitions", transitions);
    }
};

struct LayerData {
    std::string name;
    float weight = 1;
    bool hasWeight = false;
    std::vector<std::string> mask;
    std::string defaultState;
    bool ikPass = false;
    std::vector<StateData> states;
    std::vector<TransitionData> anyState;
    void Reflect(Reflector& r) {
        r("name", name);
        if (r.IsReading()) hasWeight = r.Node().contains("weight");
        r("weight", weight);
        r("mask", mask);
        r("defaultState", defaultState);
        r("ikPass", ikPass);
        r("states", states);
        r("anyState", anyState);
    }
};

// Leaving lookAt out of the file still puts these two names in the bone table. Only an explicit
// empty string switches a look-at bone off.
struct LookAtData {
    std::string body = "Spine";
    std::string head = "Head";
    void Reflect(Reflector& r) {
        r("body", body);
        r("head", head);
    }
};

struct ControllerData {
    std::string name;
    std::vector<ParameterData> parameters;
    std::vector<LayerData> layers;
    LookAtData lookAt;
    void Reflect(Reflector& r) {
        r("name", name);
        r("parameters", parameters);
        r("layers", layers);
        r("lookAt", lookAt);
    }
};

// Being noreturn lets the code after a failed check rely on the checked value, as resolveClip does
// when it uses the clip pointer.
[[noreturn]] void ControllerFail(const std::string& i_File, const std::string& i_Path, const std::string& i_Message) {
    throw AssetError(i_File, i_Path, i_Message);
}

std::string Quote(const std::string& s) { return "\"" + s + "\""; }
std::string At(const std::string& a, const char* b) { return Reflector::Join(a, b); }

}  // namespace

// The arithmetic stays unsigned so that overflow wraps by definition, and bytes are read as
// unsigned char so that non-ASCII letters are not sign-extended. The final cast often gives a
// negative number: "a" hashes to 0xE40C292C, returned as -468965076. A hash therefore can't use
// its sign to mean "none", unlike the indices in this class.
int AnimatorControllerAsset::Hash(std::string_view i_Name) {
    uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char c : i_Name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

int AnimatorControllerAsset::Layer::FindState(int i_Hash) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].hash == i_Hash) return static_cast<int>(i);
    return -1;
}

// Parse refuses a second parameter with the same hash, so a match is unique. Two different names
// that happened to share a hash would be refused as well.
int AnimatorControllerAsset::FindParameter(int i_Hash) const {
    for (size_t i = 0; i < m_Parameters.size(); ++i)
        if (m_Parameters[i].hash == i_Hash) return static_cast<int>(i);
    return -1;
}

// Layers are matched by their full name here, not by the hash stored in them.
int AnimatorControllerAsset::FindLayer(std::string_view i_Name) const {
    for (size_t i = 0; i < m_Layers.size(); ++i)
        if (m_Layers[i].name == i_Name) return static_cast<int>(i);
    return -1;
}

int AnimatorControllerAsset::FindBone(std::string_view i_Name) const {
    for (size_t i = 0; i < m_Bones.size(); ++i)
        if (m_Bones[i] == i_Name) return static_cast<int>(i);
    return -1;
}

// Returns the existing index when the name is known, so clips, masks and look-at share one entry
// per bone. Bones are only appended, which keeps indices handed out earlier valid, and both
// vectors must grow together because they are read with the same index.
int AnimatorControllerAsset::AddBone(const std::string& i_Name) {
    if (int found = FindBone(i_Name); found >= 0) return found;
    m_Bones.push_back(i_Name);
    m_BoneHasPosition.push_back(false);
    return static_cast<int>(m_Bones.size()) - 1;
}

std::shared_ptr<AnimatorControllerAsset> AnimatorControllerAsset::Parse(const Json& i_Data, const std::string& i_File,
                                                                        const ClipResolver& i_Clips) {
    ControllerData data;
    ReadFromJson(i_Data, data, i_File);

    auto asset = std::make_shared<AnimatorControllerAsset>();
    asset->m_Name = data.name;

    // Parameters.
    for (size_t p = 0; p < data.parameters.size(); ++p) {
        const ParameterData& src = data.parameters[p];
        const std::string at = Reflector::Index("parameters", p);
        if (src.name.empty()) ControllerFail(i_File, At(at, "name"), "a parameter needs a name");
        Parameter param;
        param.name = src.name;
        param.hash = Hash(src.name);
        param.type = src.type;
        if (asset->FindParameter(param.hash) >= 0) ControllerFail(i_File, At(at, "name"), "parameter " + Quote(src.name) + " is declared twice");
        const Json& d = src.defaultValue;
        const std::string dat = At(at, "default");
        // With no default given, the parameter keeps the zero or false of its Parameter
        // initialiser.
        if (!d.is_null()) {
            switch (src.type) {
                case Type::Int:
                    // A number written with a decimal point, such as 2.0, is refused here, while a
                    // Float parameter accepts both 2 and 2.0.
                    if (!d.is_number_integer()) ControllerFail(i_File, dat, "expected a whole number");
                    param.defaultInt = d.get<int>();
                    break;
                case Type::Float:
                    if (!d.is_number()) ControllerFail(i_File, dat, "expected a number");
                    param.defaultFloat = d.get<float>();
                    break;
                case Type::Bool:
                    if (!d.is_boolean()) ControllerFail(i_File, dat, "expected true or false");
                    param.defaultBool = d.get<bool>();
                    break;
                // Any value is refused, even false; only an absent or null default gets past the
                // check above.
                case Type::Trigger:
                    ControllerFail(i_File, dat, "a trigger has no default");
            }
        }
        asset->m_Parameters.push_back(std::move(param));
    }

    // Look-at bones come first so their indices are stable whatever the clips name.
    if (!data.lookAt.body.empty()) asset->m_LookAtBody = asset->AddBone(data.lookAt.body);
    // With the default names, Spine becomes bone 0 and Head bone 1. An empty name adds nothing and
    // leaves its index at -1, and naming the same bone twice gives both the same index.
    if (!data.lookAt.head.empty()) asset->m_LookAtHead = asset->AddBone(data.lookAt.head);

    if (data.layers.empty()) ControllerFail(i_File, "layers", "a controller needs at least one layer");
    std::set<std::string, std::less<>> layerNames;

    // Finds a clip and ties each of its tracks to the bone table, adding bones not seen before.
    // With Spine at 0 and Head at 1, a clip with tracks for Hips and Spine gets trackBones 2 and
    // 0. The threshold stays 0 here; the blend code sets it afterwards.
    auto resolveClip = [&](const std::string& i_Name, const std::string& i_Path) {
        if (i_Name.empty()) ControllerFail(i_File, i_Path, "a clip name is needed");
        // An empty resolver is allowed, but then every clip that is named fails as unknown.
        std::shared_ptr<const AnimationClip> clip = i_Clips ? i_Clips(i_Name) : nullptr;
        if (!clip) ControllerFail(i_File, i_Path, "unknown clip " + Quote(i_Name));
        MotionClip m;
        m.clip = clip;
        for (size_t t = 0; t < clip->TrackCount(); ++t) {
            const int bone = asset->AddBone(clip->TrackBone(t));
            // The flag belongs to the bone across the whole asset and is never cleared, so one
            // clip with a position track is enough to set it.
            if (clip->TrackHasPosition(t)) asset->m_BoneHasPosition[static_cast<size_t>(bone)] = true;
            m.trackBones.push_back(bone);
        }
        return m;
    };

    // First pass: layer shells and state names, so transitions can refer to any state.
    for (size_t l = 0; l < data.layers.size(); ++l) {
        const LayerData& src = data.layers[l];
        const std::string at = Reflector::Index("layers", l);
        if (src.name.empty()) ControllerFail(i_File, At(at, "name"), "a layer needs a name");
        if (!layerNames.insert(src.name).second) ControllerFail(i_File, At(at, "name"), "layer " + Quote(src.name) + " is declared twice");
        if (src.states.empty()) ControllerFail(i_File, At(at, "states"), "a layer needs at least one state");
        if (l == 0 && src.hasWeight && src.weight != 1.0f)
            ControllerFail(i_File, At(at, "weight"), "the base layer always plays at weight 1");
        // The finite test is needed because NaN makes both range comparisons false and would slip
        // through them.
        if (!std::isfinite(src.weight) || src.weight < 0 || src.weight > 1) ControllerFail(i_File, At(at, "weight"), "must be between 0 and 1");
        Layer layer;
        layer.name = src.name;
        layer.hash = Hash(src.name);
        layer.defaultWeight = l == 0 ? 1.0f : src.weight;
        layer.ikPass = src.ikPass;
        for (size_t s = 0; s < src.states.size(); ++s) {
            const StateData& st = src.states[s];
            const std::string sat = At(Reflector::Index(At(at, "states"), s), "name");
            if (st.name.empty()) ControllerFail(i_File, sat, "a state needs a name");
            State state;
            state.name = st.name;
            state.hash = Hash(st.name);
            // Names need to be unique only within their layer. Two layers may each have an "Idle",
            // and both states then carry the same hash.
            if (layer.FindState(state.hash) >= 0) ControllerFail(i_File, sat, "state " + Quote(st.name) + " is declared twice in this layer");
            layer.states.push_back(std::move(state));
        }
        // The first state listed is the default unless the file names another one.
        layer.defaultState = 0;
        if (!src.defaultState.empty()) {
            layer.defaultState = layer.FindState(Hash(src.defaultState));
            if (layer.defaultState < 0) ControllerFail(i_File, At(at, "defaultState"), "unknown state " + Quote(src.defaultState));
        }
        asset->m_Layers.push_back(std::move(layer));
    }

    // Checks one transition and resolves its names. The destination is sought only in the given
    // layer, so a transition can't cross layers, and i_Any tells whether it comes from the
    // any-state list. It needs every state name of the layer and every parameter to be in place
    // already.
    auto readTransition = [&](const TransitionData& i_Src, const Layer& i_Layer, const std::string& i_Path, bool i_Any) {
        Transition t;
        t.destination = i_Layer.FindState(Hash(i_Src.to));
        if (i_Src.to.empty()) ControllerFail(i_File, At(i_Path, "to"), "a transition needs a destination state");
        if (t.destination < 0) ControllerFail(i_File, At(i_Path, "to"), "unknown state " + Quote(i_Src.to) + " in layer " + Quote(i_Layer.name));
        if (!std::isfinite(i_Src.duration) || i_Src.duration < 0) ControllerFail(i_File, At(i_Path, "duration"), "must be 0 or more seconds");
        if (!std::isfinite(i_Src.offset) || i_Src.offset < 0 || i_Src.offset > 1) ControllerFail(i_File, At(i_Path, "offset"), "must be between 0 and 1");
        if (!std::isfinite(i_Src.exitTime)) ControllerFail(i_File, At(i_Path, "exitTime"), "must be a number");
        if (i_Src.canTransitionToSelf && !i_Any)
            ControllerFail(i_File, At(i_Path, "canTransitionToSelf"), "only any-state transitions can lead to the state they leave");
        t.exitTime = i_Src.exitTime;
        t.duration = i_Src.duration;
        t.offset = i_Src.offset;
        t.canTransitionToSelf = i_Src.canTransitionToSelf;
        // Without either, nothing would say when to leave. An exitTime of -1 with no conditions is
        // refused, while 0 with no conditions is accepted.
        if (!t.HasExitTime() && i_Src.conditions.empty())
            ControllerFail(i_File, i_Path, "a transition needs an exit time or at least one condition");
        for (size_t c = 0; c < i_Src.conditions.size(); ++c) {
            const ConditionData& cd = i_Src.conditions[c];
            const std::string cat = Reflector::Index(At(i_Path, "conditions"), c);
            Condition cond;
            cond.parameter = asset->FindParameter(Hash(cd.parameter));
            if (cond.parameter < 0) ControllerFail(i_File, At(cat, "parameter"), "unknown parameter " + Quote(cd.parameter));
            cond.mode = cd.mode;
            cond.threshold = cd.threshold;
            const Type type = asset->m_Parameters[static_cast<size_t>(cond.parameter)].type;
            bool ok = false;
            // Matches the mode to the parameter type. A condition that omits its mode gets If,
            // which suits a trigger or bool but is refused for numbers, and Equals on a Float is
            // refused too. A type without a case here would leave ok false and be rejected.
            switch (type) {
                case Type::Trigger: ok = cd.mode == Mode::If; break;
                case Type::Bool: ok = cd.mode == Mode::If || cd.mode == Mode::IfNot; break;
                case Type::Float: ok = cd.mode == Mode::Greater || cd.mode == Mode::Less; break;
                case Type::Int: ok = cd.mode != Mode::If && cd.mode != Mode::IfNot; break;
            }
            if (!ok)
                ControllerFail(i_File, At(cat, "mode"), std::string(EnumName(cd.mode)) + " does not apply to the " +
                                          std::string(EnumName(type)) + " parameter " + Quote(cd.parameter));
            t.conditions.push_back(cond);
        }
        return t;
    };

    // Second pass: motions, transitions and masks.
    for (size_t l = 0; l < data.layers.size(); ++l) {
        const LayerData& src = data.layers[l];
        Layer& layer = asset->m_Layers[l];
        const std::string at = Reflector::Index("layers", l);
        for (size_t s = 0; s < src.states.size(); ++s) {
            const StateData& st = src.states[s];
            State& state = layer.states[s];
            const std::string sat = Reflector::Index(At(at, "states"), s);
            if (!std::isfinite(st.speed) || st.speed < 0) ControllerFail(i_File, At(sat, "speed"), "must be 0 or more");
            state.speed = st.speed;
            state.loop = st.loop;
            // Having neither is allowed and leaves the clip list empty.
            if (!st.clip.empty() && st.hasBlend) ControllerFail(i_File, sat, "a state plays a clip or a blend, not both");
            // A single clip leaves blendParameter at -1, which tells this state from a blend that
            // holds just one clip.
            if (!st.clip.empty()) state.clips.push_back(resolveClip(st.clip, At(sat, "clip")));
            if (st.hasBlend) {
                const std::string bat = At(sat, "blend");
                state.blendParameter = asset->FindParameter(Hash(st.blend.parameter));
                if (state.blendParameter < 0)
                    ControllerFail(i_File, At(bat, "parameter"), "unknown parameter " + Quote(st.blend.parameter));
                const Type type = asset->m_Parameters[static_cast<size_t>(state.blendParameter)].type;
                if (type != Type::Float && type != Type::Int)
                    ControllerFail(i_File, At(bat, "parameter"), "a blend follows an Int or Float parameter");
                if (st.blend.clips.empty()) ControllerFail(i_File, At(bat, "clips"), "a blend needs at least one clip");
                for (size_t c = 0; c < st.blend.clips.size(); ++c) {
                    const std::string cat = Reflector::Index(At(bat, "clips"), c);
                    MotionClip m = resolveClip(st.blend.clips[c].clip, At(cat, "clip"));
                    m.threshold = st.blend.clips[c].threshold;
                    // The new clip is not pushed yet, so back() is the one before it. Thresholds
                    // 0, 0.5, 1 pass, but 0, 0.5, 0.5 fail at the third, since two clips at the
                    // same value would leave no span to blend across.
                    if (c > 0 && m.threshold <= state.clips.back().threshold)
                        ControllerFail(i_File, At(cat, "threshold"), "thresholds must rise from clip to clip");
                    state.clips.push_back(std::move(m));
                }
            }
            for (size_t t = 0; t < st.transitions.size(); ++t)
                state.transitions.push_back(
                    readTransition(st.transitions[t], layer, Reflector::Index(At(sat, "transitions"), t), false));
        }
        for (size_t t = 0; t < src.anyState.size(); ++t)
            layer.anyState.push_back(readTransition(src.anyState[t], layer, Reflector::Index(At(at, "anyState"), t), true));
        // All names are checked before the next loop adds any, so an empty name never enters the
        // bone table.
        for (size_t m = 0; m < src.mask.size(); ++m)
            if (src.mask[m].empty()) ControllerFail(i_File, Reflector::Index(At(at, "mask"), m), "a bone name is needed");
        // A masked bone gets an index even if no clip moves it, which is why the lookup in the
        // last pass can't come back with -1.
        for (const std::string& bone : src.mask) asset->AddBone(bone);
    }

    // Masks last: every bone is known now.
    for (size_t l = 0; l < data.layers.size(); ++l) {
        const LayerData& src = data.layers[l];
        Layer& layer = asset->m_Layers[l];
        // Sizing the mask earlier would leave it too short for bones that later layers add. With
        // bones Spine, Head, RUpperArm and RForeArm, a mask naming the two arm bones gives 0, 0,
        // 1, 1, while an empty mask gives 1 for all four.
        layer.mask.assign(asset->m_Bones.size(), src.mask.empty() ? 1.0f : 0.0f);
        for (const std::string& bone : src.mask) layer.mask[static_cast<size_t>(asset->FindBone(bone))] = 1.0f;
    }
    return asset;
}

// The relative path is also passed on as the file name that error messages show.
std::shared_ptr<AnimatorControllerAsset> AnimatorControllerAsset::Load(const std::string& i_RelativePath) {
    return Parse(AssetDatabase::ReadJson(i_RelativePath), i_RelativePath,
                 [](const std::string& i_Name) { return AnimationLibrary::Clip(i_Name); });
}

}  // namespace engine
