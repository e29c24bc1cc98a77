/*
 * Checks how a pool manager fills its pools, hands objects out and takes them back. Each test
 * builds a manager from JSON definitions, then moves objects between the available and active
 * lists with Dequeue and Queue, or raises the game reset event. The results are read from the
 * scene tree, where each pool has a holder object, and from the manager's own lists. The template
 * library, clock and random generator are global, so the fixture sets them up anew before each
 * test.
 */
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "framework/GameManagerBase.h"
#include "framework/PoolManager.h"

using CorvaneSDKSlim::PoolManager;

namespace {
struct PoolFixture : ::testing::Test {
    // Declared before the application, which is constructed with a reference to it; members are
    // destroyed in reverse, so the scene also outlives the application.
    engine::Scene scene;
    engine::Application app{scene};

    void SetUp() override {
        engine::Time::Reset();
        // A fixed seed makes random picks the same on every run.
        engine::Random::Seed(3);
        engine::TemplateLibrary::Clear();
        engine::TemplateLibrary::Add(engine::Json::parse(R"({"name": "Knife"})"));
        engine::TemplateLibrary::Add(engine::Json::parse(R"({"name": "Red"})"));
        engine::TemplateLibrary::Add(engine::Json::parse(R"({"name": "Blue"})"));
    }
    void TearDown() override { engine::TemplateLibrary::Clear(); }

    // Builds a pool manager from JSON definitions, the way the game scene does.
    PoolManager* Make(const char* i_Definitions, engine::SceneObject* i_Existing = nullptr) {
        // The definitions are pasted in as the value of one field, so they must form a complete
        // JSON object.
        engine::Json node = engine::Json::parse(std::string(R"({"name": "Pools", "components": [{"type": "PoolManager", "PoolItemsDefinition": )") +
                                                i_Definitions + "}]}");
        (void)i_Existing;
        return engine::TemplateLibrary::Build(node, "test", scene, nullptr)->GetComponent<PoolManager>();
    }

    static engine::SceneObject* Holder(PoolManager* p, ePoolType t) { return &p->PoolHolderType.at(t)->Object(); }
};

// Names and definitions are matched by position: three copies for the knife pool and one for the
// button pool, both made from the same template.
const char* kKnifeAndButtons = R"({"keyData": ["KnifeThrowable", "WeaponButton"],
    "valueData": [{"Template": "Knife", "InitialQuantity": 3}, {"Template": "Knife", "InitialQuantity": 1}]})";

TEST_F(PoolFixture, PrebakeNamesCopiesByPassAndDequeueTakesTheLast) {
    PoolManager* pools = Make(kKnifeAndButtons);
    engine::SceneObject* holder = Holder(pools, ePoolType::KnifeThrowable);
    EXPECT_EQ(holder->Name(), "KnifeThrowable");
    EXPECT_EQ(holder->Parent()->Name(), "Pool Holder");
    ASSERT_EQ(holder->ChildCount(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(holder->GetChild(i)->Name(), "KnifeThrowable Pool " + std::to_string(i));
        EXPECT_FALSE(holder->GetChild(i)->ActiveSelf());
    }
    // Copies are numbered 0 to 2 and taken from the end of the list, so the first one handed out
    // is number 2. It comes out active and at the requested position.
    engine::SceneObject* first = pools->Dequeue(ePoolType::KnifeThrowable, {1, 2, 3});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "KnifeThrowable Pool 2");
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_EQ(first->GetTransform().Position(), engine::Vec3(1, 2, 3));
}

