#pragma once
// The first level's guide line: its look and the throws it asks for, one per tutorial throw.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Reflector;
}

struct TrajectoryData {
    std::string Name = "Data";
    engine::Vec3 PushDirection{0, 0, 0};  // the launch vector the player should match
    float Offset = 0;                      // how far off the aim may be and still count

    void Reflect(engine::Reflector& r);
};

struct TrajectoryTutorialData {
    float Speed = 0;  // texture scroll speed of the line
    engine::Color StandardGradient;
    engine::Color CorrectGradient;
    std::vector<TrajectoryData> m_TrajectoryTutorialDatas;

    // Null past the end.
    const TrajectoryData* GetData(int i_Index) const;

    void Reflect(engine::Reflector& r);
};
