#include "economy/ShopsData.h"

#include <sstream>

const ShopData* ShopsData::Get(eItemType i_Type) const {
    for (const ::ShopData& s : ShopData)
        if (s.m_ItemType == i_Type) return &s;
    return nullptr;
}

std::vector<std::string> ShopsData::MissingContent() const {
    std::vector<std::string> missing;
    for (eItemType type : {eItemType::Skin, eItemType::Weapon}) {
        const ::ShopData* shop = Get(type);
        if (shop && !shop->m_Items.empty()) continue;
        std::ostringstream m;
        m << "no " << engine::EnumName(type) << " item 0 (the item owned by default)";
        missing.push_back(m.str());
    }
    const ::ShopData* weapons = Get(eItemType::Weapon);
    if (!weapons) return missing;
    int firstLevel = 0;
    int deckable = 0;
    for (const ItemData& w : weapons->m_Items) {
        // The opponent's own picks on level 1: free weapons it may throw there.
        const bool barred = w.m_WeaponType == eWeaponType::RPG || w.m_WeaponType == eWeaponType::HomingMissle ||
                            w.m_WeaponType == eWeaponType::HolyGrenade || w.m_WeaponType == eWeaponType::Grenade;
        if (!barred && w.UnlockMethod == eItemUnlockMethod::Unlocked && 1 >= w.RequiredLevel + 1) ++firstLevel;
        // Owned on a first launch by the unlock rules, within the deck's own slots.
        const bool owned = w.Index == 0 || w.UnlockMethod == eItemUnlockMethod::Included ||
                           (w.RequiredLevel <= 1 && (w.UnlockMethod == eItemUnlockMethod::Unlocked ||
                                                     (w.UnlockMethod == eItemUnlockMethod::Cash && w.RequiredMoney == 0)));
        if (w.Index < kDeckSize && owned) ++deckable;
    }
    // Streams, not string concatenation: g++ 12 at -O3 misreports the long literals as overreads.
    if (firstLevel == 0) {
        std::ostringstream m;
        m << "no weapon the opponent can throw on level 1 (method Unlocked, RequiredLevel 0, "
          << "not RPG, HomingMissle, HolyGrenade or Grenade)";
        missing.push_back(m.str());
    }
    if (deckable < kMinimumFirstLevelDeck) {
        std::ostringstream m;
        m << "only " << deckable << " weapons at indices 0 to 7 owned on level 1, at least " << kMinimumFirstLevelDeck
          << " needed for the first deck";
        missing.push_back(m.str());
    }
    if (static_cast<int>(weapons->m_Items.size()) < kDeckSize) {
        std::ostringstream m;
        m << "only " << weapons->m_Items.size() << " weapons, a full deck needs " << kDeckSize;
        missing.push_back(m.str());
    }
    return missing;
}

void ShopsData::Reflect(engine::Reflector& r) {
    r("ShopData", ShopData);
    r("IsCloseShopOnClickingSelectedItem", IsCloseShopOnClickingSelectedItem);
    if (!r.IsReading()) return;
    const std::vector<std::string> missing = MissingContent();
    if (missing.empty()) return;
    std::ostringstream message;
    message << "the shop catalogue is incomplete:";
    for (const std::string& m : missing) message << " " << m << ";";
    r.Fail(r.Path(), message.str());
}
