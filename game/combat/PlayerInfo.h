#pragma once
// The player's identity on the welcome screen: a name field and a flag picked from a snapping
// list that the flag button opens and closes. Stored when the level starts: the name as typed
// (plain text, cut to kMaxNameLength characters) and both the flag panel's position and the
// flag's own sprite index, so the health bar shows the chosen flag whatever the panel order.
//
// Children: "Flag Button" (button), "Main Flag" (image), "Name Field" (input field), "Flags"
// (the snapping list, with a scale animation; its panels carry Flag).
#include <vector>

#include "engine/scene/ComponentRegistry.h"

namespace engine {
class Image;
class InputField;
class ScrollSnap;
}  // namespace engine
namespace CorvaneSDKSlim {
class ExtendedButton;
class ScaleAnimation;
}  // namespace CorvaneSDKSlim
class Flag;

class PlayerInfo : public engine::Component {
    ENGINE_COMPONENT(PlayerInfo)
public:
    static constexpr int kMaxNameLength = 12;

    void GetFlagAndName();
    void StoreInfo();
    void OnCentered();
    void onReset();

    bool IsFlagListOpen() const { return m_Clicked; }
    const std::vector<Flag*>& Flags() const { return m_Flags; }
    engine::ScrollSnap* Snap() const { return m_Snap; }
    engine::InputField* NameField() const { return m_PlayerNameText; }
    engine::Image* MainFlag() const { return m_MainFlag; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ToggleFlags();
    Flag* CentredFlag() const;

    engine::ScrollSnap* m_Snap = nullptr;
    CorvaneSDKSlim::ExtendedButton* m_FlagButton = nullptr;
    std::vector<Flag*> m_Flags;
    engine::InputField* m_PlayerNameText = nullptr;
    engine::Image* m_MainFlag = nullptr;
    CorvaneSDKSlim::ScaleAnimation* m_Animation = nullptr;
    bool m_Clicked = false;
    int m_CenteredIndex = -1;  // as the list last reported it
};
