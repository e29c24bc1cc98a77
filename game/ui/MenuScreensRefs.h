#pragma once
// The screen registry, at the root of the menu canvas. When created it hands itself to the menu
// manager and registers every screen below it (inactive ones included) under the name of the
// screen's class; the first screen of a class wins and later ones are ignored.
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace CorvaneSDKSlim {

class MenuScreenBase;

class MenuScreensRefs : public engine::Component {
    ENGINE_COMPONENT(MenuScreensRefs)
public:
    struct Entry {
        std::string Name;
        MenuScreenBase* Screen;
    };
    // The direct children carrying a screen, as listed by the editor action.
    std::vector<MenuScreenBase*> ScreensList;
    // The registry, in registration order.
    std::vector<Entry> MenuScreenList;

    void Awake() override;
    void OnDestroy() override;

    // Registers unless the name is taken.
    void AddScreen(const std::string& i_Name, MenuScreenBase& i_Screen);
    MenuScreenBase* Find(std::string_view i_Name) const;

    // Editor actions: list the direct children with screens; deactivate the listed screens.
    void CollectDirectChildren();
    void DeactivateListedScreens();
};

}  // namespace CorvaneSDKSlim
