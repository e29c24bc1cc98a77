#pragma once
// Parallax rates of the background layers.
#include <vector>

#include "damage/eBGPart.h"

namespace engine {
class Reflector;
}

struct BGPartData {
    eBGPart Part = eBGPart::Front;
    float SpeedCoefficient = 0.1f;

    void Reflect(engine::Reflector& r);
};

struct BackGroundData {
    std::vector<BGPartData> PartDatas;

    // The rate of the first entry for that layer; 0 when the layer has none.
    float SpeedCoefficientOf(eBGPart i_Part) const;

    void Reflect(engine::Reflector& r);
};
