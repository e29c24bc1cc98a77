/*
 * Starts a blend on each muscle towards the values its group has in the chosen set, taking that
 * set's time. The blends are kept in m_MuscleAnimationDatas and killed on disable and on destroy.
 */
#include "combat/CharacterSetMuscles.h"

#include "engine/assets/Reflector.h"
#include "engine/ragdoll/Ragdoll.h"
#include "engine/scene/SceneObject.h"

ENGINE_REGISTER_COMPONENT(CharacterSetMuscles)

void CharacterSetMuscles::Reflect(engine::Reflector& r) { r("m_NormalData", m_NormalData)("m_AttactData", m_AttactData); }

void CharacterSetMuscles::Awake() {
    // A rig given through SetRig before this point is kept.
    if (!m_Rig) m_Rig = GetSceneObject().GetComponentInChildren<engine::Ragdoll>(true);
}

void CharacterSetMuscles::SetNormalData() { SetMuscleData(&m_NormalData); }

void CharacterSetMuscles::SetAttackData() { SetMuscleData(&m_AttactData); }

// Does nothing without a set or a rig.
void CharacterSetMuscles::SetMuscleData(const MusclePropData* i_Data) {
    if (!i_Data || !m_Rig) return;
    auto& datas = m_MuscleAnimationDatas.For(*m_Rig);
    const auto& muscles = m_Rig->Muscles();
    // Muscles and blends are paired by index; the shorter list ends the loop.
    for (size_t i = 0; i < muscles.size() && i < datas.size(); ++i)
        datas[i].Animate(i_Data->ValuesFor(muscles[i].Group()), i_Data->Time, GetSceneObject());
}

void CharacterSetMuscles::OnDisable() { m_MuscleAnimationDatas.KillAll(); }

void CharacterSetMuscles::OnDestroy() { m_MuscleAnimationDatas.KillAll(); }
