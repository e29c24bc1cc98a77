/*
 * Checks the life of a held weapon from throw to reset, then the tables that describe the weapons.
 * The first two tests drive a real KnifeCutter through the fixture's scene: Throw gives it a rigid
 * body and frees it from the hand, and Reset undoes both. The others need no simulation and cover
 * the stats check, the mapping from weapon to pool and the shipped configuration.
 */
#include <gtest/gtest.h>

#include "WeaponFixture.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetError.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "weapons/KnifeCutter.h"

namespace weapons_test {

TEST_F(WeaponFixture, ThrowCreatesOneBodyOfTheWeaponMassAndPinsToThePlaneAfterUnscaledDelay) {
    // The mass is set before the throw because the body is only created by Throw, which is
    // expected to take its mass from this table.
    params->WeaponStats[eWeaponType::Knife].WeaponMass = 3.5f;
    Ground();
    KnifeCutter* knife = Weapon<KnifeCutter>(eWeaponType::Knife, Vec3(0.4f, 1.5f, 0));
    EXPECT_EQ(knife->Body(), nullptr);
    // Slow motion must not hold the weapon off the duel plane any longer.
    engine::Time::SetTimeScale(0.2f);
    knife->Throw();
    knife->Push(Vec3(1.0f, 3.0f, 2.0f));
    ASSERT_NE(knife->Body(), nullptr);
    EXPECT_FLOAT_EQ(knife->Body()->Mass(), 3.5f);
    engine::Rigidbody* body = knife->Body();
    // A second Throw on a flying weapon must keep the existing body, not add another or replace
    // it.
    knife->Throw();
    EXPECT_EQ(knife->Body(), body);

    // The pin must fall between the two waits, roughly 0.15 s and 0.19 s of unscaled time. At time
    // scale 0.2 those 0.19 s are only 0.038 s of game time, so a delay counted in scaled time
    // would still be running at the second check.
    const float start = engine::Time::UnscaledTime();
    while (engine::Time::UnscaledTime() - start < 0.15f) Steps(1);
    EXPECT_NE(knife->GetTransform().Position().x, 0.0f);
    while (engine::Time::UnscaledTime() - start < 0.19f) Steps(1);
    EXPECT_FLOAT_EQ(knife->GetTransform().Position().x, 0.0f);
    // The push had a sideways part of 1.0, so x staying at 0 for another 30 frames shows that the
    // axis is frozen and was not just set once.
    Steps(30);
    EXPECT_FLOAT_EQ(knife->GetTransform().Position().x, 0.0f);
    EXPECT_TRUE(engine::HasAny(body->Constraints(), engine::RigidbodyConstraints::FreezePositionX));
}

TEST_F(WeaponFixture, ResetPutsTheWeaponBackInTheHandWithoutBody) {
    engine::SceneObject* hand = scene->CreateObject("Hand", nullptr);
    hand->GetTransform().SetPosition(Vec3(0, 1, 2));
    KnifeCutter* knife = Weapon<KnifeCutter>(eWeaponType::Knife, Vec3(0, 0, 0));
    knife->GetSceneObject().SetParent(hand, false);
    knife->GetTransform().SetLocalPosition(Vec3(0.1f, 0.2f, 0.3f));
    // SetRefs comes after the local position is set, since that is the pose Reset must bring back
    // at the end.
    knife->SetRefs();
    knife->Throw();
    Steps(20);
    EXPECT_EQ(knife->GetTransform().Parent(), nullptr);
    // The throw left the knife without a parent. It goes back under the hand before Reset, because
    // the restored position is local and means the grip only relative to the hand.
    knife->GetSceneObject().SetParent(hand, true);
    knife->Reset(nullptr);
    EXPECT_EQ(knife->Body(), nullptr);
    EXPECT_FALSE(knife->Col()->IsEnabled());
    EXPECT_FALSE(knife->IsThrown());
    EXPECT_EQ(knife->GetTransform().LocalPosition(), Vec3(0.1f, 0.2f, 0.3f));
}

TEST_F(WeaponFixture, StatsCheckNamesEveryMissingWeapon) {
    WeaponStatsDic stats;
    for (const WeaponCatalogue::Entry& e : WeaponCatalogue::Entries())
        if (e.Type != eWeaponType::Shark && e.Type != eWeaponType::Mase) stats[e.Type] = ThrowableProperties{};
    // A plain try block is used since the message itself is inspected: it must name the file and
    // both absent weapons, but not Knife, which has an entry.
    try {
        WeaponCatalogue::CheckStats(stats, "config/GameConfig.json");
        FAIL() << "an incomplete table must not load";
    } catch (const engine::AssetError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("config/GameConfig.json"), std::string::npos);
        EXPECT_NE(what.find("Mase"), std::string::npos);
        EXPECT_NE(what.find("Shark"), std::string::npos);
        EXPECT_EQ(what.find("Knife"), std::string::npos);
    }
    // Default values are enough to pass, so the check looks for the presence of entries and not
    // for sensible numbers.
    stats[eWeaponType::Shark] = ThrowableProperties{};
    stats[eWeaponType::Mase] = ThrowableProperties{};
    EXPECT_NO_THROW(WeaponCatalogue::CheckStats(stats, "config/GameConfig.json"));
}

TEST_F(WeaponFixture, CatalogueMapsOutOfRangeValuesToPoolZero) {
    EXPECT_EQ(WeaponCatalogue::PoolOf(eWeaponType::Chihuahua), ePoolType::ChihuhuaThrowable);
    EXPECT_EQ(WeaponCatalogue::PoolOf(eWeaponType::Mase), ePoolType::MaseThrowable);
    EXPECT_EQ(WeaponCatalogue::PoolOf(static_cast<eWeaponType>(30)), static_cast<ePoolType>(0));
    EXPECT_EQ(WeaponCatalogue::PoolOf(static_cast<eWeaponType>(-1)), static_cast<ePoolType>(0));
    // Each entry sits at the index equal to its enum value, so a new weapon must be added at the
    // matching place in both.
    for (int i = 0; i < WeaponCatalogue::kWeaponCount; ++i)
        EXPECT_EQ(static_cast<int>(WeaponCatalogue::Entries()[static_cast<size_t>(i)].Type), i);
}

}  // namespace weapons_test

namespace weapons_test {

TEST(WeaponConfiguration, ShippedTableHasEveryWeaponAndFragmentSpeeds) {
    CorvaneSDKSlim::GameConfig config;
    engine::AssetDatabase::LoadInto("config/GameConfig.json", config);
    const WeaponParameter& w = config.GamePlay.WeaponParameters;
    EXPECT_NO_THROW(WeaponCatalogue::CheckStats(w.WeaponStats, "config/GameConfig.json"));
    for (const WeaponCatalogue::Entry& e : WeaponCatalogue::Entries()) {
        const ThrowableProperties* p = w.WeaponStats.Find(e.Type);
        ASSERT_NE(p, nullptr);
        EXPECT_GT(p->Damage, 0) << e.ClassName;
        EXPECT_GT(p->WeaponMass, 0) << e.ClassName;
    }
    // Min may equal Max, which gives a constant push, but it may not be zero or negative.
    for (const RandomRangeValue* r : {&w.BananaFragmentPushForce, &w.ShurikenFragmentPushForce, &w.HolyGrenadeFramentPushForce}) {
        EXPECT_GT(r->Min, 0);
        EXPECT_LE(r->Min, r->Max);
    }
}

}  // namespace weapons_test
