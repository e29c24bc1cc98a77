#pragma once
// The fighter the person controls: slingshot aiming by dragging on the screen during its turn.
#include "combat/Character.h"
#include "engine/core/Event.h"

class Player : public Character {
    ENGINE_COMPONENT(Player)
public:
    static inline engine::Event<> OnPlayerThrown;

    bool IsAiming() const { return m_IsMouseDown; }
    float DragDistance() const { return m_Distance; }

    void OnEnable() override;
    void OnDisable() override;
    void onLevelCompleted() override;
    void Update() override;
    void KillCharacter() override;
    void ChangeColor(const engine::Color& i_Color) override;
    void SpawnThrowable(ePoolType i_Type) override;
    void Throw() override;

    void Reflect(engine::Reflector& r) override;

    // Launch velocity of a drag (screen pixels, initial minus current) for a weapon whose
    // trajectory force is i_TrajectoryForce, with the drag thresholds i_Thresholds (pixels).
    static engine::Vec3 LaunchVelocity(const engine::Vec2& i_DragDirection, float i_TrajectoryForce,
                                       const engine::Vec2& i_Thresholds);

private:
    void OnInputDown(engine::Vec2 i_Position);
    void OnInputUp();
    void Aim();

    bool m_IsMouseDown = false;
    engine::Vec2 m_InitialMousePos{0};
    engine::Vec2 m_CurrentMousePos{0};
    engine::Vec2 m_DragDireciton{0};
    float m_Distance = 0;
};
