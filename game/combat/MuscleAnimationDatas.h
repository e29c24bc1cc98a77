#pragma once
// The running blends of every muscle of one rig, made on first use.
#include <vector>

#include "combat/MuscleAnimationData.h"

class MuscleAnimationDatas {
public:
    // One entry per muscle of the rig (built when empty or when the rig's muscle count changed).
    std::vector<MuscleAnimationData>& For(engine::Ragdoll& i_Rig);
    void KillAll();

private:
    std::vector<MuscleAnimationData> m_Datas;
};
