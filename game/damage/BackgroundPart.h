#pragma once
// One depth layer of a background. When the level places the player it records where the player
// stands and follows the player's centre from then on; the background manager drifts the layer
// along Z against the player's movement at the layer's own rate.
#include "damage/eBGPart.h"
#include "engine/core/Math.h"
#include "engine/scene/ComponentRegistry.h"

class Player;

class BackgroundPart : public engine::Component {
    ENGINE_COMPONENT(BackgroundPart)
public:
    eBGPart m_BGPart = eBGPart::Front;

    // Where the layer heads this frame: (0, 0, rate × (start z − player centre z)).
    engine::Vec3 TargetPosition() const;
    float CurrentSpeed() const { return m_CurrentSpeed; }
    const engine::Vec3& LastPosition() const { return m_LastPosition; }
    bool IsFollowing() const { return m_PlayerPos != nullptr; }

    // The level placed the player.
    void OnPlayerSpawned(Player* i_Player);
    // Records a start position and the transform to follow (the spawn event calls this).
    void Track(engine::Transform* i_PlayerCenter, const engine::Vec3& i_StartPosition);

    void Reflect(engine::Reflector& r) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Vec3 m_LastPosition{0};
    float m_CurrentSpeed = 0;
    engine::Transform* m_PlayerPos = nullptr;
    float m_LastZ = 0;
};
