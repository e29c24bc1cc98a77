// The real game, booted headless on level 1: the arena is built on load, and starting the level
// puts both fighters on their spawn points, where they stand once the duel wakes them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <glm/geometric.hpp>
#include <string>
#include <unistd.h>

#include "combat/AI.h"
#include "combat/Player.h"
#include "damage/DismemberedBodyPart.h"
#include "damage/DismembermentManager.h"
#include "engine/ragdoll/RagdollBehaviour.h"
#include "engine/scene/SceneObject.h"
#include "framework/GameManager.h"
#include "framework/Level.h"
#include "framework/LevelManager.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Reflector.h"
#include "framework/DuelGame.h"
#include "harness/GameHarness.h"

namespace {

using CorvaneSDKSlim::GameManager;

TEST(LevelBoot, LevelOneIsBuiltOnLoadAndBothFightersStandAfterTheStart) {
    testing_harness::GameHarness game(3);
    game.Frames(5);
    Level* level = LevelManager::Instance()->CurrentLevelStructure();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->GetSceneObject().Name().rfind("Level_Structure_1", 0), 0u) << level->GetSceneObject().Name();
    EXPECT_FALSE(level->GetSceneObject().ActiveSelf());
    EXPECT_EQ(level->Player(), nullptr);

    GameManager::Instance()->StartGame();
    game.Frames(1);
    ASSERT_TRUE(level->GetSceneObject().ActiveSelf());
    ASSERT_NE(level->Player(), nullptr);
    ASSERT_NE(level->AI(), nullptr);
    // What match-making does once it has found an opponent and the duel begins.
    level->SetAIVisibility();
    level->SetAllPlayersActive();
    game.Seconds(3);
    for (Character* c : {static_cast<Character*>(level->Player()), static_cast<Character*>(level->AI())}) {
        const engine::Transform* spawn = c == level->Player() ? level->PlayerPosTransform() : level->AIPosTransform();
        const engine::Vec3 centre = c->CharacterCenter()->Position();
        EXPECT_EQ(c->Behaviour()->State(), engine::BehaviourState::Puppet) << c->GetSceneObject().Name();
        EXPECT_FALSE(c->IsPlayerDead());
        EXPECT_LT(glm::distance(engine::Vec2(centre.x, centre.z), engine::Vec2(spawn->Position().x, spawn->Position().z)), 0.3f);
        // Upright: the head is well above the floor it stands on.
        float headHeight = 0;
        for (DismemberedBodyPart* part : c->DismemberedManager()->BodyParts())
            if (part->Part() == eBodyPart::Head) headHeight = part->GetTransform().Position().y - spawn->Position().y;
        EXPECT_GT(headHeight, 1.2f) << c->GetSceneObject().Name();
    }
}

// Removes the first descendant named i_Name.
bool Drop(engine::Json& i_Node, const std::string& i_Name) {
    auto it = i_Node.find("children");
    if (it == i_Node.end()) return false;
    for (auto c = it->begin(); c != it->end(); ++c) {
        if (c->value("name", "") == i_Name) {
            it->erase(c);
            return true;
        }
        if (Drop(*c, i_Name)) return true;
    }
    return false;
}

// Content whose arena or fighter lacks a child the code binds does not start: the error names
// the file and the missing name.
TEST(LevelBoot, AMissingBoundNameStopsStartUpNamingFileAndName) {
    namespace fs = std::filesystem;
    const struct {
        const char* file;
        const char* name;
    } cases[] = {{"templates/arenas/Level_Structure_3.json", "AI Pos"},
                 {"templates/arenas/Level_Structure_7.json", "Player Pos"},
                 {"templates/fighters/AIFighter.json", "ThrowableSpawn"}};
    int run = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const fs::path dir = fs::temp_directory_path() /
                             ("duel-missing-name-" + std::to_string(::getpid()) + "-" + std::to_string(++run));
        fs::remove_all(dir);
        fs::copy(engine::AssetDatabase::DefaultRoot(), dir, fs::copy_options::recursive);
        engine::Json j = engine::Json::parse(std::ifstream(dir / c.file));
        ASSERT_TRUE(Drop(j, c.name));
        std::ofstream(dir / c.file) << j.dump(1);
        CorvaneSDKSlim::DuelGameOptions o;
        o.InMemoryPrefs = true;
        o.AssetsDir = dir;
        std::string message;
        try {
            CorvaneSDKSlim::DuelGame game(o);
        } catch (const CorvaneSDKSlim::StartupError& e) {
            message = e.what();
        }
        fs::remove_all(dir);
        EXPECT_NE(message.find(c.file), std::string::npos) << message;
        EXPECT_NE(message.find(c.name), std::string::npos) << message;
    }
    engine::AssetDatabase::SetRoot(engine::AssetDatabase::DefaultRoot());
}

}  // namespace
