/*
 * Plays an animator controller on a hierarchy of scene objects: it runs the states, cross-fades
 * and transitions of each layer and writes the blended pose to the bones. Step drives it.
 * UpdateLayer moves the clocks, gathers events and tests transitions for each layer, then
 * FlushCallbacks, Evaluate and FlushEvents follow in that order, so user code runs when the layers
 * are settled. The per-bone arrays are sized in SetController and share the index of the
 * controller's bone list. Bind captures the rest pose, which position keys are added to and
 * ReleaseBones restores.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationLibrary.h"
#include "engine/assets/Reflector.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Animator)

namespace {
using Asset = AnimatorControllerAsset;
using PType = AnimatorParameterType;
using CMode = AnimatorConditionMode;

// Share of a look-at turn the body bone takes at full body weight; the head finishes it.
constexpr float kBodyShare = 0.5f;
// A huge step of a short looping clip would otherwise walk through every loop for its events.
constexpr int kMaxEventLoopsPerStep = 8;
// Fault keys for layer indices, apart from the name hashes.
constexpr int kLayerFaultKey = 0x5a5a0000;

bool IsStateValid(int i_State) { return i_State >= 0; }
}  // namespace

Animator::Animator() = default;

Animator::~Animator() {
    // The subscription captures this, so it must not outlive the animator. OnDestroy clears the
    // pointer, which keeps this from running twice.
    if (m_WatchedScene) m_WatchedScene->OnObjectDestroyed.UnsubscribeAll(this);
}

void Animator::Reflect(Reflector& r) {
    r("controller", m_ControllerName);
    r("speed", m_Speed);
    r("updateMode", m_UpdateMode);
    r("keepStateOnDisable", m_KeepStateOnDisable);
}

void Animator::Awake() {
    // A controller set from code before this point wins over the name from the data.
    if (!m_Controller && !m_ControllerName.empty()) SetController(AnimationLibrary::Controller(m_ControllerName));
}

void Animator::Update() {
    Step(m_UpdateMode == AnimatorUpdateMode::UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void Animator::OnDisable() {
    if (!m_KeepStateOnDisable && m_Controller) ResetToDefaults();
}

void Animator::OnDestroy() {
    if (m_WatchedScene) m_WatchedScene->OnObjectDestroyed.UnsubscribeAll(this);
    m_WatchedScene = nullptr;
}

// --- controller and bones ---

void Animator::SetController(const std::string& i_Name) {
    m_ControllerName = i_Name;
    // The library call finishes before the other overload changes anything, so a load that throws
    // leaves the current controller in place.
    SetController(AnimationLibrary::Controller(i_Name));
}

void Animator::SetController(std::shared_ptr<const AnimatorControllerAsset> i_Controller) {
    // Has to come first, while the old bone and rest arrays are intact. Otherwise the bones would
    // stay in their last animated pose and the next Bind would capture that as the rest pose.
    ReleaseBones();
    m_Controller = std::move(i_Controller);
    // The lookup of bones waits for the next Step or GetBone, so a controller can be set before
    // the hierarchy is complete.
    m_Bound = false;
    m_Bones.clear();
    m_Layers.clear();
    m_Params.clear();
    if (!m_Controller) return;

    const size_t bones = m_Controller->Bones().size();
    m_Bones.assign(bones, nullptr);
    m_RestRot.assign(bones, Quat(1, 0, 0, 0));
    m_RestPos.assign(bones, Vec3(0));
    m_RestTaken.assign(bones, false);
    m_PoseRot.assign(bones, Quat(1, 0, 0, 0));
    m_AccRot.assign(bones, Quat(1, 0, 0, 0));
    m_PosePos.assign(bones, Vec3(0));
    m_AccPos.assign(bones, Vec3(0));
    m_AccRotW.assign(bones, 0);
    m_AccPosW.assign(bones, 0);
    m_Layers.resize(m_Controller->Layers().size());
    for (LayerRun& run : m_Layers) {
        run.lastRot.assign(bones, Quat(1, 0, 0, 0));
        run.frozenRot.assign(bones, Quat(1, 0, 0, 0));
        run.lastPos.assign(bones, Vec3(0));
        run.frozenPos.assign(bones, Vec3(0));
        run.lastRotW.assign(bones, 0);
        run.lastPosW.assign(bones, 0);
        run.frozenRotW.assign(bones, 0);
        run.frozenPosW.assign(bones, 0);
    }
    m_Params.resize(m_Controller->Parameters().size());
    ResetToDefaults();
}

// Puts parameters, layers and look-at back to the controller's defaults, without queuing Enter or
// Exit callbacks. Needs a controller, which the callers check.
void Animator::ResetToDefaults() {
    const Asset& asset = *m_Controller;
    for (size_t p = 0; p < m_Params.size(); ++p) {
        const Asset::Parameter& def = asset.Parameters()[p];
        m_Params[p] = ParamValue{def.defaultFloat, def.defaultInt, def.defaultBool};
    }
    for (size_t l = 0; l < m_Layers.size(); ++l) {
        LayerRun& run = m_Layers[l];
        const Asset::Layer& layer = asset.Layers()[l];
        run.current = StartRun(static_cast<int>(l), layer.defaultState, 0);
        run.next = StateRun{};
        run.fading = false;
        run.sourceFrozen = false;
        run.fadeElapsed = run.fadeDuration = 0;
        run.weight = layer.defaultWeight;
        run.look = LookAt{};
        // Weight 0 marks the last pose as empty. A Freeze before the next Evaluate then yields a
        // source that adds nothing, instead of a pose from before the reset.
        std::fill(run.lastRotW.begin(), run.lastRotW.end(), 0.0f);
        std::fill(run.lastPosW.begin(), run.lastPosW.end(), 0.0f);
    }
    m_DirectLook = LookAt{};
    // When a state callback leads here, FlushCallbacks is still walking this list; it sends the
    // rest and clears the list itself.
    if (!m_FlushingCallbacks) m_Callbacks.clear();
}

void Animator::Bind() {
    if (!m_Controller) return;
    const auto& names = m_Controller->Bones();
    SceneObject& root = GetSceneObject();
    for (size_t i = 0; i < names.size(); ++i) {
        // The animator's own object is tested first, so it can be a bone as well.
        SceneObject* o = root.Name() == names[i] ? &root : root.FindDeep(names[i]);
        Transform* t = o ? &o->GetTransform() : nullptr;
        // A bone that resolves to the same transform keeps its captured rest pose. Capturing again
        // on a later Bind would take an animated pose for the rest pose.
        if (t != m_Bones[i]) {
            m_Bones[i] = t;
            m_RestTaken[i] = false;
        }
        if (t && !m_RestTaken[i]) {
            m_RestRot[i] = t->LocalRotation();
            m_RestPos[i] = t->LocalPosition();
            m_RestTaken[i] = true;
        }
        // A missing bone is no error: its entry stays null and the pose is simply not written
        // there.
        if (!t) log::Debug("Animator on \"{}\": no bone \"{}\" below it", root.Name(), names[i]);
    }
    m_Bound = true;
    // Bones are held as raw pointers, so the scene has to tell when one of their objects goes
    // away. One subscription serves every later Bind.
    if (!m_WatchedScene) {
        m_WatchedScene = &GetScene();
        m_WatchedScene->OnObjectDestroyed.Subscribe(this, [this](SceneObject& o) { OnObjectDestroyed(o); });
    }
}

void Animator::ReleaseBones() {
    for (size_t i = 0; i < m_Bones.size(); ++i) {
        Transform* t = m_Bones[i];
        if (!t || !m_RestTaken[i] || t->Object().IsDestroyed()) continue;
        t->SetLocalRotation(m_RestRot[i]);
        t->SetLocalPosition(m_RestPos[i]);
    }
}

// Puts the bones back to rest before looking them up again, so that a bone that no longer matches
// is not left in an animated pose and newly found ones are captured from an undisturbed hierarchy.
void Animator::Rebind() {
    if (!m_Controller) return;
    ReleaseBones();
    Bind();
    ResetToDefaults();
}

// Drops the rest pose together with the pointer, so a later Bind captures it afresh from whatever
// object then carries the name.
void Animator::OnObjectDestroyed(SceneObject& i_Object) {
    for (size_t i = 0; i < m_Bones.size(); ++i)
        if (m_Bones[i] && &m_Bones[i]->Object() == &i_Object) {
            m_Bones[i] = nullptr;
            m_RestTaken[i] = false;
        }
}

Transform* Animator::GetBone(std::string_view i_Name) {
    if (!m_Controller) return nullptr;
    if (!m_Bound) Bind();
    const int i = m_Controller->FindBone(i_Name);
    return i >= 0 ? m_Bones[static_cast<size_t>(i)] : nullptr;
}

// --- faults ---

bool Animator::FirstReport(int i_Key) const {
    // Each key is reported once, so a fault repeated in every frame gives one line in the log.
    if (std::find(m_Reported.begin(), m_Reported.end(), i_Key) != m_Reported.end()) return false;
    m_Reported.push_back(i_Key);
    return true;
}

void Animator::ReportUnknown(const char* i_What, int i_Hash, std::string_view i_Name) const {
    if (!FirstReport(i_Hash)) return;
    if (i_Name.empty())
        log::Warn("Animator on \"{}\": no {} with hash {}; ignored", Name(), i_What, i_Hash);
    else
        log::Warn("Animator on \"{}\": no {} \"{}\"; ignored", Name(), i_What, i_Name);
}

bool Animator::ValidLayer(int i_Layer) const {
    if (i_Layer >= 0 && i_Layer < LayerCount()) return true;
    if (FirstReport(kLayerFaultKey + i_Layer))
        log::Warn("Animator on \"{}\": no layer {}; ignored", Name(), i_Layer);
    return false;
}

// Returns the layer to use for a state, or -1 after a report. A negative i_Layer means the first
// layer that has the state; a given layer is not swapped for another one that has it.
int Animator::ResolveLayer(int i_Layer, int i_StateHash, std::string_view i_Name) const {
    if (!m_Controller) return -1;
    const auto& layers = m_Controller->Layers();
    if (i_Layer >= 0) {
        if (!ValidLayer(i_Layer)) return -1;
        if (layers[static_cast<size_t>(i_Layer)].FindState(i_StateHash) >= 0) return i_Layer;
    } else {
        for (size_t l = 0; l < layers.size(); ++l)
            if (layers[l].FindState(i_StateHash) >= 0) return static_cast<int>(l);
    }
    ReportUnknown("state", i_StateHash, i_Name);
    return -1;
}

// --- parameters ---

int Animator::ParameterFor(int i_Hash, std::string_view i_Name, AnimatorParameterType i_Type, bool i_AllowTrigger) const {
    if (!m_Controller) return -1;
    const int p = m_Controller->FindParameter(i_Hash);
    if (p < 0) {
        ReportUnknown("parameter", i_Hash, i_Name);
        return -1;
    }
    const PType actual = m_Controller->Parameters()[static_cast<size_t>(p)].type;
    // Types have to match exactly: setting an Int through SetFloat is ignored with a warning. The
    // one exception is GetBool, which may also read a trigger.
    if (actual == i_Type || (i_AllowTrigger && actual == PType::Trigger)) return p;
    if (FirstReport(i_Hash))
        log::Warn("Animator on \"{}\": parameter \"{}\" is {}, not {}; ignored", Name(),
                  m_Controller->Parameters()[static_cast<size_t>(p)].name, EnumName(actual), EnumName(i_Type));
    return -1;
}

void Animator::SetTrigger(int i_Hash, std::string_view i_Name) {
    // A trigger lives in the bool field and stays set until a transition that names it is taken,
    // ResetTrigger is called or the defaults are restored.
    if (int p = ParameterFor(i_Hash, i_Name, PType::Trigger, false); p >= 0) m_Params[static_cast<size_t>(p)].b = true;
}
void Animator::ResetTrigger(int i_Hash, std::string_view i_Name) {
    if (int p = ParameterFor(i_Hash, i_Name, PType::Trigger, false); p >= 0) m_Params[static_cast<size_t>(p)].b = false;
}
void Animator::SetInteger(int i_Hash, int i_Value, std::string_view i_Name) {
    if (int p = ParameterFor(i_Hash, i_Name, PType::Int, false); p >= 0) m_Params[static_cast<size_t>(p)].i = i_Value;
}
void Animator::SetFloat(int i_Hash, float i_Value, std::string_view i_Name) {
    if (int p = ParameterFor(i_Hash, i_Name, PType::Float, false); p >= 0) m_Params[static_cast<size_t>(p)].f = i_Value;
}
void Animator::SetBool(int i_Hash, bool i_Value, std::string_view i_Name) {
    if (int p = ParameterFor(i_Hash, i_Name, PType::Bool, false); p >= 0) m_Params[static_cast<size_t>(p)].b = i_Value;
}
int Animator::GetInteger(int i_Hash, std::string_view i_Name) const {
    const int p = ParameterFor(i_Hash, i_Name, PType::Int, false);
    return p >= 0 ? m_Params[static_cast<size_t>(p)].i : 0;
}
float Animator::GetFloat(int i_Hash, std::string_view i_Name) const {
    const int p = ParameterFor(i_Hash, i_Name, PType::Float, false);
    return p >= 0 ? m_Params[static_cast<size_t>(p)].f : 0.0f;
}
bool Animator::GetBool(int i_Hash, std::string_view i_Name) const {
    const int p = ParameterFor(i_Hash, i_Name, PType::Bool, true);
    return p >= 0 && m_Params[static_cast<size_t>(p)].b;
}
bool Animator::HasParameter(std::string_view i_Name) const {
    return m_Controller && m_Controller->FindParameter(StringToHash(i_Name)) >= 0;
}

float Animator::ParameterAsNumber(int i_Parameter) const {
    const ParamValue& v = m_Params[static_cast<size_t>(i_Parameter)];
    // Lets an Int parameter drive a blend as well as a Float one.
    return m_Controller->Parameters()[static_cast<size_t>(i_Parameter)].type == PType::Int ? static_cast<float>(v.i) : v.f;
}

// --- layers and state queries ---

int Animator::LayerCount() const { return m_Controller ? static_cast<int>(m_Controller->Layers().size()) : 0; }

int Animator::GetLayerIndex(std::string_view i_Name) const { return m_Controller ? m_Controller->FindLayer(i_Name) : -1; }

float Animator::GetLayerWeight(int i_Layer) const {
    if (!ValidLayer(i_Layer)) return 0;
    // The base layer counts in full, as it does in Evaluate, whatever its stored weight is.
    // SetLayerWeight ignores it for the same reason.
    return i_Layer == 0 ? 1.0f : m_Layers[static_cast<size_t>(i_Layer)].weight;
}

void Animator::SetLayerWeight(int i_Layer, float i_Weight) {
    if (!ValidLayer(i_Layer) || i_Layer == 0) return;
    // Clamping alone would not deal with NaN, so a value that is not finite becomes 0 and switches
    // the layer off.
    m_Layers[static_cast<size_t>(i_Layer)].weight = std::isfinite(i_Weight) ? math::Clamp01(i_Weight) : 0.0f;
}

bool Animator::HasState(int i_Layer, int i_StateHash) const {
    return i_Layer >= 0 && i_Layer < LayerCount() &&
           m_Controller->Layers()[static_cast<size_t>(i_Layer)].FindState(i_StateHash) >= 0;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int i_Layer) const {
    if (!ValidLayer(i_Layer)) return {};
    return MakeInfo(i_Layer, m_Layers[static_cast<size_t>(i_Layer)].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int i_Layer) const {
    if (!ValidLayer(i_Layer)) return {};
    const LayerRun& run = m_Layers[static_cast<size_t>(i_Layer)];
    return run.fading ? MakeInfo(i_Layer, run.next) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int i_Layer) const {
    return ValidLayer(i_Layer) && m_Layers[static_cast<size_t>(i_Layer)].fading;
}

const AnimatorControllerAsset::State& Animator::StateOf(int i_Layer, int i_State) const {
    return m_Controller->Layers()[static_cast<size_t>(i_Layer)].states[static_cast<size_t>(i_State)];
}

Animator::BlendPick Animator::PickBlend(const AnimatorControllerAsset::State& i_State, float i_Value) const {
    const auto& clips = i_State.clips;
    const int n = static_cast<int>(clips.size());
    // One clip, no blend parameter or a value at or below the first threshold all give the default
    // pick, with no second clip mixed in.
    if (n <= 1 || i_State.blendParameter < 0 || i_Value <= clips.front().threshold) return {};
    if (i_Value >= clips.back().threshold) return {n - 1, n - 1, 0};
    for (int i = 0; i + 1 < n; ++i) {
        const float lo = clips[static_cast<size_t>(i)].threshold, hi = clips[static_cast<size_t>(i + 1)].threshold;
        // With thresholds 0, 2, 6 and value 3 the second pair matches: clips 1 and 2 with wb = (3
        // - 2) / (6 - 2) = 0.25. The value is at least lo and below hi here, so the divisor is
        // above zero even where thresholds repeat.
        if (i_Value < hi) return {i, i + 1, (i_Value - lo) / (hi - lo)};
    }
    // Reached by a NaN value, which fails every comparison above.
    return {n - 1, n - 1, 0};
}

// Blends the lengths with the same weight as the clips: 1 s and 2 s at wb = 0.25 give 1.25 s. The
// state's clock so changes speed gradually as the blend value moves.
float Animator::StateLength(const AnimatorControllerAsset::State& i_State, float i_BlendValue) const {
    if (i_State.clips.empty()) return 1.0f;  // a state without motion still has a clock for exit times
    const BlendPick pick = PickBlend(i_State, i_BlendValue);
    const float a = i_State.clips[static_cast<size_t>(pick.a)].clip->Length();
    const float b = i_State.clips[static_cast<size_t>(pick.b)].clip->Length();
    return a + (b - a) * pick.wb;
}

// Copies the current parameter value into the run, so that the clock, the events and the pose of a
// step use the same number. UpdateLayer does not call it for a state that is fading out, whose
// blend then holds still.
void Animator::RefreshBlend(int i_Layer, StateRun& io_Run) const {
    if (!IsStateValid(io_Run.state)) return;
    const auto& state = StateOf(i_Layer, io_Run.state);
    if (state.blendParameter >= 0) io_Run.blendValue = ParameterAsNumber(state.blendParameter);
}

AnimatorStateInfo Animator::MakeInfo(int i_Layer, const StateRun& i_Run) const {
    if (!m_Controller || !IsStateValid(i_Run.state)) return {};
    const auto& state = StateOf(i_Layer, i_Run.state);
    AnimatorStateInfo info;
    info.nameHash = state.hash;
    info.normalizedTime = i_Run.normalizedTime;
    info.length = StateLength(state, i_Run.blendValue);
    info.speed = state.speed;
    info.loop = state.loop;
    info.valid = true;
    return info;
}

// --- playback ---

void Animator::PlayImpl(int i_Hash, std::string_view i_Name, int i_Layer, float i_NormalizedTime) {
    const int layer = ResolveLayer(i_Layer, i_Hash, i_Name);
    if (layer < 0) return;
    const int state = m_Controller->Layers()[static_cast<size_t>(layer)].FindState(i_Hash);
    const LayerRun& run = m_Layers[static_cast<size_t>(layer)];
    // Written as a negation so that NaN, like a negative time, counts as "no time given". In that
    // case a state the layer is already in or heading for plays on untouched, while an explicit 0
    // restarts it.
    if (!(i_NormalizedTime >= 0)) {
        const StateRun& heading = run.fading ? run.next : run.current;
        if (heading.state == state) return;
        i_NormalizedTime = 0;
    }
    SwitchNow(layer, state, i_NormalizedTime);
    // Called from a state callback, this returns at once, and the flush already running sends the
    // new entries.
    if (!m_InStep) FlushCallbacks();
}

void Animator::CrossFadeImpl(int i_Hash, std::string_view i_Name, float i_Seconds, int i_Layer, float i_OffsetSeconds) {
    const int layer = ResolveLayer(i_Layer, i_Hash, i_Name);
    if (layer < 0) return;
    const int state = m_Controller->Layers()[static_cast<size_t>(layer)].FindState(i_Hash);
    const LayerRun& run = m_Layers[static_cast<size_t>(layer)];
    if (run.fading && run.next.state == state) return;  // already on its way there
    // A throwaway run, needed because the state's length depends on its blend value and the offset
    // below is a share of that length.
    StateRun probe{state, 0, 0, false};
    RefreshBlend(layer, probe);
    const float length = StateLength(StateOf(layer, state), probe.blendValue);
    // Seconds become a fraction of the state: 0.5 s into a 2 s state is 0.25. Negative and
    // non-finite offsets start at the beginning.
    const float offset = std::isfinite(i_OffsetSeconds) ? std::max(0.0f, i_OffsetSeconds) / length : 0.0f;
    BeginFade(layer, state, std::isfinite(i_Seconds) ? std::max(0.0f, i_Seconds) : 0.0f, offset);
    if (!m_InStep) FlushCallbacks();
}

// Starts a run marked fresh, which lets CollectEvents fire an event that sits exactly on the start
// time.
Animator::StateRun Animator::StartRun(int i_Layer, int i_State, float i_NormalizedTime) {
    StateRun run{i_State, i_NormalizedTime, 0, true};
    RefreshBlend(i_Layer, run);
    return run;
}

// Cuts to a state without a fade. The Exit entries are queued before the runs are overwritten,
// because Queue takes its snapshot from them; during a fade both states are left.
void Animator::SwitchNow(int i_Layer, int i_State, float i_NormalizedTime) {
    LayerRun& run = m_Layers[static_cast<size_t>(i_Layer)];
    Queue(CallbackKind::Exit, i_Layer, run.current);
    if (run.fading) Queue(CallbackKind::Exit, i_Layer, run.next);
    run.fading = false;
    run.sourceFrozen = false;
    run.next = StateRun{};
    run.current = StartRun(i_Layer, i_State, i_NormalizedTime);
    Queue(CallbackKind::Enter, i_Layer, run.current);
}

// Keeps the layer's last evaluated pose as the source of a fade. The weights are copied too, so
// bones the layer did not animate do not start to count.
void Animator::Freeze(LayerRun& io_Run) {
    io_Run.frozenRot = io_Run.lastRot;
    io_Run.frozenPos = io_Run.lastPos;
    io_Run.frozenRotW = io_Run.lastRotW;
    io_Run.frozenPosW = io_Run.lastPosW;
    io_Run.sourceFrozen = true;
}

void Animator::BeginFade(int i_Layer, int i_State, float i_Duration, float i_NormalizedOffset) {
    // A fade without length is a cut, which also keeps zero out of fadeDuration.
    if (i_Duration <= 0) {
        SwitchNow(i_Layer, i_State, i_NormalizedOffset);
        return;
    }
    LayerRun& run = m_Layers[static_cast<size_t>(i_Layer)];
    if (run.fading) {
        // Interrupted: the state fading out is left, the one fading in stops where it is and the
        // layer's last pose is what the new fade starts from.
        Queue(CallbackKind::Exit, i_Layer, run.current);
        // When a fade from A to B is cut short by C, A gets its Exit now and B becomes the current
        // state. B's own Exit follows when the fade to C ends.
        run.current = run.next;
        Freeze(run);
    } else if (run.current.state == i_State) {
        Freeze(run);  // a restart blends from the pose it leaves
    } else {
        run.sourceFrozen = false;
    }
    run.next = StartRun(i_Layer, i_State, i_NormalizedOffset);
    run.fading = true;
    run.fadeElapsed = 0;
    run.fadeDuration = i_Duration;
    Queue(CallbackKind::Enter, i_Layer, run.next);
}

void Animator::Step(float i_Delta) {
    if (!m_Controller) return;
    // Callbacks may swap the controller; what this step queued must stay valid until it is sent.
    const std::shared_ptr<const AnimatorControllerAsset> keep = m_Controller;
    if (!m_Bound) Bind();
    // A negative or non-finite delta and a negative speed all count as 0, so the time handed to
    // the layers does not go backwards.
    const float delta = (std::isfinite(i_Delta) ? std::max(0.0f, i_Delta) : 0.0f) * std::max(0.0f, m_Speed);
    // While this is set, state changes just queue their callbacks. They go out together below,
    // once every layer has been updated.
    m_InStep = true;
    for (size_t l = 0; l < m_Layers.size(); ++l) UpdateLayer(static_cast<int>(l), delta);
    m_InStep = false;
    FlushCallbacks();
    // Tested again because a callback may have removed the controller. The pose is written before
    // the events go out, so event listeners see the bones where this step put them.
    if (m_Controller) Evaluate();
    FlushEvents();
}

void Animator::UpdateLayer(int i_Layer, float i_Delta) {
    LayerRun& run = m_Layers[static_cast<size_t>(i_Layer)];
    if (run.fading) {
        // The state fading out keeps moving but sends no events, so one step does not fire those
        // of both sides. A frozen source has no clock to move.
        if (!run.sourceFrozen) Advance(i_Layer, run.current, i_Delta, false);
        RefreshBlend(i_Layer, run.next);
        Advance(i_Layer, run.next, i_Delta, true);
        run.fadeElapsed += i_Delta;
        if (run.fadeElapsed >= run.fadeDuration - 1e-6f) {  // steps that add up to it end it
            Queue(CallbackKind::Exit, i_Layer, run.current);
            run.current = run.next;
            run.next = StateRun{};
            run.fading = false;
            run.sourceFrozen = false;
        }
    } else {
        RefreshBlend(i_Layer, run.current);
        Advance(i_Layer, run.current, i_Delta, true);
    }
    // Runs after a finished fade has been folded into current, so the state just reached can leave
    // again in the same step. It is called once, which limits a layer to one transition per step.
    CheckTransitions(i_Layer);
    // Queued after the transition test, so a state entered in this step gets its Enter first and
    // then an Update.
    Queue(CallbackKind::Update, i_Layer, run.current);
    if (run.fading) Queue(CallbackKind::Update, i_Layer, run.next);
}

void Animator::Advance(int i_Layer, StateRun& io_Run, float i_Delta, bool i_SendEvents) {
    if (!IsStateValid(io_Run.state)) return;
    const auto& state = StateOf(i_Layer, io_Run.state);
    const float from = io_Run.normalizedTime;
    // Time is counted in state lengths and is not wrapped: 0.5 s at speed 1 in a 2 s state adds
    // 0.25, and 2.25 is a quarter into the third loop. Exit times and the event search rely on the
    // running count.
    io_Run.normalizedTime += i_Delta * state.speed / StateLength(state, io_Run.blendValue);
    if (i_SendEvents) CollectEvents(i_Layer, io_Run, from, io_Run.normalizedTime);
    // Cleared after the events were gathered, so the start time itself counts in the first step
    // alone.
    io_Run.fresh = false;
}

void Animator::CollectEvents(int i_Layer, const StateRun& i_Run, float i_From, float i_To) {
    const auto& state = StateOf(i_Layer, i_Run.state);
    if (state.clips.empty()) return;
    const BlendPick pick = PickBlend(state, i_Run.blendValue);
    // Of a blended pair the heavier clip alone sends its events; otherwise a footstep present in
    // both would be heard twice. At exactly 0.5 it is clip b.
    const AnimationClip& clip = *state.clips[static_cast<size_t>(pick.wb < 0.5f ? pick.a : pick.b)].clip;
    const auto& events = clip.Events();
    if (events.empty()) return;
    // The step covers the times after i_From up to and including i_To. An event that falls on the
    // border of two steps fires in the first and is not repeated in the next.
    auto due = [&](float x) { return (x > i_From || (i_Run.fresh && x == i_From)) && x <= i_To; };
    if (!state.loop) {
        for (const AnimationEvent& e : events)
            if (due(e.time / clip.Length())) m_Events.push_back(PendingEvent{&e.name});
        return;
    }
    const int last = static_cast<int>(std::floor(i_To));
    // A step from 0.9 to 1.1 visits loops 0 and 1, so an event at time 0 is found at 1.0. A step
    // from 0 to 20 starts at loop 12 instead of 0, and the events of the loops before it are
    // dropped.
    const int first = std::max(static_cast<int>(std::floor(i_From)), last - kMaxEventLoopsPerStep);
    for (int k = first; k <= last; ++k)
        for (const AnimationEvent& e : events)
            if (due(static_cast<float>(k) + e.time / clip.Length())) m_Events.push_back(PendingEvent{&e.name});
}

// True when the exit time, if there is one, has been reached and every condition holds. Without
// conditions the exit time alone decides.
bool Animator::Passes(const AnimatorControllerAsset::Transition& i_Transition, const StateRun& i_Run) const {
    // Compared with the unwrapped time, so a looping state at 1.2 is already past an exit time of
    // 0.75 and does not wait for the next loop to reach it.
    if (i_Transition.HasExitTime() && i_Run.normalizedTime < i_Transition.exitTime) return false;
    for (const Asset::Condition& c : i_Transition.conditions) {
        const ParamValue& v = m_Params[static_cast<size_t>(c.parameter)];
        const PType type = m_Controller->Parameters()[static_cast<size_t>(c.parameter)].type;
        const float number = type == PType::Int ? static_cast<float>(v.i) : v.f;
        bool ok = false;
        switch (c.mode) {
            case CMode::If: ok = v.b; break;
            case CMode::IfNot: ok = !v.b; break;
            case CMode::Greater: ok = number > c.threshold; break;
            case CMode::Less: ok = number < c.threshold; break;
            // Thresholds are stored as float, so they are rounded to the nearest integer before
            // the comparison: 1.9999 counts as 2.
            case CMode::Equals: ok = v.i == static_cast<int>(std::lround(c.threshold)); break;
            case CMode::NotEqual: ok = v.i != static_cast<int>(std::lround(c.threshold)); break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::CheckTransitions(int i_Layer) {
    const Asset::Layer& layer = m_Controller->Layers()[static_cast<size_t>(i_Layer)];
    const LayerRun& run = m_Layers[static_cast<size_t>(i_Layer)];
    // During a fade the incoming state is the one judged, which is how a fade can be interrupted
    // by the next transition.
    const StateRun active = run.fading ? run.next : run.current;
    const Asset::Transition* chosen = nullptr;
    for (const Asset::Transition& t : layer.anyState) {
        // Without this, an any-state transition whose conditions stay true would restart its own
        // destination in every step.
        if (t.destination == active.state && !t.canTransitionToSelf) continue;
        if (Passes(t, active)) {
            chosen = &t;
            break;
        }
    }
    // The state's own transitions are tried after the any-state ones have all failed. In both
    // lists the first that passes wins, so their order is their priority.
    if (!chosen)
        for (const Asset::Transition& t : layer.states[static_cast<size_t>(active.state)].transitions)
            if (Passes(t, active)) {
                chosen = &t;
                break;
            }
    if (!chosen) return;
    // Uses up just the triggers named by the chosen transition; others stay set. Layers are
    // updated in order, so a trigger consumed by a lower layer is already gone for the layers
    // above it.
    for (const Asset::Condition& c : chosen->conditions)
        if (m_Controller->Parameters()[static_cast<size_t>(c.parameter)].type == PType::Trigger)
            m_Params[static_cast<size_t>(c.parameter)].b = false;
    BeginFade(i_Layer, chosen->destination, chosen->duration, chosen->offset);
}

// --- callbacks ---

void Animator::Queue(CallbackKind i_Kind, int i_Layer, const StateRun& i_Run) {
    // The state info is captured now, so a behaviour sees the time and length from the moment of
    // the change, even if the layer has moved on by the time it is called.
    if (!IsStateValid(i_Run.state) || m_Behaviours.empty()) return;
    m_Callbacks.push_back(PendingCallback{i_Kind, i_Layer, StateOf(i_Layer, i_Run.state).hash, MakeInfo(i_Layer, i_Run)});
}

void Animator::FlushCallbacks() {
    // A nested call leaves its entries to the outer loop, which keeps callbacks in the order they
    // were queued.
    if (m_FlushingCallbacks) return;
    m_FlushingCallbacks = true;
    // By index: callbacks may queue more, which run in this same pass.
    for (size_t i = 0; i < m_Callbacks.size(); ++i) {
        // A copy, because a callback that queues more may make the vector reallocate.
        const PendingCallback c = m_Callbacks[i];
        for (size_t b = 0; b < m_Behaviours.size(); ++b) {
            const BehaviourEntry& e = m_Behaviours[b];
            if (e.stateHash != c.stateHash || (e.layer >= 0 && e.layer != c.layer)) continue;
            // The plain pointer stays good if a callback adds a behaviour and m_Behaviours
            // reallocates; a reference into the vector would not.
            AnimatorStateBehaviour* behaviour = e.behaviour.get();
            switch (c.kind) {
                case CallbackKind::Enter: behaviour->OnStateEnter(*this, c.info, c.layer); break;
                case CallbackKind::Update: behaviour->OnStateUpdate(*this, c.info, c.layer); break;
                case CallbackKind::Exit: behaviour->OnStateExit(*this, c.info, c.layer); break;
            }
        }
    }
    m_Callbacks.clear();
    m_FlushingCallbacks = false;
}

AnimatorStateBehaviour* Animator::AddStateBehaviour(std::string_view i_State, std::unique_ptr<AnimatorStateBehaviour> i_Behaviour,
                                                    int i_Layer) {
    if (!i_Behaviour) return nullptr;
    const int hash = StringToHash(i_State);
    if (m_Controller) {
        bool known = false;
        for (int l = 0; l < LayerCount(); ++l)
            if ((i_Layer < 0 || i_Layer == l) && HasState(l, hash)) known = true;
        // An unknown state is just reported. The behaviour is kept all the same and takes effect
        // if a controller set later has that state.
        if (!known) ReportUnknown("state", hash, i_State);
    }
    AnimatorStateBehaviour* raw = i_Behaviour.get();
    m_Behaviours.push_back(BehaviourEntry{hash, i_Layer, std::move(i_Behaviour)});
    return raw;
}

int Animator::AddEventListener(std::string_view i_Event, std::function<void()> i_Callback) {
    // Id 0 marks a removed listener. Such entries are erased when no send is running, because
    // FlushEvents walks the list by index and erasing would shift the listeners behind them.
    if (!m_FlushingEvents) std::erase_if(m_Listeners, [](const EventListener& l) { return l.id == 0; });
    const int id = m_NextListenerId++;
    m_Listeners.push_back(EventListener{id, StringToHash(i_Event), std::move(i_Callback)});
    return id;
}

void Animator::RemoveEventListener(int i_Id) {
    if (i_Id == 0) return;
    for (EventListener& l : m_Listeners)
        if (l.id == i_Id) l.id = 0;  // dropped after the current send, if one is running
    if (!m_FlushingEvents) std::erase_if(m_Listeners, [](const EventListener& l) { return l.id == 0; });
}

void Animator::FlushEvents() {
    // If a listener steps the animator again, the inner call returns here and the outer loop goes
    // on to send the events it added.
    if (m_FlushingEvents || m_Events.empty()) {
        if (!m_FlushingEvents) m_Events.clear();
        return;
    }
    m_FlushingEvents = true;
    for (size_t i = 0; i < m_Events.size(); ++i) {
        const int hash = StringToHash(*m_Events[i].name);
        const size_t listeners = m_Listeners.size();  // one added by a listener hears the next event
        for (size_t j = 0; j < listeners; ++j) {
            if (m_Listeners[j].id == 0 || m_Listeners[j].nameHash != hash || !m_Listeners[j].callback) continue;
            // A copy: the listener may remove itself or add others while it runs.
            std::function<void()> call = m_Listeners[j].callback;
            call();
        }
    }
    m_Events.clear();
    m_FlushingEvents = false;
    std::erase_if(m_Listeners, [](const EventListener& l) { return l.id == 0; });
}

// --- pose ---

void Animator::AddRotation(int i_Bone, const Quat& i_Rotation, float i_Weight) {
    // A running spherical blend: exact for two sources (the usual cross-fade or blend pair), and
    // true to the arc for the wide swings of limbs where a normalized sum would cut corners.
    const size_t b = static_cast<size_t>(i_Bone);
    if (i_Weight <= 0) return;
    // Each new rotation takes its share of the weight so far. Weights 0.5, 0.25 and 0.25 take the
    // first as it is, then turn 0.25 / 0.75 = 1/3 towards the second and 0.25 / 1 towards the
    // third.
    const float total = m_AccRotW[b] + i_Weight;
    m_AccRot[b] = m_AccRotW[b] > 0 ? glm::slerp(m_AccRot[b], i_Rotation, i_Weight / total) : i_Rotation;
    m_AccRotW[b] = total;
}

// Adds up a plain weighted sum; Evaluate fills or divides it according to the total weight.
void Animator::AddPosition(int i_Bone, const Vec3& i_Position, float i_Weight) {
    const size_t b = static_cast<size_t>(i_Bone);
    m_AccPos[b] += i_Position * i_Weight;
    m_AccPosW[b] += i_Weight;
}

// Adds the pose of one state to the layer's accumulators with the given weight. A state without
// clips adds nothing, so the layers below show through.
void Animator::AddRun(int i_Layer, const StateRun& i_Run, float i_Weight) {
    if (i_Weight <= 0 || !IsStateValid(i_Run.state)) return;
    const auto& state = StateOf(i_Layer, i_Run.state);
    if (state.clips.empty()) return;
    const BlendPick pick = PickBlend(state, i_Run.blendValue);
    // A looping state keeps the fraction of its clock, so 2.25 gives 0.25. Any other holds its
    // last pose once the clock has passed 1.
    const float phase = state.loop ? i_Run.normalizedTime - std::floor(i_Run.normalizedTime) : math::Clamp01(i_Run.normalizedTime);
    auto addClip = [&](const Asset::MotionClip& i_Motion, float i_ClipWeight) {
        const float w = i_Weight * i_ClipWeight;
        if (w <= 0) return;
        const AnimationClip& clip = *i_Motion.clip;
        // Both clips of a blend share the phase and not the seconds: at 0.5 a 1 s clip is read at
        // 0.5 s and a 2 s clip at 1 s, so their strides stay matched.
        const float t = phase * clip.Length();
        for (size_t k = 0; k < clip.TrackCount(); ++k) {
            // Maps the clip's track index to the controller's bone index, which is what the
            // accumulators are indexed by.
            const int bone = i_Motion.trackBones[k];
            Quat rotation;
            Vec3 offset;
            const AnimationClip::Sample s = clip.SampleTrack(k, t, rotation, offset);
            if (s.hasRotation) AddRotation(bone, rotation, w);
            // Position keys are offsets, so the rest position is added here, before blending with
            // other clips and layers.
            if (s.hasPosition) AddPosition(bone, m_RestPos[static_cast<size_t>(bone)] + offset, w);
        }
    };
    addClip(state.clips[static_cast<size_t>(pick.a)], 1.0f - pick.wb);
    if (pick.b != pick.a) addClip(state.clips[static_cast<size_t>(pick.b)], pick.wb);
}

// Builds the pose from rest upwards, layer by layer, writes it to the transforms and then turns
// bones for the look-at. The reference to the asset stays valid if a handler swaps the controller,
// because Step holds its own pointer to it.
void Animator::Evaluate() {
    const Asset& asset = *m_Controller;
    const size_t bones = m_Bones.size();
    // Starting from rest in each step drops what the last step and its look-at left on the bones,
    // so nothing piles up from frame to frame.
    m_PoseRot = m_RestRot;
    m_PosePos = m_RestPos;
    for (size_t l = 0; l < m_Layers.size(); ++l) {
        LayerRun& run = m_Layers[l];
        const int layer = static_cast<int>(l);
        std::fill(m_AccRot.begin(), m_AccRot.end(), Quat(1, 0, 0, 0));
        std::fill(m_AccPos.begin(), m_AccPos.end(), Vec3(0));
        std::fill(m_AccRotW.begin(), m_AccRotW.end(), 0.0f);
        std::fill(m_AccPosW.begin(), m_AccPosW.end(), 0.0f);
        if (run.fading) {
            const float f = run.fadeDuration > 0 ? math::Clamp01(run.fadeElapsed / run.fadeDuration) : 1.0f;
            if (run.sourceFrozen) {
                for (size_t b = 0; b < bones; ++b) {
                    // The source counts as much as it did when it was frozen: a bone covered by
                    // 0.5 then weighs 0.5 * 0.75 = 0.375 at a quarter of the new fade.
                    if (run.frozenRotW[b] > 0) AddRotation(static_cast<int>(b), run.frozenRot[b], (1 - f) * run.frozenRotW[b]);
                    if (run.frozenPosW[b] > 0) AddPosition(static_cast<int>(b), run.frozenPos[b], (1 - f) * run.frozenPosW[b]);
                }
            } else {
                AddRun(layer, run.current, 1 - f);
            }
            AddRun(layer, run.next, f);
        } else {
            AddRun(layer, run.current, 1);
        }
        const float layerWeight = l == 0 ? 1.0f : run.weight;
        const std::vector<float>& mask = asset.Layers()[l].mask;
        for (size_t b = 0; b < bones; ++b) {
            // What the layer shows, over what the layers below made where it covers less than all.
            const Quat below = m_PoseRot[b];
            Quat rot = below;
            const float rw = m_AccRotW[b];
            // The weight falls below 1 when one side of a fade does not animate the bone. A
            // quarter into such a clip rw is 0.25, and the bone shows a quarter of the way from
            // the pose below to the clip.
            if (rw > 0) rot = rw < 1 ? glm::normalize(glm::slerp(below, m_AccRot[b], rw)) : m_AccRot[b];
            const Vec3 belowPos = m_PosePos[b];
            Vec3 pos = belowPos;
            const float pw = m_AccPosW[b];
            // A sum below full weight is topped up with the position below: 0.25 of the clip plus
            // 0.75 of belowPos. From 1 upwards the division takes out what rounding added to the
            // total.
            if (pw > 0) pos = pw < 1 ? m_AccPos[b] + belowPos * (1 - pw) : m_AccPos[b] / pw;
            // Stored before layer weight and mask are applied. Freeze feeds this pose into a later
            // Evaluate, which applies both again, so storing the masked result would count them
            // twice.
            run.lastRot[b] = rot;
            run.lastPos[b] = pos;
            run.lastRotW[b] = std::min(rw, 1.0f);
            run.lastPosW[b] = std::min(pw, 1.0f);
            // Layer weight and mask multiply: a layer at 0.5 with a mask of 0.5 moves this bone a
            // quarter of the way.
            const float m = layerWeight * mask[b];
            if (m <= 0) continue;
            if (rw > 0) m_PoseRot[b] = m >= 1 ? rot : glm::normalize(glm::slerp(below, rot, m));
            if (pw > 0) m_PosePos[b] = belowPos + (pos - belowPos) * m;
        }
    }
    for (size_t b = 0; b < bones; ++b) {
        Transform* t = m_Bones[b];
        if (!t || t->Object().IsDestroyed()) continue;
        t->SetLocalRotation(m_PoseRot[b]);
        // Positions are written just for bones the controller lists as having them, so other code
        // can move the remaining ones.
        if (asset.BoneHasPosition(static_cast<int>(b))) t->SetLocalPosition(m_PosePos[b]);
    }
    // Runs after the whole pose is on the transforms, so a handler that reads bone positions gets
    // those of this step.
    for (size_t l = 0; l < m_Layers.size(); ++l) {
        if (!asset.Layers()[l].ikPass) continue;
        LayerRun& run = m_Layers[l];
        // Cleared before every call, so the handler has to set its look-at again in each step; a
        // layer whose handler sets none does not turn.
        run.look = LookAt{};
        if (m_IKHandler) {
            // While this is set, the SetLookAt calls go to this layer. Outside a handler it is -1
            // and they go to m_DirectLook, which lasts until it is changed or reset.
            m_IKLayer = static_cast<int>(l);
            m_IKHandler(static_cast<int>(l));
            m_IKLayer = -1;
        }
        if (!m_Controller || m_Controller.get() != &asset) return;  // the handler swapped the controller
        // Looked up again instead of through run, since the handler may have touched the layers.
        ApplyLookAt(m_Layers[l].look, l == 0 ? 1.0f : m_Layers[l].weight);
    }
    ApplyLookAt(m_DirectLook, 1.0f);
}

// --- look-at ---

void Animator::SetLookAtPosition(const Vec3& i_Position) {
    LookAt& look = m_IKLayer >= 0 ? m_Layers[static_cast<size_t>(m_IKLayer)].look : m_DirectLook;
    look.position = i_Position;
}

void Animator::SetLookAtWeight(float i_Weight, float i_BodyWeight, float i_HeadWeight, float /*i_EyesWeight*/,
                               float i_ClampWeight) {
    LookAt& look = m_IKLayer >= 0 ? m_Layers[static_cast<size_t>(m_IKLayer)].look : m_DirectLook;
    look.weight = math::Clamp01(i_Weight);
    look.body = math::Clamp01(i_BodyWeight);
    look.head = math::Clamp01(i_HeadWeight);
    look.clamp = math::Clamp01(i_ClampWeight);
}

