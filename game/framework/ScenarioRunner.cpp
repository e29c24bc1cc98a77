/*
 * Plays a parsed scenario against a live game, turning each command into queued input, stepped
 * frames or output. Run takes the commands in order and hands each to Execute, which queues
 * pointer or key events and then steps the application so the game consumes them before the next
 * command starts. A closed window or a quit command sets m_Stop, which ends the loop normally; a
 * command that cannot be carried out throws ScenarioError, which Run turns into kFailed. StateLine
 * only reads the managers and copes with those that do not exist yet.
 */
#include "framework/ScenarioRunner.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <ostream>

#include "combat/AI.h"
#include "combat/Character.h"
#include "combat/Player.h"
#include "damage/DismembermentManager.h"
#include "engine/app/Application.h"
#include "engine/input/Keyboard.h"
#include "engine/render/Window.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTestDriver.h"
#include "framework/DuelGame.h"
#include "framework/GameManager.h"
#include "framework/GameplayController.h"
#include "framework/Level.h"
#include "framework/LevelManager.h"
#include "economy/ShopManager.h"
#include "screens/HUDManager.h"
#include "framework/ShortcutsManager.h"
#include "services/StorageManager.h"
#include "weapons/WeaponButton.h"
#include "weapons/WeaponSelectionManager.h"
#include "ui/MenuManager.h"

