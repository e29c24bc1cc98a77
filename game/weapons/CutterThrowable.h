#pragma once
// Blades: cut into the first body part they touch (either fighter once the grace time is over),
// may stay stuck in it, and give up on the fifth touch of the arena or 3 s after the throw.
#include "weapons/Throwables.h"

class CutterThrowable : public Throwables {
    ENGINE_COMPONENT(CutterThrowable)
public:
    static constexpr int kMaxTouches = 4;
    static constexpr float kFallbackTime = 3.0f;
    static constexpr float kUnpin = 5;
    // Below this dot of (hit point - weapon) with forward the blade hits flat and does not stick.
    static constexpr float kFacingDot = -0.31f;

    void Reset(Character* i_Thrower) override;
    void AddTorque(const engine::Vec3& i_Direction) override;

    virtual void OnCollisionEnter(const engine::Collision& i_Collision) override;
    virtual void HitVFX(const engine::Vec3& i_Point);
    virtual bool IsObjectFacingForward(const engine::Vec3& i_Direction) const;

    void StickObject(const engine::Vec3& i_Point, const engine::Vec3& i_Direction, engine::SceneObject* i_Parent);
    void BloodSpill(const engine::Vec3& i_Point, const engine::Vec3& i_Normal, engine::SceneObject* i_Parent);

    int Touches() const { return m_Touches; }
    bool CanStick() const { return m_CanStick; }
    void Reflect(engine::Reflector& r) override;
    void Update() override;

protected:
    bool m_CanStick = false;
    int m_Touches = 0;
    float m_Timer = 0;
};
