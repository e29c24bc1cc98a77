/*
 * Finds shops by kind and checks a catalogue as it is read. Reflect reads the shops, whose items
 * are indexed on the way, then asks MissingContent for the problems and fails with all of them in
 * one message. MissingContent checks that both kinds have items, then names and repeated shops,
 * then the weapons of the shop that Get returns. The helpers append to a shared list instead of
 * stopping, so one load reports as much as possible.
 */
#include "economy/ShopsData.h"

#include <map>
#include <sstream>

#include "weapons/WeaponCatalogue.h"

// Messages are built with streams, not string concatenation: g++ 12 at -O3 misreports long
// concatenated literals as overreads.
namespace {

constexpr int kFirstLevel = 1;

// The name alone may be empty or repeated, so the index is added to pin the item down.
std::string Describe(const ItemData& i_Item) {
    std::ostringstream m;
    m << "\"" << i_Item.Name << "\" (index " << i_Item.Index << ")";
    return m.str();
}

// The opponent's own list (see AI::SetWeaponList) on level 1: Unlocked weapons whose level is
// passed, never the rocket launcher, homing missile or holy grenade, and no grenade on level 1.
bool OpponentThrowsOnFirstLevel(const ItemData& i_Weapon) {
    switch (i_Weapon.m_WeaponType) {
        case eWeaponType::RPG:
        case eWeaponType::HomingMissle:
        case eWeaponType::HolyGrenade:
        case eWeaponType::Grenade: return false;
        default: break;
    }
    // The level must be passed, not just reached: RequiredLevel 0 gives 1 >= 1 and counts,
    // RequiredLevel 1 gives 1 >= 2 and does not.
    return i_Weapon.UnlockMethod == eItemUnlockMethod::Unlocked && kFirstLevel >= i_Weapon.RequiredLevel + 1;
}

// Owned on a first launch by the unlock rules of ItemData::IsUnlocked, before anything is bought.
bool OwnedOnFirstLevel(const ItemData& i_Weapon) {
    // Item 0 and Included items are owned whatever their RequiredLevel, so this comes before the
    // level test.
    if (i_Weapon.Index == 0 || i_Weapon.UnlockMethod == eItemUnlockMethod::Included) return true;
    // Reaching the level is enough here, so an Unlocked weapon with RequiredLevel 1 is owned by
    // the player on level 1 though the opponent cannot throw it yet.
    if (kFirstLevel < i_Weapon.RequiredLevel) return false;
    return i_Weapon.UnlockMethod == eItemUnlockMethod::Unlocked ||
           (i_Weapon.UnlockMethod == eItemUnlockMethod::Cash && i_Weapon.RequiredMoney == 0);
}

void CheckNames(const ShopData& i_Shop, std::vector<std::string>& o_Missing) {
    // Skins on the fighters and weapon objects are matched by name, so a repeat is ambiguous.
    std::map<std::string, const ItemData*> seen;
    for (const ItemData& item : i_Shop.m_Items) {
        // On a repeat, emplace leaves the map alone and returns the first holder, which the
        // message names as the one repeated.
        auto [it, fresh] = seen.emplace(item.Name, &item);
        if (fresh && !item.Name.empty()) continue;
        std::ostringstream m;
        // Tested before the repeat case, so a second unnamed item is reported as unnamed too.
        if (item.Name.empty())
            m << engine::EnumName(i_Shop.m_ItemType) << " item at index " << item.Index << " has no Name";
        else
            m << engine::EnumName(i_Shop.m_ItemType) << " name " << Describe(item) << " repeats "
              << Describe(*it->second);
        o_Missing.push_back(m.str());
    }
}

void CheckWeapons(const ShopData& i_Weapons, std::vector<std::string>& o_Missing) {
    bool opponentWeapon = false;
    int firstDeck = 0;
    std::string notOwned;
    for (const ItemData& w : i_Weapons.m_Items) {
        const int type = static_cast<int>(w.m_WeaponType);
        // Checked on the raw number, since an enum read from data can hold a value with no name.
        // The weapon still goes through the checks below.
        if (type < 0 || type >= WeaponCatalogue::kWeaponCount) {
            std::ostringstream m;
            m << "weapon " << Describe(w) << " has m_WeaponType " << type << ", outside the 0 to "
              << WeaponCatalogue::kWeaponCount - 1 << " of the weapon catalogue";
            o_Missing.push_back(m.str());
        }
        opponentWeapon = opponentWeapon || OpponentThrowsOnFirstLevel(w);
        // The first deck is dealt from indices 0 to 7, so later weapons count just for the
        // opponent check above.
        if (w.Index >= ShopsData::kDeckSize) continue;
        if (OwnedOnFirstLevel(w)) {
            ++firstDeck;
        } else {
            if (!notOwned.empty()) notOwned += ", ";
            notOwned += Describe(w);
        }
    }
    if (!opponentWeapon) {
        std::ostringstream m;
        m << "no weapon the opponent can throw on level 1: it needs one with UnlockMethod Unlocked and "
          << "RequiredLevel 0 that is not RPG, HomingMissle, HolyGrenade or Grenade";
        o_Missing.push_back(m.str());
    }
    // With 5 of the first 8 owned, 5 < 7 is reported along with the three not owned. With 6
    // weapons, all owned, the list is empty and the message says the shop is short.
    if (firstDeck < ShopsData::kMinimumFirstLevelDeck) {
        std::ostringstream m;
        m << "only " << firstDeck << " of the weapons at indices 0 to " << ShopsData::kDeckSize - 1
          << " are owned on level 1, the first deck needs " << ShopsData::kMinimumFirstLevelDeck
          << "; not owned then: " << (notOwned.empty() ? std::string("(none, the shop is short)") : notOwned);
        o_Missing.push_back(m.str());
    }
    if (static_cast<int>(i_Weapons.m_Items.size()) < ShopsData::kDeckSize) {
        std::ostringstream m;
        m << "only " << i_Weapons.m_Items.size() << " weapons, a full deck needs " << ShopsData::kDeckSize;
        o_Missing.push_back(m.str());
    }
}

}  // namespace

// The first shop of a kind wins; null means there is none.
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
    for (size_t i = 0; i < ShopData.size(); ++i) {
        CheckNames(ShopData[i], missing);
        // Compares addresses, not contents: for a second Weapon shop Get returns the first one, so
        // the pointers differ.
        if (Get(ShopData[i].m_ItemType) == &ShopData[i]) continue;
        std::ostringstream m;
        m << "a second " << engine::EnumName(ShopData[i].m_ItemType) << " shop at ShopData[" << i
          << "], which no query would reach";
        missing.push_back(m.str());
    }
    // A missing weapon shop was already reported above, so it is skipped here.
    if (const ::ShopData* weapons = Get(eItemType::Weapon)) CheckWeapons(*weapons, missing);
    return missing;
}

void ShopsData::Reflect(engine::Reflector& r) {
    r("ShopData", ShopData);
    r("ShopSettings", ShopSettings);
    // Checks run on reading alone, after both members are filled; writing is never refused.
    if (!r.IsReading()) return;
    const std::vector<std::string> missing = MissingContent();
    if (missing.empty()) return;
    std::ostringstream message;
    message << "the shop catalogue is incomplete: ";
    for (size_t i = 0; i < missing.size(); ++i) message << (i ? "; " : "") << missing[i];
    message << ".";
    r.Fail(r.Path(), message.str());
}
