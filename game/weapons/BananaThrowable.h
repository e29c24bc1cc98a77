#pragma once
// Bursts at its first contact into fragments that fly apart and hurt whoever they touch.
#include <vector>

#include "weapons/HitterThrowable.h"

class BananaThrowable : public HitterThrowable {
    ENGINE_COMPONENT(BananaThrowable)
public:
    void OnCollisionEnter(const engine::Collision& i_Collision) override;
    // No bounce timer: only the never-touching bound runs.
    void Update() override;
    void Action(const engine::Collision& i_Collision) override;

    void scatter(const engine::Collision& i_Collision);
    void CauseDirectDamage(const engine::Collision& i_Collision);
    const std::vector<TinyGrenade*>& Grenades() const { return m_Grenades; }
    int FragmentCount() const { return m_FragmentCount; }
    const std::vector<float>& SpreadValues() const { return m_SpreadValues; }
    void Reflect(engine::Reflector& r) override;
    using HitterThrowable::Reflect;

protected:
    int m_FragmentCount = 5;
    std::vector<float> m_SpreadValues;
    ePoolType m_ExplosionVfx = ePoolType::Explosions;
    std::vector<TinyGrenade*> m_Grenades;
};
