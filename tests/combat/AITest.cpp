/*
 * Plays the computer opponent through choosing weapons, picking a throw and winding up for it, in
 * a live scene with pools, a shop and a turn controller. Tests about weapons write the catalogue,
 * set the level and call SetWeaponList, whose list the later weapon set-ups walk through.
 * RandomThrow decides between the exact shot and a random one, and LaunchVelocity reports the
 * result. The wind-up needs the AITurn state and a call to Willing, then advances as frames are
 * stepped. Level, catalogue and AiParameters live in shared singletons, so a test sets the values
 * it depends on before it acts.
 */
#include <algorithm>
#include <map>
#include <set>

#include "DuelistFixture.h"
#include "aiming/VostraStaticFunctions.h"
#include "combat/AI.h"
#include "economy/ShopManager.h"
#include "economy/ShopsData.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "framework/GameplayController.h"
#include "framework/PoolManager.h"
#include "services/StorageManager.h"
#include "weapons/Throwables.h"

namespace duelist_test {
namespace {

using engine::BehaviourState;

// The opponent on a floor, with the pools of two weapons, the turn controller and a shop whose
// weapon items the test writes.
struct OpponentFixture : DuelistFixture {
    AI* ai = nullptr;

    // The name is taken from the enum, so two items differ only in weapon, unlock method and
    // required level, the three values these tests vary.
    static ItemData Item(eWeaponType i_Weapon, eItemUnlockMethod i_Method, int i_RequiredLevel) {
        ItemData d;
        d.ItemType = eItemType::Weapon;
        d.Name = std::string(engine::EnumName(i_Weapon));
        d.m_WeaponType = i_Weapon;
        d.UnlockMethod = i_Method;
        d.RequiredLevel = i_RequiredLevel;
        return d;
    }
    // The shop's weapon catalogue.
    static void Weapons(std::vector<ItemData> i_Items) {
        // Builds a whole new catalogue and hands its ownership to the singleton, so a second call
        // replaces the first instead of adding to it. Call SetWeaponList afterwards to draw from
        // the new items.
        auto data = std::make_unique<ShopsData>();
        ::ShopData shop;
        shop.m_ItemType = eItemType::Weapon;
        shop.m_Items = std::move(i_Items);
        // Indexing comes after the items are moved in, since an index made earlier would cover an
        // empty list.
        shop.IndexItems();
        data->ShopData.push_back(std::move(shop));
        ShopsData::SetInstance(std::move(data));
    }

    // The order counts: the weapon templates are registered before the pool definition that names
    // them, an empty catalogue is in place before the ShopManager is added, and the opponent is
    // spawned last, when the managers and the floor exist.
    void SetUp() override {
        DuelistFixture::SetUp();
        // The file's base name is also the key the template is stored under, and it must match the
        // names in the pool definition below.
        for (const char* w : {"KnifeThrowable", "AxeThrowable", "RockThrowable"})
            engine::TemplateLibrary::Add(engine::AssetDatabase::ReadJson(std::string("templates/weapons/") + w + ".json"), w);
        engine::TemplateLibrary::Build(engine::Json::parse(R"({ "name": "PoolManager", "components": [ { "type": "PoolManager",
            "PoolItemsDefinition": { "keyData": ["KnifeThrowable", "AxeThrowable", "RockThrowable"],
              "valueData": [ { "Template": "KnifeThrowable", "InitialQuantity": 2 }, { "Template": "AxeThrowable", "InitialQuantity": 2 },
                             { "Template": "RockThrowable", "InitialQuantity": 2 } ] } } ] })"),
                                       "test", *scene, nullptr);
        scene->CreateObject("StorageManager")->AddComponent<CorvaneSDKSlim::StorageManager>();
        Weapons({});
        scene->CreateObject("ShopManager")->AddComponent<ShopManager>();
        scene->CreateObject("GameplayController")->AddComponent<GameplayController>();
        Ground();
        // Stands at z = 3 turned by 180 degrees, so its throws go towards -z; that is why the
        // launch angles in these tests lie above 90 degrees.
        ai = Spawn<AI>("AIFighter", Vec3(0, 0, 3), 180);
    }
    // The base fixture cleans up first and the shared catalogue is dropped after it, so the next
    // test can't inherit this one's items.
    void TearDown() override {
        DuelistFixture::TearDown();
        ShopsData::ResetInstance();
    }
    // Sets the stored level only. Tests that depend on weapons call SetWeaponList after it,
    // because the level decides which items qualify.
    void Level(int i_Level) { CorvaneSDKSlim::StorageManager::Instance()->SetCurrentLevel(i_Level); }
    // Every weapon of the catalogue, free from level 0.
    void AllWeapons() {
        std::vector<ItemData> items;
        // Counts on the weapon types being numbered 0 to 29 without gaps. A new weapon type needs
        // a higher bound here to be covered.
        for (int w = 0; w < 30; ++w) items.push_back(Item(static_cast<eWeaponType>(w), eItemUnlockMethod::Unlocked, 0));
        Weapons(items);
    }
    // Asks for the knife on each turn on purpose: any other weapon in the result must then come
    // from the opponent's own list. Each call also moves the list on by one, so the results depend
    // on how many turns were taken before.
    std::vector<eWeaponType> Turns(int i_Count) {
        std::vector<eWeaponType> used;
        for (int i = 0; i < i_Count; ++i) {
            ai->SetupWeapon(eWeaponType::Knife);
            used.push_back(ai->WeaponType());
        }
        return used;
    }
};

