#pragma once
// The tabs of one shop, keyed by the rarity each tab shows.
#include "economy/UniqueTabData.h"
#include "economy/eItemRarity.h"
#include "framework/SerializedDictionary.h"

struct TabData {
    SerializedDictionary<eItemRarity, UniqueTabData> Tabs;

    void Reflect(engine::Reflector& r);
};
