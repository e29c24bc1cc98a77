#pragma once
// The rate-us popup: five stars and three answers on a canvas of its own. A few listed levels
// may ask, each at most once per install (the black list); a "no" or a "yes" stops all asking;
// five stars followed by "yes" open the app's store page.
//
// Life of the popup:
//   hidden - its canvas object is inactive; only the decision to show runs
//   shown  - the canvas is active, the stars and the three buttons are bound
//
// The component sits on the canvas object it shows and hides (CanvasRoot), so enabling and
// disabling it follow the popup's showing. Children: "PanelBg", "TitleBg", "TitleText",
// "Stars" (one image with a button per star, in order), "ButtonLater", "ButtonNo", "ButtonYes"
// (its image is the yes background) with its label "YesButtonText".
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/ComponentRegistry.h"
#include "screens/RateUsPopupSchema.h"
#include "screens/ePopupMode.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace CorvaneSDKSlim {

class ExtendedButton;

class RateUsPopUp : public engine::Component {
    ENGINE_COMPONENT(RateUsPopUp)
public:
    static constexpr const char* k_IsAllowedToShowKey = "IsAllowedToShow";
    static constexpr const char* k_BlackListKey = "RateUsLevelsBlackList";

    std::vector<RateUsPopupSchema> Schemas;
    int SelectedSchema = 0;
    bool StarsOnByDefault = false;
    std::string Message = "This field is missing a reference.";

    void Reflect(engine::Reflector& r) override;

    // Binds the children by name, once (the interaction manager does it at load, while the
    // popup is still hidden, so a missing child stops start-up), and applies the selected schema.
    void SetRefs();

    // Shows the popup when rate-us is on, the mode is the configured one, the level is listed,
    // not yet asked and asking is still allowed; returns whether it was shown.
    bool TryShowRateUsOnSpecificLevel(int i_Level, ePopupMode i_Mode);
    void ShowRateUs();
    void CloseRateUs();
    bool IsShown() const;

    void StarButtonOnClick(ExtendedButton& i_Star);
    void ButtonLaterOnClick();
    void ButtonNoOnClick();
    void ButtonYesOnClick();

    // Where a tap answers "later", in window pixels (the autoplay bot's answer); false while hidden.
    bool LaterButtonCenter(engine::Vec2& o_Window);

    int NumberOfStars();
    bool IsFiveStars();

    // The store page of the app from the general settings; empty when the identifier is not a
    // plain package name.
    static std::string StoreUrl();
    // "_6_" for level 6: the black list's entry of a level.
    static std::string BlackListEntry(int i_Level);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The authoring step: the schema's pictures and colours, every star lit or unlit by
    // StarsOnByDefault.
    void ApplySchema();
    const RateUsPopupSchema* Schema() const;
    void SetStars(int i_LastOn);

    engine::SceneObject* CanvasRoot = nullptr;
    ExtendedButton* ButtonLater = nullptr;
    ExtendedButton* ButtonNo = nullptr;
    ExtendedButton* ButtonYes = nullptr;
    engine::Image* PanelBg = nullptr;
    engine::Image* TitleBg = nullptr;
    engine::Text* TitleText = nullptr;
    std::vector<engine::Image*> Stars;
    std::vector<ExtendedButton*> StarsButtons;
    engine::Image* YesButtonBg = nullptr;
    engine::Text* YesButtonTextColor = nullptr;
    bool m_IsShownRateUs = false;
    bool m_RefsSet = false;
};

}  // namespace CorvaneSDKSlim
