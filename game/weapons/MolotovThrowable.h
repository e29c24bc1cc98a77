#pragma once
// The molotov: bursts at its first accepted contact into burning patches, some dropped around
// the burst and the rest thrown out like fragments; a body struck directly takes the full push
// and damage, a splash on the arena next to a fighter half the damage.
#include <array>
#include <vector>

#include "weapons/ExplosiveThrowable.h"

class MolotovThrowable : public ExplosiveThrowable {
    ENGINE_COMPONENT(MolotovThrowable)
public:
    void Explode(const engine::Collision& i_Collision) override;

    void placeFireVFX(const engine::Collision& i_Collision);
    // The first unshielded fighter within the blast radius takes a push and half the damage.
    void explodeFindPlayer();

    int FireCount() const { return m_FireCount; }
    const std::vector<float>& SpreadValues() const { return m_SpreadValues; }
    void Reflect(engine::Reflector& r) override;

protected:
    // Given up in the air: it bursts where it is, with nothing to set alight.
    void OnFlightBound() override;
    engine::SceneObject* TakeFire(const engine::Vec3& i_Position);

    int m_FireCount = 5;
    ePoolType m_FireVfx = ePoolType::MolotovFire;
    std::vector<float> m_SpreadValues;
    std::array<engine::Collider*, 32> m_SplashColliders{};
};
