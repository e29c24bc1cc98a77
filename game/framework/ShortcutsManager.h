#pragma once
// Developer shortcuts (only with --debug): function keys that call the game state machine's debug
// simulations, and F1 for a help overlay that lists them. The shortcuts call nothing else, so
// every state they reach is one the game itself reaches.
//   F1 help   F2 complete   F3 fail   F4 fail with revive   F5 next level   F6 previous level
//   F7 reset level   F8 reset game
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Keyboard.h"
#include "engine/scene/ComponentRegistry.h"

namespace CorvaneSDKSlim {

class ShortcutsManager : public engine::Component {
    ENGINE_COMPONENT(ShortcutsManager)
public:
    struct Shortcut {
        engine::Key Key;
        std::string Name;
        std::function<void()> Action;
    };
    static constexpr engine::Key kHelpKey = engine::Key::F1;

    // Adds the shortcuts to the scene (one per scene).
    static ShortcutsManager* Open(engine::Scene& i_Scene);
    // "F1".."F12" to its key; empty for any other name.
    static std::optional<engine::Key> FunctionKey(const std::string& i_Name);
    static std::string KeyName(engine::Key i_Key);

    const std::vector<Shortcut>& Shortcuts() const { return m_Shortcuts; }
    // The help overlay's text: one line per key.
    std::string HelpText() const;
    bool IsHelpShown() const { return m_Help != nullptr; }
    void SetHelpShown(bool i_Shown);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::vector<Shortcut> m_Shortcuts;
    engine::SceneObject* m_Help = nullptr;
};

}  // namespace CorvaneSDKSlim
