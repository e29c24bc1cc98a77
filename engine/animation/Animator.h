#pragma once
// Plays an animator controller on the bones below its object (child objects named as the
// controller's bones, found once by name on the first step or by Rebind).
//   { "type": "Animator", "controller": "fighter_controller", "updateMode": "UnscaledTime" }
//
// Each step, per layer: the playing states advance; if a cross-fade is running its weight grows
// over its duration; then the layer's transitions are checked (any-state transitions first, then
// those of the state the layer is heading into) and the first that passes starts. Then state
// callbacks run, the layers are sampled and blended bottom-up (layer weight x mask), the pose is
// written to the bones, the look-at pass runs, and clip events fire.
//
// Interruptions, kept simple: while a cross-fade runs, the transitions of its destination and the
// any-state transitions may start a new one. The new fade then starts from a frozen copy of what
// the layer showed (so nothing jumps), and the state that was fading out is left at once. A
// cross-fade to the state the layer is already fading into is ignored; a cross-fade to the state
// playing restarts it, blending from its frozen pose. During a cross-fade the current state is the
// one being left; the next state is the destination.
//
// A trigger stays set until a transition that tests it starts (which clears it) or it is reset.
// Names of states and parameters that do not exist, and values of the wrong type, are logged
// (once per name) and ignored.
//
// Look-at: for every layer marked ikPass the look-at handler is called with the layer index after
// the pose is written; SetLookAtPosition / SetLookAtWeight there aim that layer's look-at, which
// turns the body bone and then the head bone toward the point, scaled by the layer's weight. The
// body takes up to half the turn (times its weight), the head what is left (times its weight).
// Called outside the handler, they set a look-at applied every step at full weight until changed.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorControllerAsset.h"
#include "engine/animation/AnimatorStateBehaviour.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class SceneObject;

enum class AnimatorUpdateMode {
    Normal,        // scaled game time
    UnscaledTime,  // runs at full speed through slow motion and freeze frames
};

class Animator : public Component {
    ENGINE_COMPONENT(Animator)
public:
    Animator();
    ~Animator() override;

    int ExecutionOrder() const override { return -10; }
    void Reflect(Reflector& r) override;
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    static int StringToHash(std::string_view i_Name) { return AnimatorControllerAsset::Hash(i_Name); }

    // The controller: set directly, or by name through the animation library.
    void SetController(std::shared_ptr<const AnimatorControllerAsset> i_Controller);
    void SetController(const std::string& i_Name);
    const AnimatorControllerAsset* Controller() const { return m_Controller.get(); }

    // Advances by i_Delta seconds (before the animator's own speed) and applies the pose. Update
    // calls it with the frame time of the update mode; tools and tests may call it directly.
    void Step(float i_Delta);

    // Switches a layer to a state at once. Layer -1: the first layer that has the state. A negative
    // normalized time keeps a state that is already playing where it is (else starts it at 0).
    void Play(std::string_view i_State, int i_Layer = -1, float i_NormalizedTime = -1) {
        PlayImpl(StringToHash(i_State), i_State, i_Layer, i_NormalizedTime);
    }
    void Play(int i_StateHash, int i_Layer = -1, float i_NormalizedTime = -1) {
        PlayImpl(i_StateHash, {}, i_Layer, i_NormalizedTime);
    }
    // Fades a layer into a state over i_Seconds, starting it i_FixedTimeOffset seconds in.
    void CrossFadeInFixedTime(std::string_view i_State, float i_Seconds, int i_Layer = -1, float i_FixedTimeOffset = 0) {
        CrossFadeImpl(StringToHash(i_State), i_State, i_Seconds, i_Layer, i_FixedTimeOffset);
    }
    void CrossFadeInFixedTime(int i_StateHash, float i_Seconds, int i_Layer = -1, float i_FixedTimeOffset = 0) {
        CrossFadeImpl(i_StateHash, {}, i_Seconds, i_Layer, i_FixedTimeOffset);
    }
    bool HasState(int i_Layer, int i_StateHash) const;

    // Parameters.
    void SetTrigger(std::string_view i_Name) { SetTrigger(StringToHash(i_Name), i_Name); }
    void SetTrigger(int i_Hash) { SetTrigger(i_Hash, {}); }
    void ResetTrigger(std::string_view i_Name) { ResetTrigger(StringToHash(i_Name), i_Name); }
    void ResetTrigger(int i_Hash) { ResetTrigger(i_Hash, {}); }
    void SetInteger(std::string_view i_Name, int i_Value) { SetInteger(StringToHash(i_Name), i_Value, i_Name); }
    void SetInteger(int i_Hash, int i_Value) { SetInteger(i_Hash, i_Value, {}); }
    void SetFloat(std::string_view i_Name, float i_Value) { SetFloat(StringToHash(i_Name), i_Value, i_Name); }
    void SetFloat(int i_Hash, float i_Value) { SetFloat(i_Hash, i_Value, {}); }
    void SetBool(std::string_view i_Name, bool i_Value) { SetBool(StringToHash(i_Name), i_Value, i_Name); }
    void SetBool(int i_Hash, bool i_Value) { SetBool(i_Hash, i_Value, {}); }
    int GetInteger(std::string_view i_Name) const { return GetInteger(StringToHash(i_Name), i_Name); }
    int GetInteger(int i_Hash) const { return GetInteger(i_Hash, {}); }
    float GetFloat(std::string_view i_Name) const { return GetFloat(StringToHash(i_Name), i_Name); }
    float GetFloat(int i_Hash) const { return GetFloat(i_Hash, {}); }
    // Also reads whether a trigger is set.
    bool GetBool(std::string_view i_Name) const { return GetBool(StringToHash(i_Name), i_Name); }
    bool GetBool(int i_Hash) const { return GetBool(i_Hash, {}); }
    bool HasParameter(std::string_view i_Name) const;