// A list holds only eight weapons in shuffled order, so a single one proves little. The test
// gathers forty lists per level and checks their union: if 27 weapons qualify and the shuffle is
// even, one list misses a given weapon 19 times in 27, and forty in a row miss it less than once
// in a million.
TEST_F(OpponentFixture, NeverTakesTheLaunchersOrTheHolyGrenadeAndNoGrenadeOnLevelOne) {
    AllWeapons();
    for (int level : {1, 2, 5, 30}) {
        Level(level);
        std::set<eWeaponType> seen;
        for (int attempt = 0; attempt < 40; ++attempt) {
            ai->SetWeaponList();
            const auto& list = ai->PresentWeaponList();
            // Eight is the cap. A long catalogue is cut to it, while three qualifying weapons give
            // a list of three, as the cycling test shows.
            EXPECT_EQ(list.size(), 8u);
            seen.insert(list.begin(), list.end());
        }
        for (eWeaponType never : {eWeaponType::RPG, eWeaponType::HomingMissle, eWeaponType::HolyGrenade})
            EXPECT_FALSE(seen.count(never)) << "level " << level << " weapon " << static_cast<int>(never);
        // Checks both directions: the grenade must be absent on level 1 and must turn up at least
        // once in forty lists on levels 2, 5 and 30.
        EXPECT_EQ(seen.count(eWeaponType::Grenade) > 0, level != 1) << "level " << level;
        EXPECT_GE(seen.size(), 20u) << "the shuffle reaches most weapons";
    }
}

// Only the Unlocked method counts; the axe, rock and hammer stay out although they require level
// 0. The required level must be passed, not just reached: the sword with 4 is missing on level 4
// and appears on level 5, the mace-like entry with 5 appears on level 6.
TEST_F(OpponentFixture, OnlyFreeWeaponsOfReachedLevelsQualify) {
    Weapons({
        Item(eWeaponType::Knife, eItemUnlockMethod::Unlocked, 0),  Item(eWeaponType::Axe, eItemUnlockMethod::AD, 0),
        Item(eWeaponType::Rock, eItemUnlockMethod::Cash, 0),      Item(eWeaponType::Hammer, eItemUnlockMethod::Included, 0),
        Item(eWeaponType::Sword, eItemUnlockMethod::Unlocked, 4), Item(eWeaponType::Mase, eItemUnlockMethod::Unlocked, 5),
    });
    struct Case {
        int level;
        std::set<eWeaponType> expected;
    };
    for (const Case& c : {Case{1, {eWeaponType::Knife}}, Case{4, {eWeaponType::Knife}},
                          Case{5, {eWeaponType::Knife, eWeaponType::Sword}},
                          Case{6, {eWeaponType::Knife, eWeaponType::Sword, eWeaponType::Mase}}}) {
        Level(c.level);
        ai->SetWeaponList();
        const auto& list = ai->PresentWeaponList();
        // Compared as sets because the order of the list is shuffled.
        EXPECT_EQ(std::set<eWeaponType>(list.begin(), list.end()), c.expected) << "level " << c.level;
    }
}

TEST_F(OpponentFixture, CyclesThroughItsListInOrderWhateverIsAsked) {
    Weapons({Item(eWeaponType::Knife, eItemUnlockMethod::Unlocked, 0),
                   Item(eWeaponType::Axe, eItemUnlockMethod::Unlocked, 0),
                   Item(eWeaponType::Rock, eItemUnlockMethod::Unlocked, 0)});
    Level(3);
    ai->SetWeaponList();
    // A copy, so the expected order stays fixed whatever the turns below do to the opponent's own
    // list.
    const std::vector<eWeaponType> order = ai->PresentWeaponList();
    ASSERT_EQ(order.size(), 3u);
    // Seven turns over three weapons give the indices 0, 1, 2, 0, 1, 2, 0. The list wraps twice
    // and ends on the first weapon, which the last check relies on.
    const std::vector<eWeaponType> used = Turns(7);
    for (size_t i = 0; i < used.size(); ++i) EXPECT_EQ(used[i], order[i % 3]) << "turn " << i;
    // The pool of the chosen weapon follows it.
    EXPECT_EQ(ai->WeaponType(), order[0]);
}

