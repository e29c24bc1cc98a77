/*
 * Holds the one explicit instantiation that the header's extern template declaration relies on.
 */
#include "damage/ObstalceDic.h"

template class SerializedDictionary<eObstaceType, int>;
