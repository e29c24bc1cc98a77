/*
 * Exposes the background layers' parallax rates to the reflector and finds a layer's rate by a
 * linear scan, so the order of duplicate entries matters.
 */
#include "damage/BackGroundData.h"

#include "engine/assets/Reflector.h"

void BGPartData::Reflect(engine::Reflector& r) {
    r("Part", Part);
    r("SpeedCoefficient", SpeedCoefficient);
}

float BackGroundData::SpeedCoefficientOf(eBGPart i_Part) const {
    for (const BGPartData& d : PartDatas)
        if (d.Part == i_Part) return d.SpeedCoefficient;
    return 0;
}

void BackGroundData::Reflect(engine::Reflector& r) { r("PartDatas", PartDatas); }
