/*
 * Checks the JSON form of an insertion-ordered dictionary, stored as two parallel lists in which
 * keyData[i] belongs to valueData[i]. The tests cover duplicate keys, a write and read back, lists
 * of unequal length and unknown enum names. Failing reads go through a helper that turns the
 * exception into its text, so that the tests can look for the file and field it names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetError.h"
#include "weapons/WeaponStatsDic.h"

namespace {

std::vector<eWeaponType> KeysInOrder(const WeaponStatsDic& i_Dic) {
    std::vector<eWeaponType> keys;
    for (const auto& [key, value] : i_Dic) keys.push_back(key);
    return keys;
}

// Catches just engine::AssetError; an exception of another type leaves the helper and fails the
// test.
std::string ReadError(const engine::Json& i_Data) {
    WeaponStatsDic dic;
    try {
        // The last argument is the root of the field path, which is why the messages are expected
        // to say WeaponStats.valueData and not valueData alone.
        engine::ReadFromJson(i_Data, dic, "stats.json", "WeaponStats");
    } catch (const engine::AssetError& e) {
        return e.what();
    }
    return "";
}

TEST(SerializedDictionary, RepeatedKeyKeepsLastValueAtFirstPosition) {
    // Knife is stored with 1, Rock with 2, then the second Knife overwrites 1 with 3 without
    // moving behind Rock.
    const auto data = engine::Json::parse(R"({"keyData": ["Knife", "Rock", "Knife"],
                                              "valueData": [{"Damage": 1}, {"Damage": 2}, {"Damage": 3}]})");
    WeaponStatsDic dic;
    engine::ReadFromJson(data, dic, "stats.json");

    ASSERT_EQ(dic.Count(), 2u);
    EXPECT_EQ(dic.Find(eWeaponType::Knife)->Damage, 3);
    EXPECT_EQ(dic.Find(eWeaponType::Rock)->Damage, 2);
    EXPECT_EQ(KeysInOrder(dic), (std::vector<eWeaponType>{eWeaponType::Knife, eWeaponType::Rock}));
}

TEST(SerializedDictionary, RoundTripKeepsPairsAndInsertionOrder) {
    WeaponStatsDic dic;
    // Inserted against both value and hash order, so an unordered walk would show.
    dic[eWeaponType::Shark].Damage = 29;
    dic[eWeaponType::Knife].Damage = 1;
    dic[eWeaponType::Molotov].WeaponMass = 4;
    // Removing a middle entry must keep the others in order: Shark, Molotov, Grenade remain, so
    // Molotov's mass of 4 is expected at valueData[1].
    dic.Remove(eWeaponType::Knife);
    dic[eWeaponType::Grenade].PushForce = 7;

    const engine::Json written = engine::WriteToJson(dic);
    EXPECT_EQ(written["keyData"], engine::Json::parse(R"(["Shark", "Molotov", "Grenade"])"));
    ASSERT_EQ(written["valueData"].size(), 3u);
    EXPECT_EQ(written["valueData"][1]["WeaponMass"], 4);

    WeaponStatsDic read;
    engine::ReadFromJson(written, read, "stats.json");
    EXPECT_EQ(KeysInOrder(read), KeysInOrder(dic));
    for (const auto& [key, value] : dic) EXPECT_EQ(*read.Find(key), value);
}

TEST(SerializedDictionary, ShortValueListIsAnErrorNamingTheField) {
    const std::string error = ReadError(engine::Json::parse(R"({"keyData": ["Knife", "Rock"], "valueData": [{}]})"));
    EXPECT_NE(error.find("stats.json"), std::string::npos) << error;
    EXPECT_NE(error.find("WeaponStats.valueData"), std::string::npos) << error;
}

TEST(SerializedDictionary, LongerValueListIgnoresTheSurplus) {
    WeaponStatsDic dic;
    engine::ReadFromJson(engine::Json::parse(R"({"keyData": ["Axe"], "valueData": [{"Damage": 5}, {"Damage": 6}]})"), dic,
                         "stats.json");
    ASSERT_EQ(dic.Count(), 1u);
    EXPECT_EQ(dic.Find(eWeaponType::Axe)->Damage, 5);
}

TEST(SerializedDictionary, UnknownEnumNameNamesFieldAndName) {
    // Both lists have two elements, so the unknown name is the sole reason to fail. The index in
    // the path counts from 0, which makes Spoon keyData[1].
    const std::string error = ReadError(engine::Json::parse(R"({"keyData": ["Knife", "Spoon"], "valueData": [{}, {}]})"));
    EXPECT_NE(error.find("WeaponStats.keyData[1]"), std::string::npos) << error;
    EXPECT_NE(error.find("\"Spoon\""), std::string::npos) << error;
}

}  // namespace
