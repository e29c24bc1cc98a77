#pragma once
// The shop catalogue asset: one shop per item kind, in catalogue order, and the shop screen's
// settings. Loading checks that the first level can be played: item 0 of each kind (owned by
// default), an opponent weapon from level 1, a first-level deck, and a full deck.
#include <string>
#include <vector>

#include "economy/ShopData.h"
#include "economy/ShopSettings.h"
#include "framework/SingletonScriptableObject.h"

class ShopsData : public CorvaneSDKSlim::SingletonScriptableObject<ShopsData> {
public:
    static constexpr const char* kAssetName = "ShopParameters";
    static constexpr int kDeckSize = 8;
    // The first level's weapon bar reads the seventh card of the deck.
    static constexpr int kMinimumFirstLevelDeck = 7;

    std::vector<::ShopData> ShopData;
    ::ShopSettings ShopSettings;

    const ::ShopData* Get(eItemType i_Type) const;
    // What the catalogue lacks or gets wrong, one sentence each naming the items; empty when the
    // game can be played with it.
    std::vector<std::string> MissingContent() const;

    void Reflect(engine::Reflector& r);
};