    // Layers. The base layer always plays at weight 1.
    int LayerCount() const;
    int GetLayerIndex(std::string_view i_Name) const;
    float GetLayerWeight(int i_Layer) const;
    void SetLayerWeight(int i_Layer, float i_Weight);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int i_Layer) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int i_Layer) const;
    bool IsInTransition(int i_Layer) const;

    float Speed() const { return m_Speed; }
    // Negative speeds are taken as 0: the animator does not play backwards.
    void SetSpeed(float i_Speed) { m_Speed = i_Speed > 0 ? i_Speed : 0.0f; }
    AnimatorUpdateMode UpdateMode() const { return m_UpdateMode; }
    void SetUpdateMode(AnimatorUpdateMode i_Mode) { m_UpdateMode = i_Mode; }
    // Keeps states and parameters when the animator is disabled (by default they reset).
    void SetKeepStateOnDisable(bool i_Keep) { m_KeepStateOnDisable = i_Keep; }

    // Puts the bones back to rest, finds them again by name, and returns every layer to its
    // default state and every parameter and layer weight to its default.
    void Rebind();
    // The bound bone of that name (a bone of the controller), or null.
    Transform* GetBone(std::string_view i_Name);

    // State behaviours, by state name; layer -1 matches the state in any layer. Owned here.
    AnimatorStateBehaviour* AddStateBehaviour(std::string_view i_State, std::unique_ptr<AnimatorStateBehaviour> i_Behaviour,
                                              int i_Layer = -1);
    template <class T, class... A>
    T* AddStateBehaviour(std::string_view i_State, int i_Layer = -1, A&&... a) {
        return static_cast<T*>(AddStateBehaviour(i_State, std::make_unique<T>(std::forward<A>(a)...), i_Layer));
    }
    template <class T>
    T* GetStateBehaviour() const {
        for (const auto& b : m_Behaviours)
            if (auto* t = dynamic_cast<T*>(b.behaviour.get())) return t;
        return nullptr;
    }

    // Clip events: listeners by event name, called when a playing clip passes the event's time
    // (only the destination of a cross-fade, and of a blend its heaviest clip, sends events).
    int AddEventListener(std::string_view i_Event, std::function<void()> i_Callback);
    void RemoveEventListener(int i_Id);

    // Look-at.
    void SetIKHandler(std::function<void(int i_Layer)> i_Handler) { m_IKHandler = std::move(i_Handler); }
    void SetLookAtPosition(const Vec3& i_Position);
    // Clamp limits the turn: 0 allows a half turn, 1 a quarter turn; past the limit the look-at
    // fades out toward a point straight behind. Eyes are not modelled.
    void SetLookAtWeight(float i_Weight, float i_BodyWeight = 0, float i_HeadWeight = 1, float i_EyesWeight = 0,
                         float i_ClampWeight = 0.5f);