namespace CorvaneSDKSlim {
namespace {

// Rounds to the nearest frame, so a float quotient just under a whole number does not lose a
// frame. With a frame time of 1/60 s, 0.5 gives 30 frames and 0.005 gives 0, so so short a wait
// runs no frame.
int FramesOf(float i_Seconds) {
    return static_cast<int>(std::lround(i_Seconds / engine::Application::kDefaultFrameTime));
}


// The nullptr becomes a JSON null, which keeps "no fighter or no body to measure" distinct from
// any real health value.
nlohmann::json HealthOf(const Character* i_Fighter) {
    if (!i_Fighter || !i_Fighter->DismemberedManager()) return nullptr;
    return i_Fighter->DismemberedManager()->BodyHealth();
}

}  // namespace

ScenarioRunner::ScenarioRunner(DuelGame& i_Game, std::ostream& i_Out, std::ostream& i_Err)
    : m_Game(i_Game), m_Out(i_Out), m_Err(i_Err) {}

int ScenarioRunner::Run(const ScenarioScript& i_Script) {
    // Cleared for each run, so a runner whose last script ended by quit can play another.
    m_Stop = false;
    try {
        for (const ScenarioCommand& c : i_Script.Commands()) {
            Execute(i_Script, c);
            if (m_Stop) break;
        }
    } catch (const ScenarioError& e) {
        // The message already starts with file and line, since Execute puts its location before
        // every fault it throws. Other exception types are not caught here and reach the caller.
        m_Err << e.what() << std::endl;
        return kFailed;
    }
    return 0;
}

// The quit request is tested before each frame and once more after the last, so a window closed
// during the final frame is still reported. A count of 0 runs nothing and just gives the current
// answer.
bool ScenarioRunner::StepFrames(int i_Count) {
    engine::Application& app = m_Game.App();
    for (int i = 0; i < i_Count; ++i) {
        if (app.QuitRequested()) return false;
        app.StepFrame(engine::Application::kDefaultFrameTime);
    }
    return !app.QuitRequested();
}

void ScenarioRunner::Execute(const ScenarioScript& i_Script, const ScenarioCommand& i_Command) {
    using eKind = ScenarioCommand::eKind;
    const std::string where = i_Script.Where(i_Command);
    bool open = true;
    switch (i_Command.Kind) {
        case eKind::Wait: open = StepFrames(FramesOf(i_Command.Seconds)); break;
        case eKind::Frames: open = StepFrames(i_Command.Frames); break;
        // Both checks come before any event is queued, so a failed tap leaves the interface
        // untouched and the message tells a missing element from a covered one.
        case eKind::Tap: {
            const std::string& name = i_Command.Text;
            if (!engine::UiTestDriver::FindActive(name, &m_Game.Scene()))
                throw ScenarioError(where + ": tap: no \"" + name + "\" on screen");
            if (!engine::UiTestDriver::IsTappable(name)) {
                engine::Vec2 at;
                engine::UiTestDriver::CenterOf(name, at);
                // What the raycast hits at the element's centre is named as the cover; with no
                // hit, the element itself is reported as not taking taps.
                engine::SceneObject* top = m_Game.Ui().Events().Raycast(at);
                throw ScenarioError(where + ": tap: \"" + name + "\" is " +
                                    (top ? "covered by \"" + top->Name() + "\"" : std::string("not taking taps")));
            }
            engine::UiTestDriver::Tap(name);
            // Tapping only queues events; these frames let the interface work through them, so the
            // next command sees the result. A tap counts as zero moves.
            open = StepFrames(engine::UiTestDriver::FramesFor(0));
            break;
        }
        case eKind::Drag: {
            // A drag needs at least one move to reach its end point: 0 seconds gives max(1, 0) =
            // 1.
            const int moves = std::max(1, FramesOf(i_Command.Seconds));
            engine::UiTestDriver::Drag(i_Command.From, i_Command.To, moves);
            open = StepFrames(engine::UiTestDriver::FramesFor(moves));
            break;
        }
        case eKind::Screenshot:
            // No window means a headless run: the command is noted and passed over, so the same
            // script can still finish with 0 there.
            if (engine::Window* window = m_Game.GetWindow()) {
                if (!window->SaveScreenshot(i_Command.Text))
                    throw ScenarioError(where + ": screenshot: cannot write \"" + i_Command.Text + "\"");
            } else {
                m_Err << where << ": screenshot skipped: a headless run draws nothing" << std::endl;
            }
            break;
        // The name is dereferenced without a test because ParseLine refuses a key that FunctionKey
        // does not know.
        case eKind::Key: {
            // Down in one frame, up in the next, as a quick press on the keyboard.
            const engine::Key key = *ShortcutsManager::FunctionKey(i_Command.Text);
            engine::Keyboard::Push(key, true);
            open = StepFrames(1);
            // Released even when the window closed in the frame between, so the key is not left
            // down.
            engine::Keyboard::Push(key, false);
            if (open) open = StepFrames(1);
            break;
        }
        // Runs no frame: the line shows the state exactly as the previous command left it.
        case eKind::State: m_Out << StateLine() << std::endl; break;
        case eKind::Quit: m_Stop = true; break;
    }
    if (!open) m_Stop = true;  // the window was closed: the player ended the run
}

std::string ScenarioRunner::StateLine() const {
    nlohmann::json s;
    s["frame"] = engine::Time::FrameCount();
    // Rounded to milliseconds to keep the output short: 1.23456 becomes 1235 / 1000 = 1.235.
    s["time"] = std::round(engine::Time::GameTime() * 1000.0) / 1000.0;
    // Both branches are wrapped in json because the conditional operator needs one common type.
    s["gameState"] = GameManager::IsInstanceNull() ? nlohmann::json(nullptr)
                                                    : nlohmann::json(engine::EnumName(GameManager::Instance()->GameState));
    s["turnState"] = GameplayController::IsInstanceNull()
                         ? nlohmann::json(nullptr)
                         : nlohmann::json(engine::EnumName(GameplayController::Instance()->CurrentGameState()));
    const bool storage = !StorageManager::IsInstanceNull();
    s["level"] = storage ? nlohmann::json(StorageManager::Instance()->CurrentLevel()) : nlohmann::json(nullptr);
    // The fighters of the current attempt; null before the level has spawned them.
    const Level* level = LevelManager::IsInstanceNull() ? nullptr : LevelManager::Instance()->CurrentLevelStructure();
    s["playerHealth"] = HealthOf(level ? level->Player() : nullptr);
    s["aiHealth"] = HealthOf(level ? level->AI() : nullptr);
    s["coins"] = storage ? nlohmann::json(StorageManager::Instance()->CoinsAmount()) : nlohmann::json(nullptr);
    // The battle deck by slot and the weapons the bar offers now, so a run shows what it deals from.
    nlohmann::json deck = nlohmann::json::array();
    // An empty slot is written as null rather than left out, so the position in the array stays
    // the slot number. Without a shop manager the array is empty, not null.
    if (!ShopManager::IsInstanceNull())
        for (int slot = 0; slot < ShopsData::kDeckSize; ++slot) {
            const ItemData* item = ShopManager::Instance()->DeckItemAt(slot);
            deck.push_back(item ? nlohmann::json(item->Name) : nlohmann::json(nullptr));
        }
    s["deck"] = deck;
    nlohmann::json bar = nlohmann::json::array();
    // Only buttons that hold an item and are active in the hierarchy count; a hidden or absent bar
    // gives an empty array.
    if (HUDManager* hud = HUDManager::IsInstanceNull() ? nullptr : HUDManager::Instance())
        if (WeaponSelectionManager* weapons = hud->WeaponManager(); weapons && weapons->IsShown())
            for (const WeaponButton* b : weapons->Buttons())
                if (b->ButtonItemData() && b->GetSceneObject().ActiveInHierarchy()) bar.push_back(b->ButtonItemData()->Name);
    s["bar"] = bar;
    s["screens"] = MenuManager::IsInstanceNull() ? nlohmann::json(nullptr) : nlohmann::json(MenuManager::Instance()->OpenedScreens);
    // Called without an indent, dump keeps everything on one line. The json type sorts its keys,
    // so the order of the assignments above does not show in the output.
    return s.dump();
}

}  // namespace CorvaneSDKSlim
