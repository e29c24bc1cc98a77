/*
 * Boots the game, shows a level's arena through LevelDebugView and steps frames, a fixed count
 * when headless and by the clock in a window, then prints one line on the arena and both fighters.
 * The level text is parsed before the game is built, so a malformed number costs no boot; the
 * arena check comes after it, as it reads the game's configuration and template library. Both
 * refuse a level by throwing StartupError, while a failed screenshot returns 2.
 */
#include "LevelMode.h"

#include <charconv>
#include <chrono>
#include <iostream>
#include <string>

#include "combat/AI.h"
#include "combat/Player.h"
#include "engine/app/Application.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/ragdoll/RagdollBehaviour.h"
#include "engine/render/Window.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "framework/GameConfig.h"
#include "framework/Level.h"
#include "framework/LevelDebugView.h"

namespace duel_app {
namespace {

using CorvaneSDKSlim::StartupError;

int ParseLevel(const std::string& i_Text) {
    int level = 0;
    const char* end = i_Text.data() + i_Text.size();
    const auto [at, error] = std::from_chars(i_Text.data(), end, level);
    // from_chars stops at the first character it cannot use, so "12x" gives 12 with at short of
    // the end and is refused. An empty text, "+3", "0" and a number too big for an int are refused
    // as well.
    if (error != std::errc() || at != end || level < 1)
        throw StartupError("--level " + i_Text + ": expected a level number from 1 up");
    return level;
}

void CheckLevel(int i_Level) {
    const auto* config = CorvaneSDKSlim::GameConfig::Instance();
    const engine::TemplateRef* arena = config ? config->Levels.GetLevelData(i_Level, 0) : nullptr;
    if (!arena)
        throw StartupError("--level " + std::to_string(i_Level) + ": the level lists give no arena for this level");
    if (!engine::TemplateLibrary::Has(arena->name))
        throw StartupError("--level " + std::to_string(i_Level) + ": arena template \"" + arena->name + "\" is not in the content");
}

const char* Stance(const Character* i_Fighter) {
    if (!i_Fighter) return "missing";
    // Death is tested first, so a dead fighter lying on the floor reads as dead, not down.
    if (i_Fighter->IsPlayerDead()) return "dead";
    return i_Fighter->IsUnpinnedOrGettingUp() ? "down" : "standing";
}

std::string Summary(engine::Scene& i_Scene, const LevelDebugView& i_View) {
    engine::SceneObject* arena = i_Scene.Find("Debug Arena");
    Level* level = arena ? arena->GetComponent<Level>() : nullptr;
    // The number comes from the view, since the N and B keys may have moved on from the level the
    // run started with.
    std::string text = "level " + std::to_string(i_View.LevelNumber());
    if (!level) return text + " arena missing";
    const auto* config = CorvaneSDKSlim::GameConfig::Instance();
    if (const engine::TemplateRef* arena = config ? config->Levels.GetLevelData(i_View.LevelNumber(), 0) : nullptr)
        text += " arena " + arena->name;
    text += " player " + std::string(Stance(level->Player()));
    text += " opponent " + std::string(Stance(level->AI()));
    return text;
}

// Real frame times (capped by the engine's maximum step) until the window closes or the frame
// budget is spent; the last frame of a budget can be saved.
bool RunWindowed(CorvaneSDKSlim::DuelGame& i_Game, const LevelModeOptions& i_Options) {
    engine::Application& app = i_Game.App();
    auto last = std::chrono::steady_clock::now();
    for (int frame = 0; !app.QuitRequested() && (i_Options.Frames < 0 || frame < i_Options.Frames); ++frame) {
        const auto now = std::chrono::steady_clock::now();
        float delta = std::chrono::duration<float>(now - last).count();
        last = now;
        // On the first frame only the moment between two clock reads has passed, so the default
        // step is used instead.
        if (frame == 0 || delta <= 0) delta = engine::Application::kDefaultFrameTime;
        app.StepFrame(delta);
    }
    // Without a frame budget there is no last frame to save, so the screenshot path is ignored.
    if (i_Options.Screenshot.empty() || i_Options.Frames < 0) return true;
    if (i_Game.GetWindow()->SaveScreenshot(i_Options.Screenshot)) return true;
    std::cerr << "duel: could not save the screenshot to " << i_Options.Screenshot << std::endl;
    return false;
}

}  // namespace

int RunLevelMode(const CorvaneSDKSlim::DuelGameOptions& i_Game, const LevelModeOptions& i_Options) {
    const int level = ParseLevel(i_Options.Level);
    CorvaneSDKSlim::DuelGame game(i_Game);
    CheckLevel(level);
    LevelDebugView* view = LevelDebugView::Open(game.Scene(), level);
    if (i_Game.Headless) {
        game.App().StepFrames(i_Options.Frames < 0 ? 600 : i_Options.Frames);
    } else if (!RunWindowed(game, i_Options)) {
        return 2;
    }
    std::cout << Summary(game.Scene(), *view) << std::endl;
    return 0;
}

}  // namespace duel_app
