/*
 * Checks two kinds of level dressing: the opponents' nicknames and the scrolling backgrounds. The
 * first nickname test needs just a bare scene and its own text, while the others boot the whole
 * game to compare against real configuration. The background tests drive the manager through the
 * stored level and the game's start and reset, then read the results from scene objects and the
 * camera.
 */
#include <gtest/gtest.h>

#include "damage/Background.h"
#include "damage/BackgroundManager.h"
#include "damage/BackgroundPart.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "framework/GameConfig.h"
#include "framework/GameManager.h"
#include "harness/GameHarness.h"
#include "screens/NicknamesManager.h"
#include "services/StorageManager.h"

using CorvaneSDKSlim::GameConfig;

// Only names of at most six characters become opponent names; the shuffle moves every name.
TEST(Nicknames, ShortNamesOnlyAndTheShuffleMovesEveryEntry) {
    engine::Scene scene;
    engine::Scene::SetCurrent(&scene);
    auto* names = scene.CreateObject("Nicknames")->AddComponent<NicknamesManager>();
    // The text mixes spaces and line breaks around the commas and ends in a newline; entries must
    // come out trimmed, with no empty ones. Sevench has seven letters and is left out of Names(),
    // Sixsix with six is just short enough.
    names->SetNicknames(" Ace, Shadowblade ,Bo,Sevench,\nZoë, Sixsix\n");
    EXPECT_EQ(names->Nicknames(), (std::vector<std::string>{"Ace", "Shadowblade", "Bo", "Sevench", "Zoë", "Sixsix"}));
    EXPECT_EQ(names->Names(), (std::vector<std::string>{"Ace", "Bo", "Zoë", "Sixsix"}));
    const std::vector<std::string> before = names->Nicknames();
    const std::vector<std::string> picked = names->GetRandomNicknames(4);
    ASSERT_EQ(picked.size(), 4u);
    // The picking call reorders the stored list itself, so comparing it with the copy taken
    // earlier shows whether an entry kept its place.
    for (size_t i = 0; i < before.size(); ++i) EXPECT_NE(names->Nicknames()[i], before[i]) << i;
    // Asking for more than there are gives the whole list of six, long names included, rather than
    // failing or repeating names.
    EXPECT_EQ(names->GetRandomNicknames(50).size(), before.size());
    // Clears the global pointer before the local scene goes out of scope.
    engine::Scene::SetCurrent(nullptr);
}

// The configuration's opponent names are the authoring step's output for the shipped list.
TEST(Nicknames, ConfigurationHoldsTheShortNamesOfTheResource) {
    testing_harness::GameHarness game(2);
    std::vector<std::string> loaded;
    NicknamesManager::Instance()->loadNicknames(loaded);
    EXPECT_EQ(GameConfig::Instance()->GamePlay.MatchMakingParameters.m_Names, loaded);
    // size() counts bytes, so an accented letter in UTF-8 uses up more than one of the allowed
    // length.
    for (const std::string& n : loaded) EXPECT_LE(n.size(), NicknamesManager::kMaxNameLength) << n;
}

namespace {
BackgroundManager* Backgrounds(engine::Scene& i_Scene) { return i_Scene.FindComponent<BackgroundManager>(true); }
}  // namespace

// Levels cycle through the backgrounds (with four, level 5 shows the first again), and the camera
// takes the active one's sky.
TEST(Backgrounds, LevelsCycleThroughTheBackgrounds) {
    testing_harness::GameHarness game(2);
    BackgroundManager* manager = Backgrounds(game.Scene());
    ASSERT_NE(manager, nullptr);
    // Fatal on purpose: the loops below index four backgrounds directly.
    ASSERT_EQ(manager->Backgrounds().size(), 4u);
    struct Case {
        int level, index;
    };
    // The index is (level - 1) % 4, so level 5 gives 0 and level 10 gives 9 % 4 = 1.
    for (Case c : {Case{1, 0}, Case{3, 2}, Case{4, 3}, Case{5, 0}, Case{10, 1}}) {
        SCOPED_TRACE(c.level);
        CorvaneSDKSlim::StorageManager::Instance()->SetCurrentLevel(c.level);
        // The level has to be stored first, because the reset takes no argument and picks the
        // background from the stored level.
        manager->ResetBG();
        EXPECT_EQ(manager->ActiveIndex(), c.index);
        for (size_t i = 0; i < 4; ++i)
            EXPECT_EQ(manager->Backgrounds()[i]->GetSceneObject().ActiveSelf(), static_cast<int>(i) == c.index);
        EXPECT_EQ(engine::Camera::Main()->BackgroundColor(), manager->Backgrounds()[static_cast<size_t>(c.index)]->m_SkyColor);
    }
}

// While a level plays, each layer drifts against the player's movement along Z at its own rate.
TEST(Backgrounds, LayersDriftAgainstThePlayerAtTheirOwnRates) {
    testing_harness::GameHarness game(2);
    BackgroundManager* manager = Backgrounds(game.Scene());
    CorvaneSDKSlim::GameManager::Instance()->StartGame();
    game.Frames(2);
    ASSERT_TRUE(manager->CanMove());
    engine::SceneObject* walker = game.Scene().CreateObject("Walker");
    Background* active = manager->Backgrounds()[static_cast<size_t>(manager->ActiveIndex())];
    // The layers follow a stand-alone object instead of the fighter, so nothing else in the level
    // moves their target. The second argument is the reference position: going from z = -2.6 to
    // -0.6 is the movement of 2.
    for (BackgroundPart* part : active->Parts()) part->Track(&walker->GetTransform(), engine::Vec3(0, 0, -2.6f));
    walker->GetTransform().SetPosition({0, 0, -0.6f});  // two units forward
    // Gives the layers time to settle before their positions are compared within 0.001.
    game.Seconds(3);
    const auto& rates = GameConfig::Instance()->GamePlay.BackgroundParameters.BackgroundData;
    for (BackgroundPart* part : active->Parts()) {
        SCOPED_TRACE(static_cast<int>(part->m_BGPart));
        // A layer with a rate of 0.5 would end at z = -1; the minus sign is the drift against the
        // movement.
        EXPECT_NEAR(part->GetTransform().Position().z, -2 * rates.SpeedCoefficientOf(part->m_BGPart), 1e-3f);
        EXPECT_EQ(part->GetTransform().Position().x, 0);
    }
    CorvaneSDKSlim::GameManager::Instance()->ResetGame();
    EXPECT_FALSE(manager->CanMove());
}
