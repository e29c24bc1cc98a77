#pragma once
// The skunk: flies nose first, starts trailing a gas cloud 0.7 s after the throw, lands, walks
// along the ground (turning away from walls it faces) and blows up when its fuse runs out,
// leaving the cloud where it blew up.
#include <array>
#include <string>

#include "engine/physics/RaycastHit.h"
#include "weapons/ExplosiveDurationThrowable.h"

namespace engine {
class Animator;
}

class SkunkThrowable : public ExplosiveDurationThrowable {
    ENGINE_COMPONENT(SkunkThrowable)
public:
    static constexpr float kPoisonDelay = 0.7f;
    static constexpr const char* kStartPoisonCall = "StartPoison";

    void Reset(Character* i_Thrower) override;
    void Throw() override;
    void AddTorque(const engine::Vec3& i_Direction) override;
    void ReleaseParent() override;
    void ResetX() override;
    void returnToQueue() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& i_Collision) override;
    float FuseDuration() const override;

    bool GroundCheck();
    bool CheckForward();
    void SetWalkTrigger();
    void ChangeDirection();
    void StartPoison();

    bool FirstHit() const { return m_FirstHit; }
    engine::Transform* Gas() const { return m_Gas; }
    float SkunkSpeed() const { return m_SkunkSpeed; }
    void SetRefs() override;
    void Reflect(engine::Reflector& r) override;

protected:
    engine::Transform* m_Gas = nullptr;
    engine::Animator* m_SkunkAnimator = nullptr;
    float m_SkunkSpeed = 80;
    int m_Mask = 1 | 64;
    int m_RotateMask = 1 | 64;
    float m_RayLength = 0.4f;
    float m_ForwardRayLength = 0.6f;
    bool m_FirstHit = false;
    std::array<engine::RaycastHit, 1> m_Rayhit{};
    std::array<engine::RaycastHit, 1> m_ForwardRay{};
    std::string m_GasName = "Gas";
};
