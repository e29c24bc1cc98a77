/*
 * Keeps one list of enabled virtual cameras across scenes, picks the one that should drive a given
 * scene, and computes its damped position and rotation. OnEnable adds a camera to the list;
 * OnDisable, OnDestroy and the destructor take it out. UpdateState resolves the target names,
 * moves the stored state towards its goals and writes the result back to the object where a target
 * is set.
 */
#include "engine/render/VirtualCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Reflector.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(VirtualCamera)

namespace {
std::vector<VirtualCamera*>& Live() {
    static std::vector<VirtualCamera*> cameras;
    return cameras;
}
uint64_t g_NextSequence = 1;

// Fraction of the remaining gap to close in dt. With damping 0.3 and dt 0.3 it is 1 - e^-1, about
// 0.63; two half steps towards a still goal close as much as one whole step, so the motion does
// not depend on the frame rate.
float Follow01(float dt, float damping) { return damping > 0 ? 1.0f - std::exp(-dt / damping) : 1.0f; }
}  // namespace

VirtualCamera::~VirtualCamera() { std::erase(Live(), this); }

void VirtualCamera::Reflect(Reflector& r) {
    r("priority", m_Priority)("follow", m_FollowName)("lookAt", m_LookAtName)("followOffset", m_FollowOffset);
    r("damping", m_Damping)("lookAtDamping", m_LookAtDamping)("fieldOfView", m_FieldOfView);
    r("orthographicSize", m_OrthographicSize);
    if (r.IsReading()) m_NamesResolved = false;
}

void VirtualCamera::Awake() {
    // Targets can be destroyed while this camera keeps pointing at them.
    GetScene().OnObjectDestroyed.Subscribe(this, [this](SceneObject& o) { OnObjectDestroyed(o); });
    m_Subscribed = true;
}

void VirtualCamera::OnEnable() {
    // A later enable gets a larger number, which is how Highest breaks priority ties.
    m_EnabledSequence = g_NextSequence++;
    m_StateValid = false;
    if (std::find(Live().begin(), Live().end(), this) == Live().end()) Live().push_back(this);
}

void VirtualCamera::OnDisable() { std::erase(Live(), this); }

void VirtualCamera::OnDestroy() {
    std::erase(Live(), this);
    if (m_Subscribed) GetScene().OnObjectDestroyed.Unsubscribe(this);
    m_Subscribed = false;
}

void VirtualCamera::OnObjectDestroyed(SceneObject& i_Object) {
    // Only the pointer is cleared: m_NamesResolved stays true, so a new object of the same name is
    // not picked up by itself.
    if (m_Follow && &m_Follow->Object() == &i_Object) m_Follow = nullptr;
    if (m_LookAt && &m_LookAt->Object() == &i_Object) m_LookAt = nullptr;
}

VirtualCamera* VirtualCamera::Highest(const Scene& i_Scene) {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* v : Live()) {
        if (&v->GetScene() != &i_Scene || !v->IsActiveAndEnabled()) continue;
        if (!best || v->m_Priority > best->m_Priority ||
            (v->m_Priority == best->m_Priority && v->m_EnabledSequence > best->m_EnabledSequence))
            best = v;
    }
    return best;
}

bool VirtualCamera::IsLive(const VirtualCamera* i_Camera) {
    return i_Camera && std::find(Live().begin(), Live().end(), i_Camera) != Live().end() && i_Camera->IsActiveAndEnabled();
}

void VirtualCamera::ResolveNames() const {
    if (m_NamesResolved) return;
    // Set before the lookups, so a name that finds nothing is not searched for again until data is
    // read anew.
    m_NamesResolved = true;
    const Scene& scene = GetScene();
    if (!m_Follow && !m_FollowName.empty())
        if (SceneObject* o = scene.Find(m_FollowName)) m_Follow = &o->GetTransform();
    if (!m_LookAt && !m_LookAtName.empty())
        if (SceneObject* o = scene.Find(m_LookAtName)) m_LookAt = &o->GetTransform();
}

Transform* VirtualCamera::Follow() const {
    ResolveNames();
    return m_Follow;
}

Transform* VirtualCamera::LookAt() const {
    ResolveNames();
    return m_LookAt;
}

void VirtualCamera::SetFollow(Transform* i_Target) {
    // Resolving first keeps a later lookup from undoing this call: after a null target, the name
    // would otherwise be found again on the next use.
    ResolveNames();
    m_Follow = i_Target;
}

void VirtualCamera::SetLookAt(Transform* i_Target) {
    ResolveNames();
    m_LookAt = i_Target;
}

const VirtualCamera::State& VirtualCamera::UpdateState(float i_Delta) {
    ResolveNames();
    Transform& self = GetTransform();
    const Vec3 goal = m_Follow ? m_Follow->Position() + m_FollowOffset : self.Position();
    if (!m_StateValid) m_State.position = goal;
    else m_State.position += (goal - m_State.position) * Follow01(i_Delta, m_Damping);

    Quat goalRotation = self.Rotation();
    if (m_LookAt) {
        // Aims from the damped position, so the position has to be updated before the rotation.
        const Vec3 toTarget = m_LookAt->Position() - m_State.position;
        // Within 1e-5 units of the target there is no usable direction, so the last rotation is
        // held.
        if (glm::dot(toTarget, toTarget) > 1e-10f) goalRotation = math::LookRotation(toTarget, math::kUp);
        else goalRotation = m_StateValid ? m_State.rotation : self.Rotation();
    }
    if (!m_StateValid) m_State.rotation = goalRotation;
    else m_State.rotation = math::Slerp(m_State.rotation, goalRotation, Follow01(i_Delta, m_LookAtDamping));

    m_State.fieldOfView = m_FieldOfView;
    m_State.orthographicSize = m_OrthographicSize;
    m_StateValid = true;
    // The object shows where the view is, so a follow camera can be inspected like any other.
    if (m_Follow) self.SetPosition(m_State.position);
    // Without a target the object's own transform is the goal and is left alone: writing the
    // damped value back would replace the goal with a half-way pose.
    if (m_LookAt) self.SetRotation(m_State.rotation);
    return m_State;
}

}  // namespace engine
