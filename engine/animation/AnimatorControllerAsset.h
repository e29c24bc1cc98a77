#pragma once
// The state machine an Animator runs, read from JSON (animation/<name>.json):
//   { "name": "Fighter",
//     "parameters": [ { "name": "DanceType", "type": "Int", "default": 0 }, { "name": "Dance", "type": "Trigger" } ],
//     "layers": [
//       { "name": "Body", "defaultState": "Idle", "mask": [], "ikPass": false,
//         "states": [ { "name": "Idle", "clip": "Idle", "loop": true },
//                     { "name": "Dance", "loop": true,
//                       "blend": { "parameter": "DanceType", "clips": [ { "clip": "DanceA", "threshold": 0 } ] } },
//                     { "name": "GetUp", "clip": "GetUp", "speed": 1.2,
//                       "transitions": [ { "to": "Idle", "exitTime": 1, "duration": 0.2 } ] } ],
//         "anyState": [ { "to": "Dance", "conditions": [ { "parameter": "Dance" } ], "duration": 0.15,
//                         "canTransitionToSelf": true } ] },
//       { "name": "Arms", "weight": 0, "mask": ["RUpperArm", "RForeArm"], ... } ],
//     "lookAt": { "body": "Spine", "head": "Head" } }
// A state plays one clip, a 1D blend of clips by a number parameter (int or float), or nothing
// (then it leaves the layers below untouched). A mask lists the bones a layer may move (empty:
// all). The base layer always plays at full weight. A transition needs an exit time (normalized,
// whole part counting loops), conditions, or both; its duration is in seconds; offset is the
// normalized time the destination starts at. Condition modes: If and IfNot for bools and
// triggers (triggers take If only), Greater and Less for numbers, Equals and NotEqual for ints.
// Every name and reference is checked on load; faults are AssetErrors naming the file and field.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/assets/Reflector.h"

namespace engine {

enum class AnimatorParameterType { Int, Float, Bool, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

class AnimatorControllerAsset {
public:
    // Finds a clip by name; null when there is none.
    using ClipResolver = std::function<std::shared_ptr<const AnimationClip>(const std::string& i_Name)>;

    struct Parameter {
        std::string name;
        int hash = 0;
        AnimatorParameterType type = AnimatorParameterType::Float;
        float defaultFloat = 0;
        int defaultInt = 0;
        bool defaultBool = false;
    };
    struct Condition {
        int parameter = -1;  // index into Parameters()
        AnimatorConditionMode mode = AnimatorConditionMode::If;
        float threshold = 0;
    };
    struct Transition {
        int destination = -1;  // state index within the layer
        std::vector<Condition> conditions;
        float exitTime = -1;   // normalized; negative when the transition has none
        float duration = 0;    // seconds
        float offset = 0;      // normalized start of the destination
        bool canTransitionToSelf = false;  // any-state transitions only
        bool HasExitTime() const { return exitTime >= 0; }
    };
    struct MotionClip {
        std::shared_ptr<const AnimationClip> clip;
        float threshold = 0;
        std::vector<int> trackBones;  // per clip track: index into Bones()
    };
    struct State {
        std::string name;
        int hash = 0;
        std::vector<MotionClip> clips;  // empty: the state moves nothing
        int blendParameter = -1;        // index into Parameters() when clips blend
        float speed = 1;
        bool loop = false;
        std::vector<Transition> transitions;
    };
    struct Layer {
        std::string name;
        int hash = 0;
        float defaultWeight = 1;
        std::vector<float> mask;  // per bone of Bones(): 1 when the layer may move it, else 0
        bool ikPass = false;      // the animator calls its look-at handler for this layer
        int defaultState = 0;
        std::vector<State> states;
        std::vector<Transition> anyState;
        int FindState(int i_Hash) const;
    };

    static int Hash(std::string_view i_Name);

    static std::shared_ptr<AnimatorControllerAsset> Parse(const Json& i_Data, const std::string& i_File,
                                                          const ClipResolver& i_Clips);
    // Reads a controller file relative to the content root; clips come from the animation library.
    static std::shared_ptr<AnimatorControllerAsset> Load(const std::string& i_RelativePath);

    const std::string& Name() const { return m_Name; }
    const std::vector<Parameter>& Parameters() const { return m_Parameters; }
    int FindParameter(int i_Hash) const;
    const std::vector<Layer>& Layers() const { return m_Layers; }
    int FindLayer(std::string_view i_Name) const;
    // Every bone a clip, mask or the look-at names, in first-use order.
    const std::vector<std::string>& Bones() const { return m_Bones; }
    int FindBone(std::string_view i_Name) const;
    // Whether any clip moves a bone's position (the others keep their rest position).
    bool BoneHasPosition(int i_Bone) const { return m_BoneHasPosition[static_cast<size_t>(i_Bone)]; }
    int LookAtBodyBone() const { return m_LookAtBody; }
    int LookAtHeadBone() const { return m_LookAtHead; }

private:
    int AddBone(const std::string& i_Name);

    std::string m_Name;
    std::vector<Parameter> m_Parameters;
    std::vector<Layer> m_Layers;
    std::vector<std::string> m_Bones;
    std::vector<bool> m_BoneHasPosition;
    int m_LookAtBody = -1;
    int m_LookAtHead = -1;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::AnimatorParameterType, Int, Float, Bool, Trigger)
ENGINE_ENUM_NAMES(engine::AnimatorConditionMode, If, IfNot, Greater, Less, Equals, NotEqual)
