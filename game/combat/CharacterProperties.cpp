/*
 * Stores and loads one opponent look, keyed by field name.
 */
#include "combat/CharacterProperties.h"

void CharacterProperties::Reflect(engine::Reflector& r) {
    r("Index", Index);
    r("Icon", Icon);
    r("Color", Color);
}
