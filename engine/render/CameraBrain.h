#pragma once
// Sits beside a Camera and drives it from the live virtual camera of highest priority. When that
// changes, the view blends from where the camera is to the new virtual camera over blendTime;
// with none live the camera stays where it was. Live camera impulses are added on top as shake.
// Template form: { "type": "CameraBrain", "blendTime": 0.8, "blendStyle": "EaseInOut" }
#include "engine/assets/EnumNames.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;

class CameraBrain : public Component {
    ENGINE_COMPONENT(CameraBrain)
public:
    enum class BlendStyle { Cut, Linear, EaseInOut };

    // After the game's own late updates, so followed targets have moved for this frame.
    int ExecutionOrder() const override { return 10000; }
    void Reflect(Reflector& r) override;
    void LateUpdate() override;

    // Runs the brain for i_Delta seconds (LateUpdate calls this with its clock's delta).
    void Step(float i_Delta);

    VirtualCamera* ActiveVirtualCamera() const;
    bool IsBlending() const { return m_Blending; }
    float BlendTime() const { return m_BlendTime; }
    void SetBlendTime(float i_Seconds) { m_BlendTime = i_Seconds; }
    BlendStyle GetBlendStyle() const { return m_BlendStyle; }
    void SetBlendStyle(BlendStyle i_Style) { m_BlendStyle = i_Style; }
    // The shake added in the last step.
    const Vec3& ShakeOffset() const { return m_LastShake; }

private:
    float BlendWeight(float i_Progress) const;

    float m_BlendTime = 0.8f;
    BlendStyle m_BlendStyle = BlendStyle::EaseInOut;
    bool m_IgnoreTimeScale = false;
    bool m_ApplyImpulses = true;

    VirtualCamera* m_Active = nullptr;
    VirtualCamera::State m_From;
    float m_BlendElapsed = 0;
    bool m_Blending = false;
    Vec3 m_LastShake{0};
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::CameraBrain::BlendStyle, Cut, Linear, EaseInOut)
