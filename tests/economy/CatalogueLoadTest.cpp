/*
 * Runs the start-up load against a throwaway content folder and checks what it registers and what
 * its errors name. A test adds GameConfig.json to the two files the fixture writes, runs the load
 * through LoadError, then inspects the returned text or the registered singletons. The asset root
 * and those singletons are process-wide, so the fixture swaps the root, clears the singletons
 * before and after a test, and puts the old root back.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "economy/ShopsData.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetError.h"
#include "framework/ConfigurationLoader.h"
#include "framework/GameConfig.h"
#include "framework/GameSettings.h"
#include "weapons/WeaponCatalogue.h"

using CorvaneSDKSlim::GameConfig;
using CorvaneSDKSlim::GameSettings;

namespace {

// Start-up reads the configuration, the weapon table in it and the shop catalogue it names from a
// content folder of the test's own.
class CatalogueLoad : public ::testing::Test {
protected:
    void SetUp() override {
        m_SavedRoot = engine::AssetDatabase::Root();
        // Must come before SetRoot: after it, the same relative path would resolve inside the
        // still empty test folder.
        m_Shipped = engine::AssetDatabase::ReadJson("config/ShopParameters.json");
        // Process id plus test name keep tests running in parallel processes out of each other's
        // folder.
        m_Root = std::filesystem::temp_directory_path() /
                 ("duel-catalogue-" + std::to_string(::getpid()) + "-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(m_Root);
        std::filesystem::create_directories(m_Root / "config");
        engine::AssetDatabase::SetRoot(m_Root);
        Reset();
        Write("GameSettings.json", "{}");
        // The shipped catalogue, so each case breaks one thing.
        Write("ShopParameters.json", m_Shipped.dump());
    }
    void TearDown() override {
        Reset();
        engine::AssetDatabase::SetRoot(m_SavedRoot);
        std::filesystem::remove_all(m_Root);
    }
    static void Reset() {
        GameConfig::ResetInstance();
        GameSettings::ResetInstance();
        ShopsData::ResetInstance();
    }
    void Write(const std::string& i_Name, const std::string& i_Text) {
        // The stream is a temporary that closes at the end of the statement, so the text is
        // written out before a load reads it. An existing file is replaced whole.
        std::ofstream(m_Root / "config" / i_Name, std::ios::binary) << i_Text;
    }
    std::string LoadError() {
        // An empty result means the load succeeded. Only AssetError becomes text; an exception of
        // another type escapes and fails the test.
        try {
            CorvaneSDKSlim::LoadConfiguration();
        } catch (const engine::AssetError& e) {
            return e.what();
        }
        return "";
    }
    // A weapon table with every weapon but i_Left (none left out when i_Left is empty).
    static std::string Stats(std::initializer_list<eWeaponType> i_Left) {
        // Parallel arrays: a name in keyData belongs to the object at the same position in
        // valueData, so both are pushed together or skipped together.
        engine::Json keys = engine::Json::array();
        engine::Json values = engine::Json::array();
        for (const WeaponCatalogue::Entry& e : WeaponCatalogue::Entries()) {
            if (std::find(i_Left.begin(), i_Left.end(), e.Type) != i_Left.end()) continue;
            keys.push_back(std::string(engine::EnumName(e.Type)));
            values.push_back(engine::Json::object());
        }
        engine::Json j;
        j["GamePlay"]["WeaponParameters"]["WeaponStats"] = {{"keyData", keys}, {"valueData", values}};
        j["Shop"] = "ShopParameters";
        return j.dump();
    }

    std::filesystem::path m_SavedRoot;
    std::filesystem::path m_Root;
    engine::Json m_Shipped;
};

TEST_F(CatalogueLoad, TheNamedCatalogueIsLoadedAndRegisteredWithTheConfiguration) {
    Write("GameConfig.json", Stats({}));
    ASSERT_EQ(LoadError(), "");
    ASSERT_NE(ShopsData::Instance(), nullptr);
    const ::ShopData* weapons = ShopsData::Instance()->Get(eItemType::Weapon);
    ASSERT_NE(weapons, nullptr);
    EXPECT_EQ(weapons->m_Items.size(), 30u);
}

TEST_F(CatalogueLoad, AMissingOrIncompleteCatalogueStopsStartUpAndRegistersNothing) {
    Write("GameConfig.json", Stats({}));
    std::filesystem::remove(m_Root / "config" / "ShopParameters.json");
    std::string error = LoadError();
    EXPECT_NE(error.find("config/ShopParameters.json"), std::string::npos) << error;
    EXPECT_NE(error.find("missing"), std::string::npos) << error;

    engine::Json shop = m_Shipped;
    // Entry 1 is the weapon shop and its item 2 is TNT. Grenade at index 1 already starts unowned,
    // so the first deck drops from seven weapons to six and the error lists both.
    shop["ShopData"][1]["m_Items"][2]["UnlockMethod"] = "AD";
    Write("ShopParameters.json", shop.dump());
    error = LoadError();
    EXPECT_NE(error.find("config/ShopParameters.json"), std::string::npos) << error;
    EXPECT_NE(error.find(R"(not owned then: "Grenade" (index 1), "TNT" (index 2))"), std::string::npos) << error;
    // Nothing half-loaded: the configuration read on first use is the file as it now stands.
    Write("GameConfig.json", R"({"Menus": {"TimeToAllowRevive": 4}})");
    // No Reset happens in between: had a failed load left its configuration registered, Instance
    // would return that one instead of reading the file just written.
    ASSERT_NE(GameConfig::Instance(), nullptr);
    EXPECT_FLOAT_EQ(GameConfig::Instance()->Menus.TimeToAllowRevive, 4);
}

TEST_F(CatalogueLoad, AWeaponTableMissingWeaponsStopsStartUpNamingThem) {
    Write("GameConfig.json", Stats({eWeaponType::Chihuahua, eWeaponType::Knife}));
    const std::string error = LoadError();
    EXPECT_NE(error.find("config/GameConfig.json"), std::string::npos) << error;
    EXPECT_NE(error.find("GamePlay.WeaponParameters.WeaponStats"), std::string::npos) << error;
    // Knife comes first although the call lists Chihuahua first: Stats uses i_Left only to skip
    // entries, so its order never reaches the file.
    EXPECT_NE(error.find("Knife, Chihuahua"), std::string::npos) << error;
    EXPECT_EQ(error.find("Shark"), std::string::npos) << error;
}

}  // namespace
