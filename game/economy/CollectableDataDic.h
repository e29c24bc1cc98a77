#pragma once
// Collectable kind to its configuration.
#include "economy/CollectableData.h"
#include "framework/SerializedDictionary.h"

extern template class SerializedDictionary<eCollectableType, CollectableData>;

class CollectableDataDic : public SerializedDictionary<eCollectableType, CollectableData> {
public:
    using SerializedDictionary::SerializedDictionary;

    // Keeps each entry's Type equal to its key, as authoring does, so code may read either.
    void Reflect(engine::Reflector& r);
};
