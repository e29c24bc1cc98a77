/*
 * Plays a duel between two pooled fighters in a small arena and checks when and how it is decided.
 * SetUp builds the game manager and the arena, subscribes two counters to the win and loss events,
 * then spawns the fighters and starts the game. Tests kill fighters, step the application frame by
 * frame, and compare the counters, the game state and the stored level. The events and the time
 * scale outlive one fixture, so TearDown has to unsubscribe and restore them.
 */
#include "../damage/DamageFixture.h"
#include "engine/time/Time.h"
#include "framework/GameManager.h"
#include "framework/Level.h"
#include "ui/MenuManager.h"

namespace damage_test {
namespace {

using CorvaneSDKSlim::GameManager;

// Opening a screen does nothing and no screen ever counts as open, so the duel runs without any
// user interface.
struct QuietMenus : CorvaneSDKSlim::MenuManager {
    void OpenMenuScreen(const std::string&) override {}
    bool IsScreenOpened(const std::string&) const override { return false; }
};

// One arena with both fighters spawned from their pools, and the game state machine it reports to.
class LevelTest : public DamageFixture {
protected:
    // Order matters: the templates go into the library before the pools name them, and the
    // characters are spawned before the game starts.
    void SetUp() override {
        DamageFixture::SetUp();
        Json player = FighterTemplate(true), ai = FighterTemplate(false);
        player["name"] = "TestPlayer";
        ai["name"] = "TestAI";
        engine::TemplateLibrary::Add(player, "(test)");
        engine::TemplateLibrary::Add(ai, "(test)");
        Pools({{"Player", "TestPlayer"}, {"AI", "TestAI"}});
        {
            engine::SceneBatch batch(*scene);
            scene->CreateObject("menus")->AddComponent<QuietMenus>();
            game = scene->CreateObject("game")->AddComponent<GameManager>();
            batch.Close();
        }
        storage->SetCurrentLevel(3);
        const Json arena = {{"name", "Test Arena"},
                            {"components", {{{"type", "Level"}, {"m_Force", 6.5}, {"m_Angle", 125}}}},
                            {"children", {{{"name", "Marks"}, {"children", {{{"name", "Player Pos"}, {"position", {0, 0, -2.6}}},
                                                                           {{"name", "AI Pos"}, {"position", {0, 0, 2.6}},
                                                                            {"rotation", {0, 180, 0}}}}}}}}};
        level = engine::TemplateLibrary::Build(arena, "(test arena)", *scene, nullptr)->GetComponent<Level>();
        // Reset here because one test calls SetUp again for each of its cases on the same object,
        // where the member initialisers do not run a second time.
        completed = failed = 0;
        GameManager::OnLevelCompleted.Subscribe(this, [this] { ++completed; });
        GameManager::OnLevelFailedNoContinue.Subscribe(this, [this] { ++failed; });
        level->SpawnCharacters();
        game->StartGame();
    }
    void TearDown() override {
        GameManager::OnLevelCompleted.UnsubscribeAll(this);
        GameManager::OnLevelFailedNoContinue.UnsubscribeAll(this);
        engine::Time::SetTimeScale(1);
        DamageFixture::TearDown();
    }
    void Kill(Character* i_Fighter) { i_Fighter->DismemberedManager()->HealthReduction(500, false); }
    // Rounds to the nearest whole number of steps: with a step of 1/60 s, 1.5 s gives 90.5, cut to
    // 90 frames.
    void Seconds(float s) { app->StepFrames(static_cast<int>(s / physics_test::kStep + 0.5f), physics_test::kStep); }

    GameManager* game = nullptr;
    Level* level = nullptr;
    int completed = 0;
    int failed = 0;
};

TEST_F(LevelTest, SpawnsBothFightersOnTheirPoints) {
    ASSERT_NE(level->Player(), nullptr);
    ASSERT_NE(level->AI(), nullptr);
    EXPECT_NEAR(glm::length(level->Player()->GetTransform().Position() - engine::Vec3(0, 0, -2.6f)), 0, 0.05f);
    EXPECT_NEAR(glm::length(level->AI()->GetTransform().Position() - engine::Vec3(0, 0, 2.6f)), 0, 0.05f);
    EXPECT_FALSE(level->AI()->GetSceneObject().ActiveSelf()) << "hidden until match-making shows it";
}

TEST_F(LevelTest, TheFirstDeathDecidesTheDuelOnceAfterPointNineSecondsOfGameTime) {
    struct Case {
        const char* what;
        bool playerFirst;
        bool bothAtOnce;
        float timeScale;
        bool win;
    };
    // In the third row the player is killed first and the result is still a win, because the
    // opponent is already down when that death is heard.
    const Case cases[] = {
        {"the opponent dies, then the player", false, false, 1, true},
        {"the player dies, then the opponent: the loss stands", true, false, 1, false},
        {"both are dead when the first death is heard", true, true, 1, true},
        {"slow motion stretches the delay", false, false, 0.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework has already run SetUp once, so each case first tears down the previous
        // arena; the last one is left to the framework's own TearDown.
        TearDown();
        SetUp();
        engine::Time::SetTimeScale(c.timeScale);
        Character* first = c.playerFirst ? static_cast<Character*>(level->Player()) : level->AI();
        Character* second = c.playerFirst ? static_cast<Character*>(level->AI()) : level->Player();
        if (c.bothAtOnce) second->KillCharacter();  // down without its death being heard yet
        Kill(first);
        Kill(second);
        // A repeated death of the first fighter must not decide the duel a second time.
        Kill(first);
        EXPECT_TRUE(level->IsCompletionCalled());
        // At normal speed this is 51 frames, or 0.85 s; at half speed it is 102 frames for the
        // same game time. The second step adds 7 or 13 frames, which ends at about 0.97 s or 0.96
        // s, just past the 0.9 s mark.
        app->StepFrames(static_cast<int>(0.85f / c.timeScale * 60), physics_test::kStep);
        EXPECT_EQ(completed + failed, 0) << "not before 0.9 s of game time";
        app->StepFrames(static_cast<int>(0.1f / c.timeScale * 60) + 1, physics_test::kStep);
        EXPECT_EQ(completed, c.win ? 1 : 0);
        EXPECT_EQ(failed, c.win ? 0 : 1);
        EXPECT_EQ(game->GameState, c.win ? eGameState::Finished : eGameState::GameOver);
        EXPECT_EQ(storage->CurrentLevel(), c.win ? 4 : 3) << "a win raises the level exactly once";
        Seconds(2);
        EXPECT_EQ(completed + failed, 1);
    }
}

TEST_F(LevelTest, DeathsOfFightersFromElsewhereAreNotThisArenasBusiness) {
    // Created through the fixture rather than spawned by the level, so the level must ignore its
    // death; the 1.5 s wait below is longer than the 0.9 s delay.
    AI* stranger = Fighter<AI>(engine::Vec3(0, 0, 8), 180);
    Kill(stranger);
    EXPECT_FALSE(level->IsCompletionCalled());
    Seconds(1.5f);
    EXPECT_EQ(completed + failed, 0);
}

}  // namespace
}  // namespace damage_test