TEST_F(PoolFixture, ListPoolStartsWithEveryTemplatePerPassAndPicksAmongAvailable) {
    PoolManager* pools = Make(R"({"keyData": ["BloodSplat"], "valueData": [{"UseList": true, "TemplateList": ["Red", "Blue"], "InitialQuantity": 2}]})");
    engine::SceneObject* holder = Holder(pools, ePoolType::BloodSplat);
    // Two passes over two templates make four copies. The number in a name is the pass, not the
    // copy, so children 0 and 1 are both "Pool 0" and child 3 is "Pool 1"; names in a list pool
    // are therefore not unique.
    ASSERT_EQ(holder->ChildCount(), 4u);
    EXPECT_EQ(holder->GetChild(0)->Name(), "BloodSplat Pool 0");
    EXPECT_EQ(holder->GetChild(1)->Name(), "BloodSplat Pool 0");
    EXPECT_EQ(holder->GetChild(3)->Name(), "BloodSplat Pool 1");
    // A set drops duplicates, so a size of 4 after four calls shows that no object was handed out
    // twice while still in use.
    std::set<engine::SceneObject*> seen;
    for (int i = 0; i < 4; ++i) seen.insert(pools->Dequeue(ePoolType::BloodSplat));
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(PoolFixture, EmptyPoolGrowsWithAnUnnumberedCopyThatReturnsLikeAnyOther) {
    // A quantity of 0 still defines the pool and gives it a holder; the first Dequeue finds
    // nothing available and creates a copy.
    PoolManager* pools = Make(R"({"keyData": ["RockThrowable"], "valueData": [{"Template": "Knife", "InitialQuantity": 0}]})");
    engine::SceneObject* grown = pools->Dequeue(ePoolType::RockThrowable);
    ASSERT_NE(grown, nullptr);
    // The name ends in a space with no number, because the copy was not made in a numbered pass.
    EXPECT_EQ(grown->Name(), "RockThrowable Pool ");
    EXPECT_EQ(grown->Parent(), Holder(pools, ePoolType::RockThrowable));
    pools->Queue(ePoolType::RockThrowable, grown);
    EXPECT_EQ(pools->AvailableObjects[ePoolType::RockThrowable].List.size(), 1u);
}

TEST_F(PoolFixture, QueueTwiceKeepsOneEntryAndRestoresTheObject) {
    PoolManager* pools = Make(kKnifeAndButtons);
    engine::SceneObject* knife = pools->Dequeue(ePoolType::KnifeThrowable, {4, 5, 6});
    engine::SceneObject* elsewhere = scene.CreateObject("hand");
    // The object is moved and renamed as a user of the pool might do, so that Queue has something
    // to undo.
    knife->SetParent(elsewhere);
    knife->SetName("thrown");
    pools->Queue(ePoolType::KnifeThrowable, knife);
    pools->Queue(ePoolType::KnifeThrowable, knife);
    auto& available = pools->AvailableObjects[ePoolType::KnifeThrowable].List;
    // The second Queue must not add another entry, or two later callers could be given the same
    // object.
    EXPECT_EQ(std::count(available.begin(), available.end(), knife), 1);
    // The original number is not restored: the object left as "KnifeThrowable Pool 2" and comes
    // back with the bare prefix. Parent, position and active state are reset as well.
    EXPECT_EQ(knife->Name(), "KnifeThrowable Pool ");
    EXPECT_EQ(knife->Parent(), Holder(pools, ePoolType::KnifeThrowable));
    EXPECT_EQ(knife->GetTransform().Position(), engine::Vec3(0));
    EXPECT_FALSE(knife->ActiveSelf());
}

TEST_F(PoolFixture, GameResetReturnsEverythingButWeaponButtons) {
    PoolManager* pools = Make(kKnifeAndButtons);
    engine::SceneObject* a = pools->Dequeue(ePoolType::KnifeThrowable, {1, 0, 0});
    engine::SceneObject* b = pools->Dequeue(ePoolType::KnifeThrowable, {2, 0, 0});
    engine::SceneObject* button = pools->Dequeue(ePoolType::WeaponButton);
    // The event is raised directly, with no game manager in the scene; the pool manager reacts to
    // it by itself.
    CorvaneSDKSlim::GameManagerV1::GameManagerBase::OnGameReset.InvokeSafe();
    EXPECT_TRUE(pools->ActiveObjects[ePoolType::KnifeThrowable].List.empty());
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_FALSE(b->ActiveSelf());
    EXPECT_EQ(a->GetTransform().Position(), engine::Vec3(0));
    // Weapon buttons are the exception: the button stays shown and stays in the active list, so
    // its user still has to return it.
    EXPECT_TRUE(button->ActiveSelf());
    EXPECT_EQ(pools->ActiveObjects[ePoolType::WeaponButton].List.size(), 1u);
}

TEST_F(PoolFixture, PrebuiltPoolsAreKeptUnlessTheDefinitionsChanged) {
    // A scene saved with its pools: the holder has one child per definition.
    engine::Json saved = engine::Json::parse(R"({"name": "Pools",
        "components": [{"type": "PoolManager", "PoolItemsDefinition": {"keyData": ["KnifeThrowable"], "valueData": [{"Template": "Knife", "InitialQuantity": 5}]}}],
        "children": [{"name": "Pool Holder", "children": [{"name": "KnifeThrowable", "children": [{"name": "saved 0"}, {"name": "saved 1"}]}]}]})");
    PoolManager* kept = engine::TemplateLibrary::Build(saved, "test", scene, nullptr)->GetComponent<PoolManager>();
    // One definition matches one saved holder, so the two saved copies are kept although the
    // definition asks for 5. The quantity alone does not trigger a rebuild.
    EXPECT_EQ(kept->AvailableObjects[ePoolType::KnifeThrowable].List.size(), 2u);
    EXPECT_EQ(kept->Dequeue(ePoolType::KnifeThrowable)->Name(), "saved 1");
}

TEST_F(PoolFixture, AddingADefinitionRebuildsAllPools) {
    engine::Json saved = engine::Json::parse(R"({"name": "Pools",
        "components": [{"type": "PoolManager", "PoolItemsDefinition": {"keyData": ["KnifeThrowable", "RockThrowable"],
            "valueData": [{"Template": "Knife", "InitialQuantity": 5}, {"Template": "Knife", "InitialQuantity": 1}]}}],
        "children": [{"name": "Pool Holder", "children": [{"name": "KnifeThrowable", "children": [{"name": "saved 0"}]}]}]})");
    // Two definitions face one saved holder, so every pool is rebuilt from its definition. The
    // knife pool then has exactly 5 entries; keeping the saved copy as well would make 6.
    PoolManager* rebuilt = engine::TemplateLibrary::Build(saved, "test", scene, nullptr)->GetComponent<PoolManager>();
    EXPECT_EQ(rebuilt->AvailableObjects[ePoolType::KnifeThrowable].List.size(), 5u);
    EXPECT_EQ(rebuilt->AvailableObjects[ePoolType::RockThrowable].List.size(), 1u);
}

TEST_F(PoolFixture, UndefinedPoolServesNothing) {
    PoolManager* pools = Make(kKnifeAndButtons);
    // Unlike a pool defined with quantity 0, which grows on demand, a type with no definition
    // gives null, so callers have to check the result.
    EXPECT_EQ(pools->Dequeue(ePoolType::SharkThrowable), nullptr);
}

}  // namespace
