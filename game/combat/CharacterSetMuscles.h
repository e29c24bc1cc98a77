#pragma once
// Blends every muscle of a fighter's rig between two tuning sets (normal and attacking), for the
// fighter's clips to call from animation events.
#include "combat/MuscleAnimationDatas.h"
#include "combat/MusclePropData.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class Ragdoll;
}

class CharacterSetMuscles : public engine::Component {
    ENGINE_COMPONENT(CharacterSetMuscles)
public:
    void SetNormalData();
    void SetAttackData();
    void SetMuscleData(const MusclePropData* i_Data);

    MusclePropData& NormalData() { return m_NormalData; }
    MusclePropData& AttackData() { return m_AttactData; }
    void SetRig(engine::Ragdoll* i_Rig) { m_Rig = i_Rig; }

    void Reflect(engine::Reflector& r) override;
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Ragdoll* m_Rig = nullptr;
    MusclePropData m_NormalData;
    MusclePropData m_AttactData;
    MuscleAnimationDatas m_MuscleAnimationDatas;
};
