/*
 * Reflects one tab's title and slot count, without checking either.
 */
#include "economy/UniqueTabData.h"

#include "engine/assets/Reflector.h"

void UniqueTabData::Reflect(engine::Reflector& r) {
    r("Label", Label);
    r("ItemsNumber", ItemsNumber);
}
