/*
 * Binds a skin's shop item name and head icon to keys.
 */
#include "combat/PlayerSkinData.h"

void PlayerSkinData::Reflect(engine::Reflector& r) {
    r("m_ItemName", m_ItemName);
    r("HeadIcon", HeadIcon);
}