void Animator::ApplyLookAt(const LookAt& i_Look, float i_Scale) {
    const float weight = i_Look.weight * i_Scale;
    // Negated so that a NaN weight is turned away as well.
    if (!(weight > 0) || !m_Controller) return;
    auto boneAt = [&](int i_Index) -> Transform* {
        if (i_Index < 0) return nullptr;
        Transform* t = m_Bones[static_cast<size_t>(i_Index)];
        return t && !t->Object().IsDestroyed() ? t : nullptr;
    };
    Transform* body = boneAt(m_Controller->LookAtBodyBone());
    Transform* head = boneAt(m_Controller->LookAtHeadBone());
    // The largest turn allowed: clamp 0 gives 180 degrees, which is no limit, 0.5 gives 135 and 1
    // gives 90.
    const float maxAngle = 180.0f * (1.0f - 0.5f * i_Look.clamp);
    auto turn = [&](Transform* i_Bone, float i_Share) {
        if (!i_Bone || i_Share <= 0) return;
        // The head's facing is what should end up on the target; the body helps it get there.
        const Transform& facing = head ? *head : *i_Bone;
        const Vec3 toTarget = i_Look.position - facing.Position();
        // With the target on the bone itself there is no direction to turn to, and normalizing
        // would divide by zero.
        if (glm::dot(toTarget, toTarget) < 1e-12f) return;
        const Vec3 dir = glm::normalize(toTarget);
        const Vec3 forward = facing.Rotation() * math::kForward;
        const float angle = math::Angle(forward, dir);
        const Vec3 axis = glm::cross(forward, dir);
        // The cross product vanishes when the bone faces the target already or points exactly away
        // from it. Neither case gives an axis to turn about.
        if (angle < 1e-3f || glm::dot(axis, axis) < 1e-12f) return;
        float fade = 1;
        // Beyond the limit the turn eases off and reaches 0 straight behind, so the head does not
        // snap from one side to the other as a target passes there. With a limit of 90 and an
        // angle of 135 the fade is 45 / 90 = 0.5, which leaves 45 degrees.
        if (angle > maxAngle && maxAngle < 180.0f) fade = math::Clamp01((180.0f - angle) / (180.0f - maxAngle));
        const float amount = std::min(angle, maxAngle) * i_Share * fade;
        // Multiplied from the left because the axis is in world space, like the two directions it
        // was built from.
        i_Bone->SetRotation(math::AngleAxis(amount, axis) * i_Bone->Rotation());
    };
    // The body goes first, because turn measures the head's facing anew and the head then covers
    // what is left. At full weights and a 60 degree angle the body turns by 30.
    turn(body, weight * i_Look.body * kBodyShare);
    turn(head, weight * i_Look.head);
}

}  // namespace engine
