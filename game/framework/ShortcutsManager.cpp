/*
 * Maps function keys to simulations of the game state machine and shows a help panel listing them.
 * Awake fills one table, from which Update runs the actions and HelpText builds the list, so an
 * entry added there appears in both. FunctionKey and KeyName convert between names and key codes,
 * and the scenario code uses FunctionKey to check and press keys by name. The panel is a separate
 * object tracked by m_Help, which SetHelpShown creates and destroys.
 */
#include "framework/ShortcutsManager.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/GameManager.h"

namespace CorvaneSDKSlim {
namespace {
constexpr int kShortcutsHelpSortingOrder = 900;  // above the game's canvases, below a video

// Each key calls one simulation of the game state machine, looked up when pressed.
std::function<void()> ShortcutsSimulation(void (GameManager::*i_Simulation)()) {
    // Captures the member function, not the manager, so the instance is looked up at each press
    // and a press without a GameManager does nothing.
    return [i_Simulation] {
        if (!GameManager::IsInstanceNull()) (GameManager::Instance()->*i_Simulation)();
    };
}
}  // namespace

ShortcutsManager* ShortcutsManager::Open(engine::Scene& i_Scene) {
    // Reusing a found component keeps a second call from adding a manager that would run each
    // shortcut twice.
    if (ShortcutsManager* existing = i_Scene.FindComponent<ShortcutsManager>(true)) return existing;
    engine::SceneObject* o = i_Scene.CreateObject("ShortcutsManager");
    o->SetKeepOnClear(true);
    return o->AddComponent<ShortcutsManager>();
}

std::optional<engine::Key> ShortcutsManager::FunctionKey(const std::string& i_Name) {
    // At most three characters means at most two digits, so the number built below cannot
    // overflow.
    if (i_Name.size() < 2 || i_Name.size() > 3 || (i_Name[0] != 'F' && i_Name[0] != 'f')) return std::nullopt;
    int n = 0;
    for (size_t i = 1; i < i_Name.size(); ++i) {
        if (i_Name[i] < '0' || i_Name[i] > '9') return std::nullopt;
        // For "F12" n goes from 1 to 1 * 10 + 2 = 12.
        n = n * 10 + (i_Name[i] - '0');
    }
    // "F0" and "F13" end here, while "F05" is read as 5 and accepted.
    if (n < 1 || n > 12) return std::nullopt;
    // Relies on F1 to F12 having consecutive values in the key enumeration, as KeyName does in the
    // other direction.
    return static_cast<engine::Key>(static_cast<int>(engine::Key::F1) + n - 1);
}

// The inverse of FunctionKey; expects a function key, since the number is just the distance from
// F1 plus one.
std::string ShortcutsManager::KeyName(engine::Key i_Key) {
    return "F" + std::to_string(static_cast<int>(i_Key) - static_cast<int>(engine::Key::F1) + 1);
}

void ShortcutsManager::Awake() {
    using engine::Key;
    m_Shortcuts = {
        {Key::F2, "Level Complete", ShortcutsSimulation(&GameManager::SimulateLevelCompleted)},
        {Key::F3, "Level Failed", ShortcutsSimulation(&GameManager::SimulateLevelFailed)},
        {Key::F4, "Level Failed With Revive", ShortcutsSimulation(&GameManager::SimulateLevelFailedWithRevive)},
        {Key::F5, "Next Level", ShortcutsSimulation(&GameManager::SimulateNextLevel)},
        {Key::F6, "Previous Level", ShortcutsSimulation(&GameManager::SimulatePrevLevel)},
        {Key::F7, "Reset Level", ShortcutsSimulation(&GameManager::SimulateResetLevel)},
        {Key::F8, "Reset Game", ShortcutsSimulation(&GameManager::SimulateResetGame)},
    };
}

void ShortcutsManager::Update() {
    // Handled apart from the table, which is why HelpText adds its line for the help key
    // separately.
    if (engine::Keyboard::WentDown(kHelpKey)) SetHelpShown(!IsHelpShown());
    for (const Shortcut& s : m_Shortcuts)
        if (engine::Keyboard::WentDown(s.Key)) s.Action();
}

// The panel is a root object, not a child of this one, so it would outlive the manager if it were
// not removed here.
void ShortcutsManager::OnDestroy() { SetHelpShown(false); }

std::string ShortcutsManager::HelpText() const {
    std::string text = KeyName(kHelpKey) + "  this help";
    for (const Shortcut& s : m_Shortcuts) text += "\n" + KeyName(s.Key) + "  " + s.Name;
    return text;
}

void ShortcutsManager::SetHelpShown(bool i_Shown) {
    // Asking for the present state does nothing, so OnDestroy can hide the panel without checking
    // whether it is shown.
    if (i_Shown == IsHelpShown()) return;
    engine::Scene& scene = GetScene();
    if (!i_Shown) {
        scene.Destroy(*m_Help);
        // Cleared together with the object, so no pointer to a destroyed panel remains.
        m_Help = nullptr;
        return;
    }
    // A panel in the top-left corner that takes no taps, so the game stays playable under it.
    // A root canvas of its own, like the video screen's, so it sorts above the game's canvases.
    m_Help = scene.CreateObject("Shortcuts Help");
    m_Help->SetKeepOnClear(true);
    m_Help->AddComponent<engine::RectTransform>();
    m_Help->AddComponent<engine::Canvas>()->SetSortingOrder(kShortcutsHelpSortingOrder);
    engine::SceneObject* panel = scene.CreateObject("Shortcuts Help Panel", m_Help);
    auto* rt = panel->AddComponent<engine::RectTransform>();
    // Anchors and pivot share the corner, so the position below is a plain offset of 12 from it.
    rt->SetAnchors(engine::Vec2(0, 0), engine::Vec2(0, 0));
    rt->SetPivot(engine::Vec2(0, 0));
    rt->SetAnchoredPosition(engine::Vec2(12, 12));
    // One row of 24 for each shortcut plus one for the help key, and 16 for the margins: 7
    // shortcuts give 24 * 8 + 16 = 208.
    rt->SetSizeDelta(engine::Vec2(330, 24.0f * static_cast<float>(m_Shortcuts.size() + 1) + 16));
    auto* back = panel->AddComponent<engine::Image>();
    back->SetSprite("UI/White");
    back->SetColor(engine::Color{0, 0, 0, 0.85f});
    // Needed on the image and on the text below alike; either one would otherwise catch taps meant
    // for the game.
    back->SetRaycastTarget(false);
    engine::SceneObject* label = scene.CreateObject("Shortcuts Help Text", panel);
    auto* lrt = label->AddComponent<engine::RectTransform>();
    // Stretched over the panel and reduced by 16 each way, the label keeps 208 - 16 = 192 in
    // height, exactly eight rows of 24.
    lrt->SetAnchors(engine::Vec2(0), engine::Vec2(1));
    lrt->SetSizeDelta(engine::Vec2(-16, -16));
    auto* text = label->AddComponent<engine::Text>();
    text->SetText(HelpText());
    text->SetFontSize(18);
    text->SetColor(engine::Color::White());
    text->SetAlignment(engine::TextAlign::UpperLeft);
    text->SetRaycastTarget(false);
}

}  // namespace CorvaneSDKSlim

ENGINE_REGISTER_COMPONENT(CorvaneSDKSlim::ShortcutsManager)
