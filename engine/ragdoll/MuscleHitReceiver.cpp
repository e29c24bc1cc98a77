/*
 * Passes hits on a body part to the rig above it, under that part's muscle index.
 */
#include "engine/ragdoll/MuscleHitReceiver.h"

#include "engine/ragdoll/Ragdoll.h"
#include "engine/scene/SceneObject.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(MuscleHitReceiver)

void MuscleHitReceiver::Awake() { Resolve(); }

void MuscleHitReceiver::Resolve() {
    m_Rig = GetComponentInParent<Ragdoll>();
    m_Muscle = m_Rig ? m_Rig->MuscleIndexOf(GetSceneObject()) : -1;
}

void MuscleHitReceiver::Hit(float i_Unpin, const Vec3& i_Force, const Vec3& i_Point) {
    // Looks again on each hit while unresolved; if there is still no match, the hit is dropped.
    if (!m_Rig || m_Muscle < 0) Resolve();
    if (m_Rig && m_Muscle >= 0) m_Rig->Hit(m_Muscle, i_Unpin, i_Force, i_Point);
}

}  // namespace engine
