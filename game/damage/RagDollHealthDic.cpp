/*
 * Holds the single instantiation that the header's extern template relies on.
 */
#include "damage/RagDollHealthDic.h"

template class SerializedDictionary<eBodyPart, int>;
