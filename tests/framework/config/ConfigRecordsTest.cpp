/*
 * Tests the lookups on four small configuration records: animations by type, the default coin
 * animation, collectables by key and screen resolutions by size. They are filled in memory, one of
 * them through the JSON reader, and a lookup without a match yields a default entry or null.
 */
#include <gtest/gtest.h>

#include "economy/AnimationData.h"
#include "economy/CollectableDataDic.h"
#include "economy/EarnObjectData.h"
#include "ui/ResolutionsData.h"

namespace {

// Level_Complete_No_Thanks has no entry of its own, so it receives the Default entry and its
// amount of 1. A type with an entry must not be sent to the default.
TEST(AnimationData, LookupsFallBackToDefault) {
    AnimationData data;
    data.SendAnim[eCollectableSendAnimType::Default].LinearAnimMode.SendAmount = 1;
    data.SendAnim[eCollectableSendAnimType::Level_Complete_Claim].LinearAnimMode.SendAmount = 2;

    struct Case {
        eCollectableSendAnimType key;
        int expectedAmount;
    };
    const Case cases[] = {{eCollectableSendAnimType::Default, 1},
                          {eCollectableSendAnimType::Level_Complete_Claim, 2},
                          {eCollectableSendAnimType::Level_Complete_No_Thanks, 1}};
    for (const Case& k : cases) {
        ASSERT_NE(data.GetSendAnim(k.key), nullptr);
        EXPECT_EQ(data.GetSendAnim(k.key)->LinearAnimMode.SendAmount, k.expectedAmount);
    }
    // The receive table is empty, so even the fallback finds nothing and callers get null.
    EXPECT_EQ(data.GetReceiveAnim(eCollectableReceiveAnimType::Default), nullptr) << "no entry, no default";
}

TEST(EarnObjectData, DefaultAnimationIsTheDefaultSendersEntry) {
    EarnObjectData data;
    EXPECT_EQ(data.DefaultEarnObjectUIAnimData(), nullptr);
    data.EarnObjectUIAnimData[eCoinSenderType::LevelComplete_Claim].LinearMode.CoinsNumber = 3;
    EXPECT_EQ(data.DefaultEarnObjectUIAnimData(), nullptr) << "another sender's entry is not the default";
    data.EarnObjectUIAnimData[eCoinSenderType::Default].LinearMode.CoinsNumber = 9;
    ASSERT_NE(data.DefaultEarnObjectUIAnimData(), nullptr);
    EXPECT_EQ(data.DefaultEarnObjectUIAnimData()->LinearMode.CoinsNumber, 9);
}

// The JSON value holds no type; reading the dictionary copies each key into its entry, so an entry
// can be passed on without its key.
TEST(CollectableDataDic, EntriesCarryTheirKeyAsType) {
    CollectableDataDic dic;
    engine::ReadFromJson(engine::Json::parse(R"({"keyData": ["Coin"], "valueData": [{"InitialValue": 5}]})"), dic,
                         "hud.json");
    ASSERT_NE(dic.Find(eCollectableType::Coin), nullptr);
    EXPECT_EQ(dic.Find(eCollectableType::Coin)->Type, eCollectableType::Coin);
    EXPECT_EQ(dic.Find(eCollectableType::Coin)->InitialValue, 5);
}

TEST(ResolutionsData, FindsAnEntryInEitherOrientation) {
    ResolutionsData data;
    data.m_ResolutionDatas = {{"Phone", 1125, 2436, 458}, {"Tablet", 1536, 2048, 264.5f}};
    struct Case {
        int width, height;
        const char* expected;
    };
    // Swapped sides still match, but both must come from the same entry: 1125 is the phone's width
    // and 2048 the tablet's height, so that pair finds nothing.
    const Case cases[] = {{1125, 2436, "Phone"}, {2436, 1125, "Phone"}, {2048, 1536, "Tablet"}, {1125, 2048, nullptr}};
    for (const Case& k : cases) {
        const ResolutionData* found = data.GetResolutionData(k.width, k.height);
        if (!k.expected) {
            EXPECT_EQ(found, nullptr);
        } else {
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->Name, k.expected);
        }
    }
    EXPECT_EQ(data.m_ResolutionDatas[1].ToString(), "Tablet 1536, 2048, 264.5");
}

}  // namespace
