#pragma once
// What the fire patches and gas clouds share: a trigger volume that keeps the fighters inside it
// and, on one timer for the whole area, takes a weapon's Damage from a fighter every m_HitTime
// of physics steps. Only the fighters' own "Player" colliders count; the area goes back to its
// pool when its lifetime is over.
#include <vector>

#include "engine/scene/ComponentRegistry.h"
#include "weapons/eWeaponType.h"

class AnimatorController;

class DamageArea : public engine::Component {
public:
    static constexpr const char* kReturnCall = "returnToQueue";

    void OnTriggerEnter(engine::Collider& i_Other) override;
    void OnTriggerExit(engine::Collider& i_Other) override;
    void OnTriggerStay(engine::Collider& i_Other) override;
    void OnDisable() override;
    virtual void returnToQueue() = 0;

    const std::vector<AnimatorController*>& Controllers() const { return m_Controllers; }
    float HitTimer() const { return m_HitTimer; }
    void Reflect(engine::Reflector& r) override;

protected:
    // Empties the list, sets the tick timer and schedules the return after i_Lifetime (game time).
    void Begin(float i_FirstTimer, float i_Lifetime);
    // The weapon whose Damage one tick takes.
    virtual eWeaponType TickWeapon() const = 0;
    // Whether the area ticks yet.
    virtual bool IsTicking() const { return true; }
    // One tick into a fighter whose collider stays inside.
    virtual void Tick(AnimatorController* i_Fighter);
    bool IsListed(const AnimatorController* i_Fighter) const;
    static AnimatorController* FighterOf(engine::Collider& i_Other);

    float m_HitTime = 2;
    std::vector<AnimatorController*> m_Controllers;
    float m_HitTimer = 0;
};
