#pragma once
// Obstacle kind to the damage it deals.
#include "damage/eObstaceType.h"
#include "framework/SerializedDictionary.h"

extern template class SerializedDictionary<eObstaceType, int>;

class ObstalceDic : public SerializedDictionary<eObstaceType, int> {
public:
    using SerializedDictionary::SerializedDictionary;
};
