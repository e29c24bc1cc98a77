/*
 * Checks who owns which item, how the weapon deck is filled and kept, what selecting does, and
 * which catalogues are refused at load. The fixture tests run a real ShopManager and
 * StorageManager over a hand-built catalogue and an in-memory preference store. These are reached
 * through global state, so the store and the catalogue are installed before the managers are
 * created, and booting again over the same store stands for a restart. The catalogue tests need no
 * scene: they load the shipped file, or break a small valid one in a single way and look for the
 * parts of the error.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "economy/ShopManager.h"
#include "engine/app/Application.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetError.h"
#include "engine/scene/Scene.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "framework/GameManager.h"
#include "services/StorageManager.h"

using engine::PlayerPrefs;

namespace {

// Index is left alone here; it depends on the place in the list and is set by IndexItems.
ItemData Item(eItemType i_Type, const std::string& i_Name, eItemUnlockMethod i_Method, int i_Level, int i_Money = 0) {
    ItemData d;
    d.ItemType = i_Type;
    d.Name = i_Name;
    d.UnlockMethod = i_Method;
    d.RequiredLevel = i_Level;
    d.RequiredMoney = i_Money;
    return d;
}

// Eight free first-level weapons (index 1 handed over later) and a few gated ones.
std::unique_ptr<ShopsData> Catalogue() {
    auto data = std::make_unique<ShopsData>();
    ShopData skins;
    skins.m_ItemType = eItemType::Skin;
    skins.m_Items = {Item(eItemType::Skin, "Classic", eItemUnlockMethod::Included, 0),
                     Item(eItemType::Skin, "Ninja", eItemUnlockMethod::Cash, 5, 500)};
    ShopData weapons;
    weapons.m_ItemType = eItemType::Weapon;
    for (int i = 0; i < 8; ++i)
        weapons.m_Items.push_back(Item(eItemType::Weapon, "W" + std::to_string(i), eItemUnlockMethod::Unlocked, 0));
    // Index 1 now needs a video and level 2, so a first deck has a gap in the middle, which the
    // deck tests rely on.
    weapons.m_Items[1].UnlockMethod = eItemUnlockMethod::AD;
    weapons.m_Items[1].RequiredLevel = 2;
    weapons.m_Items.push_back(Item(eItemType::Weapon, "FreeCash", eItemUnlockMethod::Cash, 5, 0));
    weapons.m_Items.push_back(Item(eItemType::Weapon, "Free5", eItemUnlockMethod::Unlocked, 5));
    weapons.m_Items.push_back(Item(eItemType::Weapon, "Paid", eItemUnlockMethod::Cash, 5, 300));
    weapons.m_Items.push_back(Item(eItemType::Weapon, "Ten", eItemUnlockMethod::AD, 10));
    // Runs once the lists are complete and before they are copied into the catalogue. The
    // preference keys end in the index, as in Shop_Weapon_FreeCash_8, so inserting an item earlier
    // in the list changes the keys the tests read.
    skins.IndexItems();
    weapons.IndexItems();
    data->ShopData = {skins, weapons};
    return data;
}

// Owns the scene and the application; storage and shop are borrowed from the scene and are
// replaced by every Boot, as are references obtained through them.
struct ShopFixture : ::testing::Test {
    std::unique_ptr<engine::Scene> scene;
    std::unique_ptr<engine::Application> app;
    CorvaneSDKSlim::StorageManager* storage = nullptr;
    ShopManager* shop = nullptr;

    void SetUp() override {
        engine::Time::Reset();
        PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
        ShopsData::SetInstance(Catalogue());
        Boot(1);
    }
    // A fresh scene over the same preference store: a restart.
    void Boot(int i_Level) {
        // The application refers to the scene, so it goes first; assigning the new scene below
        // destroys the old one.
        app.reset();
        scene = std::make_unique<engine::Scene>();
        engine::Scene::SetCurrent(scene.get());
        app = std::make_unique<engine::Application>(*scene);
        storage = scene->CreateObject("storage")->AddComponent<CorvaneSDKSlim::StorageManager>();
        // The level is stored before the shop is created, because ownership, and with it the first
        // deck, depends on it.
        storage->SetCurrentLevel(i_Level);
        shop = scene->CreateObject("shop")->AddComponent<ShopManager>();
    }
    void TearDown() override {
        // The events are static and outlive the test, while the handlers capture its local
        // counters by reference.
        ShopManager::OnSelectItem.UnsubscribeAll(this);
        ShopManager::OnShopClose.UnsubscribeAll(this);
        app.reset();
        scene.reset();
        ShopsData::ResetInstance();
    }
    // Returns a reference into the shop's own list, so tests can compare addresses with what the
    // shop hands out.
    const ItemData& Weapon(int i) { return shop->GetItems(eItemType::Weapon)[static_cast<size_t>(i)]; }
};

TEST_F(ShopFixture, OwnershipFollowsTheUnlockRulesAtEachStoredLevel) {
    struct Case {
        const char* name;
        int index;
        bool atLevel4;
        bool atLevel5;
    };
    // A price of 0 is owned as soon as the level is reached, while a real price or a video keeps
    // the item locked at any level: index 1 needs only level 2 and is still not owned at 5.
    const Case cases[] = {
        {"item 0", 0, true, true},         {"video item", 1, false, false}, {"free cash at 5", 8, false, true},
        {"unlocked at 5", 9, false, true}, {"paid cash", 10, false, false},
    };
    // The lower level comes first because a query that finds an item owned stores that for good;
    // asked the other way round, the items of level 5 would also count as owned at 4.
    storage->SetCurrentLevel(4);
    for (const Case& c : cases) EXPECT_EQ(Weapon(c.index).IsUnlocked(), c.atLevel4) << c.name;
    storage->SetCurrentLevel(5);
    for (const Case& c : cases) EXPECT_EQ(Weapon(c.index).IsUnlocked(), c.atLevel5) << c.name;
    // Every skin is owned; querying wrote the flags, and a later lower level takes nothing back.
    EXPECT_TRUE(shop->GetItems(eItemType::Skin)[1].IsUnlocked());
    storage->SetCurrentLevel(1);
    EXPECT_TRUE(Weapon(9).IsUnlocked());
    EXPECT_EQ(PlayerPrefs::GetInt("IsUnlockedShop_Weapon_FreeCash_8"), 1);
    EXPECT_EQ(storage->CoinsAmount(), shop->CoinsAmount());
}

TEST_F(ShopFixture, VideosCountTowardsTheItemUnderItsOwnKey) {
    const ItemData& ten = Weapon(11);
    EXPECT_TRUE(ten.OnAdWatched());  // one video needed by default
    EXPECT_EQ(PlayerPrefs::GetInt("WatchedAdsShop_Weapon_Ten_11"), 1);
    // OnAdWatched counts the video and tells whether enough were seen; unlocking is a separate
    // call, which also selects the item.
    shop->UnlockItem(ten);
    EXPECT_TRUE(ten.IsUnlocked());
    EXPECT_TRUE(ten.IsSelected());
}

TEST_F(ShopFixture, FirstDeckHoldsTheOwnedWeaponsAtTheirOwnSlots) {
    const auto decked = shop->GetDeckedItems(eItemType::Weapon);
    ASSERT_EQ(decked.size(), 7u);  // index 1 is not owned on level 1
    // Slot 1 stays empty; the weapons after it do not move up.
    for (const ItemData* w : decked) EXPECT_EQ(w->DeckPosition(), w->Index) << w->Name;
    EXPECT_FALSE(Weapon(1).IsInDeck());
}

TEST_F(ShopFixture, AWeaponOwnedDuringASessionTakesItsFreeSlotAtTheNextLevel) {
    // Unlocking alone leaves the deck unchanged during the session; the reset event is what fills
    // the free slot.
    shop->UnlockItemWithVideo(Weapon(1));
    EXPECT_FALSE(Weapon(1).IsInDeck());
    CorvaneSDKSlim::GameManager::OnGameReset.InvokeSafe();
    EXPECT_TRUE(Weapon(1).IsInDeck());
    EXPECT_EQ(Weapon(1).DeckPosition(), 1);
    EXPECT_EQ(shop->GetDeckedItems(eItemType::Weapon).size(), 8u);

    // A slot the player filled keeps its weapon: the owned weapon of that index stays out.
    shop->RemoveItemFromDeck(Weapon(1));
    shop->AddItemToDeck(Weapon(11), 1);
    CorvaneSDKSlim::GameManager::OnGameReset.InvokeSafe();
    EXPECT_FALSE(Weapon(1).IsInDeck());
    EXPECT_EQ(shop->DeckItemAt(1), &Weapon(11));
}

TEST_F(ShopFixture, FullDeckSurvivesARestartAndAShortOneIsRebuilt) {
    // Rearrange into a full deck of 8 that differs from the default one.
    shop->RemoveItemFromDeck(Weapon(7));
    // The deck becomes 0, 11, 2, 5, 4, 3, 6, 9 by slot: weapon 9 replaces 7, weapon 11 takes the
    // gap at slot 1, and 3 and 5 trade places.
    shop->AddItemToDeck(Weapon(9), 7);
    shop->AddItemToDeck(Weapon(11), 1);
    shop->AddItemToDeck(Weapon(3), 5);
    shop->AddItemToDeck(Weapon(5), 3);
    ASSERT_EQ(shop->GetDeckedItems(eItemType::Weapon).size(), 8u);
    Boot(1);
    EXPECT_EQ(shop->GetDeckedItems(eItemType::Weapon).size(), 8u);
    EXPECT_TRUE(Weapon(11).IsInDeck());
    EXPECT_EQ(Weapon(11).DeckPosition(), 1);
    EXPECT_EQ(Weapon(3).DeckPosition(), 5);
    // Being out of the deck is stored as position -1.
    EXPECT_EQ(PlayerPrefs::GetInt("DeckPositionShop_Weapon_W7_7"), -1);

    // Down to 5: rebuilt from the owned weapons with index 0 to 7, each at its own slot.
    for (int i : {11, 9, 3}) shop->RemoveItemFromDeck(Weapon(i));
    ASSERT_EQ(shop->GetDeckedItems(eItemType::Weapon).size(), 5u);
    Boot(1);
    const auto decked = shop->GetDeckedItems(eItemType::Weapon);
    ASSERT_EQ(decked.size(), 7u);
    for (const ItemData* w : decked) {
        EXPECT_LT(w->Index, 8) << w->Name;
        EXPECT_EQ(w->DeckPosition(), w->Index) << w->Name;
    }
}

TEST_F(ShopFixture, SelectingTheSelectedSkinClosesTheShopAndStillAnnouncesIt) {
    int closed = 0;
    int selected = 0;
    ShopManager::OnShopClose.Subscribe(this, [&](eItemType) { ++closed; });
    ShopManager::OnSelectItem.Subscribe(this, [&](const ItemData&) { ++selected; });
    const ItemData& classic = shop->GetItems(eItemType::Skin)[0];
    shop->OpenShop(eItemType::Skin);
    shop->SelectItem(classic);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(selected, 1);
    // The first skin has index 0, so the default of -1 tells a stored choice from a missing one.
    EXPECT_EQ(PlayerPrefs::GetInt("Skin", -1), 0);
    EXPECT_FALSE(shop->CanChangeDeck);  // skins have no deck

    shop->OpenShop(eItemType::Weapon);
    shop->SelectItem(Weapon(3));
    // Choosing a weapon that was not selected leaves the shop open and allows deck changes until
    // the shop is opened again.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Weapon"), 3);
    EXPECT_TRUE(shop->CanChangeDeck);
    shop->OpenShop(eItemType::Weapon);
    EXPECT_FALSE(shop->CanChangeDeck);
}

TEST_F(ShopFixture, ItemToFillIsTheNearestAtOrAboveAndThePreviousTheNearestBelow) {
    // Levels in the catalogue: 0, 2, 5, 10; ties keep the first met (skins come first).
    EXPECT_EQ(shop->GetItemToFill(7)->Name, "Ten");
    // Ninja, FreeCash, Free5 and Paid all need level 5; Ninja wins because the skin shop is
    // searched first.
    EXPECT_EQ(shop->GetPreviousItemToFill(7)->Name, "Ninja");
    EXPECT_EQ(shop->GetItemToFill(5)->Name, "Ninja");
    EXPECT_EQ(shop->GetItemToFill(11), nullptr);
    EXPECT_EQ(shop->GetPreviousItemToFill(0), nullptr);
    // The calls without an argument use the stored level less one, so 8 gives the same answers as
    // asking for 7 above.
    storage->SetCurrentLevel(8);  // level 7 just won
    EXPECT_EQ(shop->GetCurrentItemToFill()->Name, "Ten");
    EXPECT_EQ(shop->GetPreviousItemToFill()->Name, "Ninja");
}

TEST(ShopCatalogue, ShippedCatalogueLoadsIndexedWithATabForEveryRarity) {
    ShopsData data;
    ASSERT_NO_THROW(engine::AssetDatabase::LoadInto("config/ShopParameters.json", data));
    const ShopData* weapons = data.Get(eItemType::Weapon);
    ASSERT_NE(weapons, nullptr);
    EXPECT_EQ(weapons->m_Items.size(), 30u);
    EXPECT_EQ(weapons->m_Items[29].Index, 29);
    EXPECT_EQ(weapons->m_Items[29].ItemType, eItemType::Weapon);
    EXPECT_TRUE(data.MissingContent().empty());
    for (const ShopData& shop : data.ShopData) {
        // The screen shows a tab per used rarity and the coming-soon tab after them.
        for (eItemRarity rarity : shop.m_UsedRarity)
            EXPECT_TRUE(shop.ShopTabData.Tabs.ContainsKey(rarity)) << engine::EnumName(rarity);
        EXPECT_TRUE(shop.ShopTabData.Tabs.ContainsKey(eItemRarity::ComingSoon));
    }
    // Past the starting items every item is a step of its own on the level-completed progress,
    // which looks over both kinds: a shared level would leave one of the two never shown there.
    std::set<int> levels;
    size_t gated = 0;
    for (const ShopData& shop : data.ShopData)
        for (const ItemData& item : shop.m_Items)
            if (item.RequiredLevel > 0) {
                ++gated;
                EXPECT_TRUE(levels.insert(item.RequiredLevel).second) << item.Name << " " << item.RequiredLevel;
            }
    // 30 weapons less the 7 that start at level 0, plus 8 skins less 1, gives 30 gated items. The
    // count keeps the uniqueness check from passing on a catalogue that has lost its levels.
    EXPECT_EQ(gated, 30u - 7u + 8u - 1u);
}

// One skin and the eight weapons of a first deck: the smallest catalogue the game accepts.
engine::Json SmallCatalogue() {
    // Grenade is the one weapon not owned on level 1, which leaves the seven a first deck needs.
    // Only TNT, Rock and Axe serve the opponent: they are Unlocked with no required level, while
    // Hammer asks for level 1 and the others are unlocked differently.
    return engine::Json::parse(R"({"ShopData": [
        {"m_ItemType": "Skin", "m_Items": [{"Name": "Classic", "UnlockMethod": "Included"}]},
        {"m_ItemType": "Weapon", "m_Items": [
            {"Name": "Knife", "m_WeaponType": "Knife", "UnlockMethod": "Included"},
            {"Name": "Grenade", "m_WeaponType": "Grenade", "UnlockMethod": "AD", "RequiredLevel": 2},
            {"Name": "TNT", "m_WeaponType": "TNT", "UnlockMethod": "Unlocked"},
            {"Name": "Rock", "m_WeaponType": "Rock", "UnlockMethod": "Unlocked"},
            {"Name": "Phone", "m_WeaponType": "MobilePhone", "UnlockMethod": "Cash", "RequiredMoney": 0},
            {"Name": "Ball", "m_WeaponType": "BowlingBall", "UnlockMethod": "Included"},
            {"Name": "Hammer", "m_WeaponType": "Hammer", "UnlockMethod": "Unlocked", "RequiredLevel": 1},
            {"Name": "Axe", "m_WeaponType": "Axe", "UnlockMethod": "Unlocked"}]}]})");
}

// Relies on the weapon shop being second, and returns a reference so that edits change the
// catalogue itself.
engine::Json& Weapons(engine::Json& j) { return j["ShopData"][1]["m_Items"]; }

// The load error for a catalogue, or "" when it loads.
std::string LoadError(const engine::Json& i_Catalogue) {
    // A fresh object for each load, so nothing carries over from the case before. Exceptions other
    // than AssetError are not caught and fail the test.
    ShopsData data;
    try {
        engine::ReadFromJson(i_Catalogue, data, "config/ShopParameters.json");
    } catch (const engine::AssetError& e) {
        return e.what();
    }
    return "";
}

TEST(ShopCatalogue, EachBrokenNeedFailsTheLoadNamingTheFileAndTheItems) {
    // Shows that the unbroken catalogue loads, so each error below comes from its own edit.
    ASSERT_EQ(LoadError(SmallCatalogue()), "");
    struct Case {
        const char* what;
        std::function<void(engine::Json&)> breakIt;
        // Several parts, as one load reports all it found: an empty weapon shop lacks its item 0
        // and also has too few weapons for a deck.
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"no skins", [](engine::Json& j) { j["ShopData"].erase(0); }, {"no Skin item 0"}},
        {"an empty weapon shop", [](engine::Json& j) { Weapons(j).clear(); },
         {"no Weapon item 0", "only 0 weapons, a full deck needs 8"}},
        {"the opponent's weapons all gated past level 1",
         [](engine::Json& j) {
             for (auto& w : Weapons(j))
                 if (w["UnlockMethod"] == "Unlocked") w["RequiredLevel"] = 1;
         },
         {"no weapon the opponent can throw on level 1"}},
        {"the opponent's only level-1 weapons are ones it never throws",
         [](engine::Json& j) {
             // Replaces the types of the three weapons the opponent could use on level 1, leaving
             // their unlock rules as they were, so only the type can cause the error.
             Weapons(j)[2]["m_WeaponType"] = "RPG";
             Weapons(j)[3]["m_WeaponType"] = "Grenade";
             Weapons(j)[7]["m_WeaponType"] = "HolyGrenade";
         },
         {"no weapon the opponent can throw on level 1"}},
        {"a first deck of 6", [](engine::Json& j) { Weapons(j)[4]["RequiredMoney"] = 100; },
         {"only 6 of the weapons at indices 0 to 7 are owned on level 1",
          R"(not owned then: "Grenade" (index 1), "Phone" (index 4))"}},
        {"seven weapons",
         [](engine::Json& j) { Weapons(j).erase(Weapons(j).begin() + 7); },
         {"only 7 weapons, a full deck needs 8"}},
        {"a repeated name", [](engine::Json& j) { Weapons(j)[7]["Name"] = "Rock"; },
         {R"(Weapon name "Rock" (index 7) repeats "Rock" (index 3))"}},
        {"a weapon outside the catalogue", [](engine::Json& j) { Weapons(j)[7]["m_WeaponType"] = 30; },
         {R"(weapon "Axe" (index 7) has m_WeaponType 30)"}},
        {"a second weapon shop", [](engine::Json& j) { j["ShopData"].push_back(j["ShopData"][1]); },
         {"a second Weapon shop at ShopData[2]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case breaks its own copy; otherwise the edits would add up.
        engine::Json j = SmallCatalogue();
        c.breakIt(j);
        const std::string error = LoadError(j);
        EXPECT_NE(error.find("config/ShopParameters.json"), std::string::npos) << error;
        for (const std::string& part : c.expected) EXPECT_NE(error.find(part), std::string::npos) << error;
    }
}

}  // namespace
