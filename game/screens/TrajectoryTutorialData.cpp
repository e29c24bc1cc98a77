/*
 * Maps the guide line's settings to their keys and hands out the data of one throw by index.
 */
#include "screens/TrajectoryTutorialData.h"

#include "engine/assets/Reflector.h"

void TrajectoryData::Reflect(engine::Reflector& r) {
    r("Name", Name);
    r("PushDirection", PushDirection);
    r("Offset", Offset);
}

// With three entries, 0 to 2 give a pointer, while -1 and 3 give null. The pointer leads into the
// vector and must not be kept across a change of its size.
const TrajectoryData* TrajectoryTutorialData::GetData(int i_Index) const {
    if (i_Index < 0 || static_cast<size_t>(i_Index) >= m_TrajectoryTutorialDatas.size()) return nullptr;
    return &m_TrajectoryTutorialDatas[static_cast<size_t>(i_Index)];
}

void TrajectoryTutorialData::Reflect(engine::Reflector& r) {
    r("Speed", Speed);
    r("StandardGradient", StandardGradient);
    r("CorrectGradient", CorrectGradient);
    r("m_TrajectoryTutorialDatas", m_TrajectoryTutorialDatas);
}
