#pragma once
// Body part to its share of health in the fighter's rig.
#include "damage/eBodyPart.h"
#include "framework/SerializedDictionary.h"

extern template class SerializedDictionary<eBodyPart, int>;

class RagDollHealthDic : public SerializedDictionary<eBodyPart, int> {
public:
    using SerializedDictionary::SerializedDictionary;
};