// The only item is unlocked by an ad, so the list stays empty. The set-up must cope with that and
// leave the hand empty, not fall back on the knife it was asked for.
TEST_F(OpponentFixture, WithoutAQualifyingWeaponItTakesNothing) {
    Weapons({Item(eWeaponType::Axe, eItemUnlockMethod::AD, 0)});
    Level(2);
    ai->SetWeaponList();
    EXPECT_TRUE(ai->PresentWeaponList().empty());
    ai->WeaponSetup(eWeaponType::Knife);
    EXPECT_EQ(ai->HeldThrowable(), nullptr);
}

// Up to level 3 the chance is 0.15 whatever the config says, shown with both 0.2 and 0.9; from
// level 4 the configured value applies.
TEST_F(OpponentFixture, ExactShotOddsAreGentlerOnTheFirstThreeLevels) {
    // A reference into the shared config, so the writes in the loop are what the opponent reads on
    // its next throw.
    auto& params = CorvaneSDKSlim::GameConfig::Instance()->GamePlay.AiParameters;
    struct Case {
        int level;
        float probability;
        float expected;
    };
    for (const Case& c : {Case{0, 0.2f, 0.15f}, Case{1, 0.2f, 0.15f}, Case{3, 0.9f, 0.15f}, Case{4, 0.2f, 0.2f},
                          Case{12, 0.2f, 0.2f}, Case{12, 0.6f, 0.6f}}) {
        Level(c.level);
        params.CorrectShotProbability = c.probability;
        // At a chance of 0.6 the share over 6000 throws has a standard deviation of about 0.006,
        // so the tolerance of 0.02 leaves a little over three of them. Fewer throws would make the
        // test fail by chance.
        const int n = 6000;
        int correct = 0;
        for (int i = 0; i < n; ++i) {
            ai->RandomThrow();
            correct += ai->IsCorrectShot();
        }
        EXPECT_NEAR(correct / static_cast<float>(n), c.expected, 0.02f) << "level " << c.level;
    }
}

TEST_F(OpponentFixture, RandomThrowsStayInTheirLevelsRanges) {
    auto& params = CorvaneSDKSlim::GameConfig::Instance()->GamePlay.AiParameters;
    params.BeginnerAngles = {100, 150};
    params.BeginnerForce = {4, 9};
    struct Case {
        int level;
        engine::Vec2 angles, forces;
    };
    // Level 2 must use the beginner ranges and level 7 the general ones from the config.
    for (const Case& c : {Case{2, params.BeginnerAngles, params.BeginnerForce},
                          Case{7, params.PossibleAngleChecks, params.PossibleForceValueChecks}}) {
        Level(c.level);
        for (int i = 0; i < 500; ++i) {
            ai->RandomThrow();
            // An exact shot takes its angle and force from the arena, not from these ranges, so it
            // is left out.
            if (ai->IsCorrectShot()) continue;
            const Vec3 v = ai->LaunchVelocity();
            const float speed = glm::length(v);
            // The direction's angle, counted on from the range's start (a range may pass 180 degrees).
            float angle = std::atan2(v.y, v.z) * engine::math::kRad2Deg;
            // For a range of 170 to 200, a throw at 190 degrees comes out of atan2 as -170 and is
            // lifted back to 190. The small margin keeps an angle that rounds to just under the
            // range's start from being lifted by a full turn.
            if (angle < c.angles.x - 1e-3f) angle += 360;
            EXPECT_FLOAT_EQ(v.x, 0);
            EXPECT_GE(speed, c.forces.x - 1e-4f);
            EXPECT_LE(speed, c.forces.y + 1e-4f);
            EXPECT_GE(angle, c.angles.x - 1e-3f) << "level " << c.level;
            EXPECT_LE(angle, c.angles.y + 1e-3f) << "level " << c.level;
        }
    }
}

