/*
 * Moves a camera each late update towards the live virtual camera of highest priority. Step takes
 * out last step's shake, picks the virtual camera, starts a blend if the choice changed, then
 * writes the pose and lens values back with fresh shake on top. The pose left on the transform is
 * the starting point of the next step, so m_LastShake must match what was added.
 */
#include "engine/render/CameraBrain.h"

#include "engine/assets/Reflector.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraImpulses.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(CameraBrain)

void CameraBrain::Reflect(Reflector& r) {
    r("blendTime", m_BlendTime)("blendStyle", m_BlendStyle)("ignoreTimeScale", m_IgnoreTimeScale);
    r("applyImpulses", m_ApplyImpulses);
}

void CameraBrain::LateUpdate() { Step(m_IgnoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime()); }

// The brain does not own the virtual camera, so the stored pointer is checked for liveness before
// it is handed out.
VirtualCamera* CameraBrain::ActiveVirtualCamera() const { return VirtualCamera::IsLive(m_Active) ? m_Active : nullptr; }

float CameraBrain::BlendWeight(float u) const {
    u = math::Clamp01(u);
    // Eases both ends: u = 0.25 gives 0.0625 * 2.5 = 0.156, and 0.5 stays 0.5.
    return m_BlendStyle == BlendStyle::EaseInOut ? u * u * (3 - 2 * u) : u;
}

void CameraBrain::Step(float i_Delta) {
    Camera* camera = GetComponent<Camera>();
    Transform& t = GetTransform();
    // Work from the pose without last step's shake, so shakes never accumulate.
    VirtualCamera::State current{t.Position() - m_LastShake, t.Rotation(), camera ? camera->FieldOfView() : 60.0f,
                                 camera ? camera->OrthographicSize() : 5.0f};

    VirtualCamera* best = VirtualCamera::Highest(GetScene());
    if (best != m_Active) {
        // Starting from the present pose, even halfway through another blend, avoids a jump.
        m_From = current;
        m_BlendElapsed = 0;
        m_Blending = best && m_BlendStyle != BlendStyle::Cut && m_BlendTime > 0;
        if (best) best->InvalidateState();
        m_Active = best;
    }

    VirtualCamera::State out = current;
    if (best) {
        const VirtualCamera::State& goal = best->UpdateState(i_Delta);
        out = goal;
        if (m_Blending) {
            m_BlendElapsed += i_Delta;
            const float progress = m_BlendElapsed / m_BlendTime;
            const float w = BlendWeight(progress);
            out.position = glm::mix(m_From.position, goal.position, w);
            out.rotation = math::Slerp(m_From.rotation, goal.rotation, w);
            out.fieldOfView = math::LerpUnclamped(m_From.fieldOfView, goal.fieldOfView, w);
            out.orthographicSize = math::LerpUnclamped(m_From.orthographicSize, goal.orthographicSize, w);
            // The weight is clamped to 1, so an overshooting last step still lands exactly on the
            // goal.
            if (progress >= 1) m_Blending = false;
        }
        if (camera) {
            camera->SetFieldOfView(out.fieldOfView);
            camera->SetOrthographicSize(out.orthographicSize);
        }
    }

    const Vec3 shake = m_ApplyImpulses ? CameraImpulses::Sum(out.position) : Vec3(0);
    t.SetPositionAndRotation(out.position + shake, out.rotation);
    m_LastShake = shake;
}

}  // namespace engine
