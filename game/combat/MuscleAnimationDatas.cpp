/*
 * Builds blend entries in muscle order and hands out the same list until the muscle count changes.
 */
#include "combat/MuscleAnimationDatas.h"

#include "engine/ragdoll/Ragdoll.h"

std::vector<MuscleAnimationData>& MuscleAnimationDatas::For(engine::Ragdoll& i_Rig) {
    if (m_Datas.size() != i_Rig.Muscles().size()) {
        // Running tweens point at the entries, so they end before the entries go.
        KillAll();
        m_Datas.clear();
        for (size_t i = 0; i < i_Rig.Muscles().size(); ++i) m_Datas.emplace_back(i_Rig, static_cast<int>(i));
    }
    return m_Datas;
}

void MuscleAnimationDatas::KillAll() {
    for (MuscleAnimationData& d : m_Datas) d.Kill();
}
