#pragma once
// Every tappable control of the game: a button with press feedback (punch or scale and a haptic
// pulse), pointer and drag callbacks, a disabled look that tints its images and texts, an event
// when its interactivity changes, and a set-up/reset protocol its owner runs each time it shows.
//
// Life of a button:
//   not set up - after creation and after every ResetState: no callbacks, not interactable
//   set up     - Setup installed the owner's callbacks and made it interactable; a second Setup
//                is ignored until the next ResetState
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "services/HapticTypes.h"
#include "ui/eButtonInteractivityChangeReason.h"
#include "ui/eButtonScaleSizeType.h"
#include "ui/eButtonState.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace CorvaneSDKSlim {

class ExtendedButtonModuleBehaviour;

class ExtendedButton : public engine::Button,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
    ENGINE_COMPONENT(ExtendedButton)
public:
    using Action = std::function<void()>;
    using PointerCallback = std::function<void(const engine::PointerEventData&)>;
    using InteractivityCallback = std::function<void(bool, eButtonInteractivityChangeReason)>;

    bool CanDoScaleAnim = true;
    eButtonScaleSizeType ScaleSizeType = eButtonScaleSizeType::Default;
    engine::Vec3 CustomScale{1, 1, 1};
    bool CanDoHaptics = true;
    HapticTypes HapticType = HapticTypes::Selection;
    bool ResetOnDisable = true;

    Action onDown = [] {};
    Action onUp = [] {};
    PointerCallback OnDownEvent = [](const engine::PointerEventData&) {};
    PointerCallback OnUpEvent = [](const engine::PointerEventData&) {};
    PointerCallback OnBeginDragEvent = [](const engine::PointerEventData&) {};
    PointerCallback OnDragEvent = [](const engine::PointerEventData&) {};
    PointerCallback OnEndDragEvent = [](const engine::PointerEventData&) {};
    engine::Event<bool, eButtonInteractivityChangeReason> OnInteractivityChanged;

    void Reflect(engine::Reflector& r) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Installs the owner's callbacks and makes the button interactable; ignored while set up.
    // The click callback is added to the click event; the others replace theirs (empty ones too).
    void Setup(Action i_OnClick, PointerCallback i_OnDownEvent = {}, PointerCallback i_OnUpEvent = {},
               PointerCallback i_OnBeginDragEvent = {}, PointerCallback i_OnDragEvent = {},
               PointerCallback i_OnEndDragEvent = {}, InteractivityCallback i_OnInteractivityChanged = {});
    // Forgets the callbacks and makes the button non-interactable without changing its look.
    virtual void ResetState();
    virtual void SetInteractable(bool i_Value);
    virtual void SetInteractable(bool i_Value, eButtonInteractivityChangeReason i_Reason);
    // The canvas group's alpha becomes 1 or 0.
    virtual void SetGraphicsVisibility(bool i_Visible);
    virtual void SetAssetsState(eButtonState i_State);
    void UpdateModuleData(ExtendedButtonModuleBehaviour& i_Module);

    bool m_IsSetup() const { return _IsSetup; }
    eButtonState CurrentAssetsState() const { return m_CurrState; }
    const engine::Vec3& OriginalScale() const { return m_OriginalScale; }
    // Binds the referenced children once (screens do it at load; a missing name is reported).
    void BindRefs();

    void OnPointerDown(const engine::PointerEventData& i_Data) override;
    void OnPointerUp(const engine::PointerEventData& i_Data) override;
    void OnBeginDrag(const engine::PointerEventData& i_Data) override;
    void OnDrag(const engine::PointerEventData& i_Data) override;
    void OnEndDrag(const engine::PointerEventData& i_Data) override;

protected:
    virtual void firstTimeSetup();
    void MarkSetup();
    void InstallCallbacks(Action i_OnClick, PointerCallback i_OnDownEvent, PointerCallback i_OnUpEvent,
                          PointerCallback i_OnBeginDragEvent, PointerCallback i_OnDragEvent,
                          PointerCallback i_OnEndDragEvent, InteractivityCallback i_OnInteractivityChanged);
    void PressFeedback(bool i_Down);
    engine::Transform& AnimatedTransform();

    bool m_OneTimeSetup = false;
    bool _IsSetup = false;
    eButtonState m_CurrState = eButtonState::Normal;
    engine::Vec3 m_OriginalScale{1, 1, 1};

    // Children by name ("" is the button itself); empty graphic lists take every image and text
    // below the button.
    std::string m_ScalerTransformName;
    std::string m_CanvasGroupName;
    std::string m_OriginalImageName;
    std::vector<std::string> m_ImageNames, m_TextNames, m_TextsTMPNames, m_ModuleNames;

    std::vector<ExtendedButtonModuleBehaviour*> m_Modules;
    engine::Transform* m_ScalerTransform = nullptr;
    engine::CanvasGroup* m_CanvasGroup = nullptr;
    engine::Image* m_OriginalImage = nullptr;
    std::vector<engine::Image*> m_Images;
    std::vector<engine::Text*> m_Texts;
    std::vector<engine::Text*> m_TextsTMP;  // outlined texts: their outline is tinted too
    std::vector<engine::Color> m_ImagesOriginalColors, m_TextsOriginalColors, m_TextsTMPOriginalColors,
        m_TextsTMPOutlineOriginalColors;

private:
    bool m_RefsBound = false;
};

}  // namespace CorvaneSDKSlim
