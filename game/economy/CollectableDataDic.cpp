/*
 * Loads the table, then makes each key overrule the Type stored beside it.
 */
#include "economy/CollectableDataDic.h"

template class SerializedDictionary<eCollectableType, CollectableData>;

void CollectableDataDic::Reflect(engine::Reflector& r) {
    SerializedDictionary::Reflect(r);
    if (r.IsReading())
        for (auto& [type, data] : *this) data.Type = type;
}