// Chances of 0 and 1 force the kind of throw, so each branch can be checked without counting odds.
TEST_F(OpponentFixture, ExactShotUsesTheArenaValuesAndKeepsTheLastRandomThrow) {
    Level(5);
    auto& params = CorvaneSDKSlim::GameConfig::Instance()->GamePlay.AiParameters;
    params.CorrectShotProbability = 0;
    ai->RandomThrow();
    const Vec3 random = ai->LaunchVelocity();
    params.CorrectShotProbability = 1;
    ai->RandomThrow();
    ASSERT_TRUE(ai->IsCorrectShot());
    const Vec3 v = ai->LaunchVelocity();
    EXPECT_NEAR(glm::length(v), 7, 1e-4f);
    const Vec3 d = VostraStaticFunctions::AngleToVector3(130);
    EXPECT_NEAR(glm::dot(glm::normalize(v), d), 1, 1e-5f);
    // Takes the force first and the angle second. The new values show in LaunchVelocity at once,
    // without another RandomThrow.
    ai->SetCorrectShotAngles(11, 100);
    EXPECT_NEAR(glm::length(ai->LaunchVelocity()), 11, 1e-4f);
    // A correct shot draws only its chance, leaving the random throw's values as they were.
    params.CorrectShotProbability = 1;
    uint64_t before = engine::Random::Draws();
    ai->RandomThrow();
    EXPECT_EQ(engine::Random::Draws() - before, 1u);
    params.CorrectShotProbability = 0;
    before = engine::Random::Draws();
    ai->RandomThrow();
    // One draw for the chance and two more for the throw's own values. Adding or dropping a draw
    // shifts the random sequence for everything after it.
    EXPECT_EQ(engine::Random::Draws() - before, 3u);
    EXPECT_NE(ai->LaunchVelocity(), random);
}

// The wind-up lasts 4 seconds: after one frame and 3.5 s the weapon is still held, and 0.6 s
// later, at about 4.1 s, it has flown.
TEST_F(OpponentFixture, WindsUpForTheThrowDurationThenThrowsAndWaits) {
    Weapons({Item(eWeaponType::Knife, eItemUnlockMethod::Unlocked, 0)});
    Level(5);
    ai->SetWeaponList();
    ai->RandomThrow();
    GameplayController::Instance()->SetGameState(eGameplayState::AITurn);
    ai->Willing();
    app->StepFrame();
    Throwables* weapon = ai->HeldThrowable();
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->AttackingTag(), "BodyPart") << "the opponent's weapons strike the player";
    EXPECT_GT(ai->AimLine()->PositionCount(), 1) << "the aiming line shows during the wind-up";
    Seconds(3.5f);
    EXPECT_FALSE(weapon->IsThrown());
    Seconds(0.6f);
    EXPECT_TRUE(weapon->IsThrown());
    EXPECT_EQ(GameplayController::Instance()->CurrentGameState(), eGameplayState::Waiting);
    EXPECT_EQ(ai->AimLine()->PositionCount(), 0);
    EXPECT_FLOAT_EQ(ai->WindUpTime(), 0);
    ASSERT_NE(weapon->Body(), nullptr);
    EXPECT_LT(weapon->Body()->AngularVelocity().x, 0) << "spun about world left";
}

TEST_F(OpponentFixture, KnockedDownDuringTheWindUpWaitsAndKeepsItsTime) {
    Weapons({Item(eWeaponType::Rock, eItemUnlockMethod::Unlocked, 0)});
    Level(5);
    ai->SetWeaponList();
    ai->RandomThrow();
    GameplayController::Instance()->SetGameState(eGameplayState::AITurn);
    ai->Willing();
    Seconds(2);
    Throwables* weapon = ai->HeldThrowable();
    ASSERT_NE(weapon, nullptr);
    const float spent = ai->WindUpTime();
    EXPECT_NEAR(spent, 2, 0.05f);
    ai->Behaviour()->SetState(BehaviourState::Unpinned);
    float down = 0;
    // The limit of 10 s keeps a fighter that never stands up from hanging the test; the assertion
    // after the loop reports that case.
    while (ai->IsUnpinnedOrGettingUp() && down < 10) {
        app->StepFrame();
        down += 1 / 60.0f;
        if (!ai->IsUnpinnedOrGettingUp()) break;  // stood up during this frame's physics
        ASSERT_FALSE(weapon->IsThrown()) << "thrown while down";
        ASSERT_EQ(ai->AimLine()->PositionCount(), 0);
        ASSERT_FLOAT_EQ(ai->WindUpTime(), spent);
    }
    ASSERT_LT(down, 10) << "it got up";
    // Makes sure the fighter really was down for a while, so the checks inside the loop ran on
    // many frames.
    EXPECT_GT(down, 0.5f);
    // Up again: the rest of the wind-up, then the throw.
    Seconds(4 - spent - 0.2f);
    EXPECT_FALSE(weapon->IsThrown());
    Seconds(0.3f);
    EXPECT_TRUE(weapon->IsThrown());
}

TEST_F(OpponentFixture, OutsideItsTurnItDoesNothing) {
    Weapons({Item(eWeaponType::Knife, eItemUnlockMethod::Unlocked, 0)});
    Level(5);
    ai->SetWeaponList();
    ai->Willing();
    GameplayController::Instance()->SetGameState(eGameplayState::PlayerTurn);
    // Longer than the 4 s wind-up, so a throw wrongly started by Willing would have had time to
    // show.
    Seconds(5);
    EXPECT_EQ(ai->HeldThrowable(), nullptr);
    EXPECT_FLOAT_EQ(ai->WindUpTime(), 0);
}

}  // namespace
}  // namespace duelist_test