private:
    struct StateRun {
        int state = -1;
        float normalizedTime = 0;
        float blendValue = 0;  // the blend parameter as last read (kept while the state fades out)
        bool fresh = false;    // no step since it started: events at its start time are still due
    };
    struct LookAt {
        Vec3 position{0};
        float weight = 0, body = 0, head = 1, clamp = 0.5f;
    };
    struct LayerRun {
        StateRun current;
        StateRun next;
        bool fading = false;
        bool sourceFrozen = false;  // the outgoing side is the frozen pose, not a live state
        float fadeElapsed = 0;
        float fadeDuration = 0;
        float weight = 1;
        LookAt look;
        // The layer's own pose from the last sampling and how much of each bone it covered, and
        // the frozen copy an interrupted fade blends from.
        std::vector<Quat> lastRot, frozenRot;
        std::vector<Vec3> lastPos, frozenPos;
        std::vector<float> lastRotW, lastPosW, frozenRotW, frozenPosW;
    };
    struct ParamValue {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    enum class CallbackKind { Enter, Update, Exit };
    struct PendingCallback {
        CallbackKind kind;
        int layer;
        int stateHash;
        AnimatorStateInfo info;
    };
    struct PendingEvent {
        const std::string* name;
    };
    struct BehaviourEntry {
        int stateHash;
        int layer;
        std::unique_ptr<AnimatorStateBehaviour> behaviour;
    };
    struct EventListener {
        int id;
        int nameHash;
        std::function<void()> callback;
    };
    struct BlendPick {
        int a = 0, b = 0;
        float wb = 0;  // weight of b; a has 1 - wb
    };

    void SetTrigger(int i_Hash, std::string_view i_Name);
    void ResetTrigger(int i_Hash, std::string_view i_Name);
    void SetInteger(int i_Hash, int i_Value, std::string_view i_Name);
    void SetFloat(int i_Hash, float i_Value, std::string_view i_Name);
    void SetBool(int i_Hash, bool i_Value, std::string_view i_Name);
    int GetInteger(int i_Hash, std::string_view i_Name) const;
    float GetFloat(int i_Hash, std::string_view i_Name) const;
    bool GetBool(int i_Hash, std::string_view i_Name) const;
    // Index of a parameter of that type, or -1 after logging the fault.
    int ParameterFor(int i_Hash, std::string_view i_Name, AnimatorParameterType i_Type, bool i_AllowTrigger) const;
    void ReportUnknown(const char* i_What, int i_Hash, std::string_view i_Name) const;
    // True the first time a fault is seen under this key (faults are logged once).
    bool FirstReport(int i_Key) const;
    void PlayImpl(int i_Hash, std::string_view i_Name, int i_Layer, float i_NormalizedTime);
    void CrossFadeImpl(int i_Hash, std::string_view i_Name, float i_Seconds, int i_Layer, float i_OffsetSeconds);
    bool ValidLayer(int i_Layer) const;

    void ResetToDefaults();
    void Bind();
    void ReleaseBones();
    int ResolveLayer(int i_Layer, int i_StateHash, std::string_view i_Name) const;

    const AnimatorControllerAsset::State& StateOf(int i_Layer, int i_State) const;
    float ParameterAsNumber(int i_Parameter) const;
    BlendPick PickBlend(const AnimatorControllerAsset::State& i_State, float i_Value) const;
    float StateLength(const AnimatorControllerAsset::State& i_State, float i_BlendValue) const;
    void RefreshBlend(int i_Layer, StateRun& io_Run) const;
    AnimatorStateInfo MakeInfo(int i_Layer, const StateRun& i_Run) const;

    void UpdateLayer(int i_Layer, float i_Delta);
    void Advance(int i_Layer, StateRun& io_Run, float i_Delta, bool i_SendEvents);
    void CollectEvents(int i_Layer, const StateRun& i_Run, float i_From, float i_To);
    void CheckTransitions(int i_Layer);
    bool Passes(const AnimatorControllerAsset::Transition& i_Transition, const StateRun& i_Run) const;
    void BeginFade(int i_Layer, int i_State, float i_Duration, float i_NormalizedOffset);
    void SwitchNow(int i_Layer, int i_State, float i_NormalizedTime);
    StateRun StartRun(int i_Layer, int i_State, float i_NormalizedTime);
    void Queue(CallbackKind i_Kind, int i_Layer, const StateRun& i_Run);
    void FlushCallbacks();
    void FlushEvents();

    void Evaluate();
    void AddRun(int i_Layer, const StateRun& i_Run, float i_Weight);
    void Freeze(LayerRun& io_Run);
    void AddRotation(int i_Bone, const Quat& i_Rotation, float i_Weight);
    void AddPosition(int i_Bone, const Vec3& i_Position, float i_Weight);
    void ApplyLookAt(const LookAt& i_Look, float i_Scale);

    void OnObjectDestroyed(SceneObject& i_Object);

    // Serialized.
    std::string m_ControllerName;
    float m_Speed = 1;
    AnimatorUpdateMode m_UpdateMode = AnimatorUpdateMode::Normal;
    bool m_KeepStateOnDisable = false;

    std::shared_ptr<const AnimatorControllerAsset> m_Controller;
    std::vector<ParamValue> m_Params;
    std::vector<LayerRun> m_Layers;

    // Bones, by the controller's bone index.
    std::vector<Transform*> m_Bones;
    std::vector<Quat> m_RestRot;
    std::vector<Vec3> m_RestPos;
    std::vector<bool> m_RestTaken;
    bool m_Bound = false;
    Scene* m_WatchedScene = nullptr;

    // Working pose (sized once per controller).
    std::vector<Quat> m_PoseRot, m_AccRot;
    std::vector<Vec3> m_PosePos, m_AccPos;
    std::vector<float> m_AccRotW, m_AccPosW;

    std::vector<BehaviourEntry> m_Behaviours;
    std::vector<PendingCallback> m_Callbacks;
    bool m_FlushingCallbacks = false;
    std::vector<EventListener> m_Listeners;
    std::vector<PendingEvent> m_Events;
    bool m_FlushingEvents = false;
    int m_NextListenerId = 1;
    bool m_InStep = false;

    std::function<void(int)> m_IKHandler;
    int m_IKLayer = -1;  // the layer whose handler call is running
    LookAt m_DirectLook;
    mutable std::vector<int> m_Reported;  // hashes of unknown names already logged
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::AnimatorUpdateMode, Normal, UnscaledTime)
