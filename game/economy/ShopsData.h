#pragma once
// The shop catalogue asset: one shop per item kind, in catalogue order. Loading checks that the
// first level can be played: item 0 of each kind (owned by default), an opponent weapon from level
// 1, and a first-level deck.
#include <string>
#include <vector>

#include "economy/ShopData.h"
#include "framework/SingletonScriptableObject.h"

class ShopsData : public CorvaneSDKSlim::SingletonScriptableObject<ShopsData> {
public:
    static constexpr const char* kAssetName = "ShopParameters";
    static constexpr int kDeckSize = 8;
    // The weapon bar deals from the deck; fewer owned first-level weapons leave it unplayable.
    static constexpr int kMinimumFirstLevelDeck = 7;

    std::vector<::ShopData> ShopData;
    bool IsCloseShopOnClickingSelectedItem = true;

    const ::ShopData* Get(eItemType i_Type) const;
    // What the catalogue lacks, one sentence each; empty when it is playable.
    std::vector<std::string> MissingContent() const;

    void Reflect(engine::Reflector& r);
};
