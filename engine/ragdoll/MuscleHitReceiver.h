#pragma once
// Sits on a body part of a rig and takes hits for its muscle (weapons call Hit).
#include "engine/core/Math.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

class Ragdoll;

class MuscleHitReceiver : public Component {
    ENGINE_COMPONENT(MuscleHitReceiver)
public:
    // i_Unpin loosens the rig's pin (10 knocks a balanced rig over with the default tuning);
    // i_Force is an impulse (N·s) at the world point.
    void Hit(float i_Unpin, const Vec3& i_Force, const Vec3& i_Point);
    Ragdoll* Rig() const { return m_Rig; }
    int MuscleIndex() const { return m_Muscle; }

protected:
    void Awake() override;

private:
    void Resolve();
    Ragdoll* m_Rig = nullptr;
    int m_Muscle = -1;
};

}  // namespace engine
