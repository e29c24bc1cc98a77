#pragma once
// Thor's hammer: spins like a thrown blade, homes on the opponent at full speed at once whenever
// a body is in sight, strikes whichever fighter it meets and stays lying where it ends.
#include "weapons/HomingMissile.h"

class ThorHammerHoming : public HomingMissile {
    ENGINE_COMPONENT(ThorHammerHoming)
public:
    void AddTorque(const engine::Vec3& i_Direction) override;
    void Explode(const engine::Collision& i_Collision) override;

protected:
    void Steer(const engine::Vec3& i_Direction) override;
    void OnFlightBound() override;
};
