/*
 * Runs a button through repeated set-up and reset cycles and keeps its look in step with its
 * interactivity. References are bound and the scale is captured once; after that Setup installs
 * callbacks and enables the button, and ResetState undoes both. Interactivity changes pass through
 * the two-argument SetInteractable, which recolours the graphics through SetAssetsState and then
 * raises the event. Pointer events take a separate path: base handling, then press feedback, then
 * the callbacks.
 */
#include "ui/ExtendedButton.h"

#include "engine/app/Application.h"
#include "engine/assets/Reflector.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Managers.h"
#include "services/HapticManager.h"
#include "ui/ChildRefs.h"
#include "ui/ExtendedButtonModuleBehaviour.h"
#include "ui/MenuSettings.h"

ENGINE_REGISTER_COMPONENT(CorvaneSDKSlim::ExtendedButton)

namespace CorvaneSDKSlim {
namespace {
const ExtendedButton::PointerCallback k_NoPointer = [](const engine::PointerEventData&) {};

// Fills the list in the order of the names. An empty name stands for the owner's own object, and a
// component that isn't found is skipped, so the result can be shorter than the name list and
// indices need not match between them.
template <class T>
void BindList(const engine::Component& i_Owner, const std::vector<std::string>& i_Names, std::vector<T*>& o_List) {
    o_List.clear();
    for (const std::string& name : i_Names) {
        T* t = name.empty() ? i_Owner.GetSceneObject().GetComponent<T>() : ChildRefs::Require<T>(i_Owner, name);
        if (t) o_List.push_back(t);
    }
}
}  // namespace

void ExtendedButton::Reflect(engine::Reflector& r) {
    Button::Reflect(r);
    r("CanDoScaleAnim", CanDoScaleAnim)("ScaleSizeType", ScaleSizeType)("CustomScale", CustomScale)(
        "CanDoHaptics", CanDoHaptics)("HapticType", HapticType)("ResetOnDisable", ResetOnDisable)(
        "m_ScalerTransform", m_ScalerTransformName)("m_CanvasGroup", m_CanvasGroupName)(
        "m_OriginalImage", m_OriginalImageName)("m_Images", m_ImageNames)("m_Texts", m_TextNames)(
        "m_TextsTMP", m_TextsTMPNames)("m_Modules", m_ModuleNames);
}

void ExtendedButton::BindRefs() {
    // Binding happens once, so the name fields must be filled before the first call; changing them
    // later has no effect.
    if (m_RefsBound) return;
    m_RefsBound = true;
    engine::SceneObject& self = GetSceneObject();
    if (!m_ScalerTransformName.empty())
        if (engine::SceneObject* o = ChildRefs::RequireObject(*this, m_ScalerTransformName)) m_ScalerTransform = &o->GetTransform();
    m_CanvasGroup = m_CanvasGroupName.empty() ? self.GetComponent<engine::CanvasGroup>()
                                              : ChildRefs::Require<engine::CanvasGroup>(*this, m_CanvasGroupName);
    m_OriginalImage = m_OriginalImageName.empty() ? self.GetComponent<engine::Image>()
                                                  : ChildRefs::Require<engine::Image>(*this, m_OriginalImageName);
    // One non-empty name list is enough to turn the automatic search off for all three kinds. A
    // button that names only its images therefore gets no texts.
    if (m_ImageNames.empty() && m_TextNames.empty() && m_TextsTMPNames.empty()) {
        // No lists given: every image and text of the button (outlined labels tint their outline).
        self.GetComponentsInChildren(m_Images, true);
        std::vector<engine::Text*> texts;
        self.GetComponentsInChildren(texts, true);
        for (engine::Text* t : texts) (t->OutlineWidth() > 0 ? m_TextsTMP : m_Texts).push_back(t);
    } else {
        BindList(*this, m_ImageNames, m_Images);
        BindList(*this, m_TextNames, m_Texts);
        BindList(*this, m_TextsTMPNames, m_TextsTMP);
    }
    BindList(*this, m_ModuleNames, m_Modules);
    if (m_ModuleNames.empty()) self.GetComponentsInChildren(m_Modules, true);
    // The colour arrays are indexed in step with the lists above, so they must be sized after
    // those are final. White is a placeholder: SetAssetsState overwrites it on its first call,
    // because the state starts as Normal.
    m_ImagesOriginalColors.assign(m_Images.size(), engine::Color::White());
    m_TextsOriginalColors.assign(m_Texts.size(), engine::Color::White());
    m_TextsTMPOriginalColors.assign(m_TextsTMP.size(), engine::Color::White());
    m_TextsTMPOutlineOriginalColors.assign(m_TextsTMP.size(), engine::Color::White());
}

void ExtendedButton::Awake() {
    Button::Awake();
    BindRefs();
    firstTimeSetup();
}

// Reached from Awake or from MarkSetup, whichever comes first, so a button can be set up before it
// has woken. The flag keeps the captured scale from being replaced later by one taken in the
// middle of a press.
void ExtendedButton::firstTimeSetup() {
    if (m_OneTimeSetup) return;
    BindRefs();
    m_OriginalScale = GetTransform().LocalScale();
    for (ExtendedButtonModuleBehaviour* m : m_Modules) UpdateModuleData(*m);
    m_OneTimeSetup = true;
}

void ExtendedButton::UpdateModuleData(ExtendedButtonModuleBehaviour& i_Module) { i_Module.SetData(Colors()); }

void ExtendedButton::OnEnable() {
    Button::OnEnable();
    if (m_OneTimeSetup) GetTransform().SetLocalScale(m_OriginalScale);  // undo an interrupted press
}

void ExtendedButton::OnDisable() {
    Button::OnDisable();
    // A button that is hidden while set up loses its callbacks here, so its owner must call Setup
    // again after showing it, unless ResetOnDisable is off.
    if (_IsSetup && ResetOnDisable) ResetState();
}

void ExtendedButton::MarkSetup() {
    _IsSetup = true;
    firstTimeSetup();
}

void ExtendedButton::InstallCallbacks(Action i_OnClick, PointerCallback i_OnDownEvent, PointerCallback i_OnUpEvent,
                                      PointerCallback i_OnBeginDragEvent, PointerCallback i_OnDragEvent,
                                      PointerCallback i_OnEndDragEvent, InteractivityCallback i_OnInteractivityChanged) {
    // Click handlers that are already subscribed stay, while the interactivity event below is
    // cleared first and ends up with at most this one handler.
    if (i_OnClick) OnClick.Subscribe(this, std::move(i_OnClick));
    OnDownEvent = std::move(i_OnDownEvent);
    OnUpEvent = std::move(i_OnUpEvent);
    OnBeginDragEvent = std::move(i_OnBeginDragEvent);
    OnDragEvent = std::move(i_OnDragEvent);
    OnEndDragEvent = std::move(i_OnEndDragEvent);
    OnInteractivityChanged.Clear();
    if (i_OnInteractivityChanged) OnInteractivityChanged.Subscribe(this, std::move(i_OnInteractivityChanged));
}

void ExtendedButton::Setup(Action i_OnClick, PointerCallback i_OnDownEvent, PointerCallback i_OnUpEvent,
                           PointerCallback i_OnBeginDragEvent, PointerCallback i_OnDragEvent,
                           PointerCallback i_OnEndDragEvent, InteractivityCallback i_OnInteractivityChanged) {
    if (_IsSetup) return;
    MarkSetup();
    InstallCallbacks(std::move(i_OnClick), std::move(i_OnDownEvent), std::move(i_OnUpEvent), std::move(i_OnBeginDragEvent),
                     std::move(i_OnDragEvent), std::move(i_OnEndDragEvent), std::move(i_OnInteractivityChanged));
    // Comes after the callbacks are installed, so the owner's interactivity callback hears of the
    // button becoming interactable.
    SetInteractable(true);
}

void ExtendedButton::ResetState() {
    _IsSetup = false;
    OnClick.Clear();
    OnDownEvent = k_NoPointer;
    OnUpEvent = k_NoPointer;
    OnBeginDragEvent = k_NoPointer;
    OnDragEvent = k_NoPointer;
    OnEndDragEvent = k_NoPointer;
    // Cleared before the button is switched off below, so the departing owner isn't notified of
    // the reset.
    OnInteractivityChanged.Clear();
    SetInteractable(false, eButtonInteractivityChangeReason::Reset);
}

void ExtendedButton::SetInteractable(bool i_Value) { SetInteractable(i_Value, eButtonInteractivityChangeReason::Manual); }

void ExtendedButton::SetInteractable(bool i_Value, eButtonInteractivityChangeReason i_Reason) {
    // Read before the base call changes it. The look is refreshed even when the value stays the
    // same, but the event is raised only on a real change.
    const bool previous = Interactable();
    Button::SetInteractable(i_Value);
    if (i_Reason != eButtonInteractivityChangeReason::Reset)
        SetAssetsState(i_Value ? eButtonState::Normal : eButtonState::Disabled);
    if (previous != i_Value) OnInteractivityChanged.InvokeSafe(i_Value, i_Reason);
}

void ExtendedButton::SetGraphicsVisibility(bool i_Visible) {
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(i_Visible ? 1.0f : 0.0f);
}

// Tints are applied to recorded colours, not to the current ones. A channel of 0.8 with a disabled
// tint of 0.5 becomes 0.4; a second Disabled call starts from 0.8 again and still gives 0.4, and
// Normal multiplies by white and restores 0.8.
void ExtendedButton::SetAssetsState(eButtonState i_State) {
    BindRefs();
    for (ExtendedButtonModuleBehaviour* m : m_Modules) m->SetState(i_State);
    const engine::Color tint = i_State == eButtonState::Disabled ? Colors().disabledColor : engine::Color::White();
    // Colours are recorded only when leaving or repeating Normal, since in the Disabled state they
    // already carry the tint. A colour set from outside while disabled is thus overwritten on the
    // next change, whereas one set while normal is picked up.
    const bool record = m_CurrState == eButtonState::Normal;
    for (size_t i = 0; i < m_Images.size(); ++i) {
        if (record) m_ImagesOriginalColors[i] = m_Images[i]->GetColor();
        // The image bound as m_OriginalImage is recorded like the others but isn't tinted by this
        // loop.
        if (m_Images[i] != m_OriginalImage) m_Images[i]->SetColor(engine::Multiply(m_ImagesOriginalColors[i], tint));
    }
    for (size_t i = 0; i < m_Texts.size(); ++i) {
        if (record) m_TextsOriginalColors[i] = m_Texts[i]->GetColor();
        m_Texts[i]->SetColor(engine::Multiply(m_TextsOriginalColors[i], tint));
    }
    for (size_t i = 0; i < m_TextsTMP.size(); ++i) {
        if (record) {
            m_TextsTMPOriginalColors[i] = m_TextsTMP[i]->GetColor();
            m_TextsTMPOutlineOriginalColors[i] = m_TextsTMP[i]->OutlineColor();
        }
        m_TextsTMP[i]->SetColor(engine::Multiply(m_TextsTMPOriginalColors[i], tint));
        m_TextsTMP[i]->SetOutlineColor(engine::Multiply(m_TextsTMPOutlineOriginalColors[i], tint));
    }
    m_CurrState = i_State;
}

engine::Transform& ExtendedButton::AnimatedTransform() { return m_ScalerTransform ? *m_ScalerTransform : GetTransform(); }

void ExtendedButton::PressFeedback(bool i_Down) {
    const MenuVariablesEditor& menus = MenuSettings();
    if (!IsInteractable()) return;
    if (CanDoScaleAnim && menus.ExtendedButtonCanDoScaleAnim) {
        engine::Transform& t = AnimatedTransform();
        // Stops the tween still running on this transform, so a quick release doesn't compete with
        // the press for the scale.
        engine::TweenEngine::Get().Kill(&t);
        const bool punch = menus.ExtendedButtonScaleAnimType == eButtonScaleAnim::Punch;
        engine::Vec3 target = CustomScale;
        // With a menu value of 0.1 the punch gets a vector of 0.1 per axis, while the scale tween
        // gets 1.1 as its end size. CustomScale is passed unchanged in both modes, so its meaning
        // depends on the animation type.
        if (ScaleSizeType == eButtonScaleSizeType::Default)
            target = engine::Vec3(1) * (punch ? menus.ExtendedButtonPunchScale : 1 + menus.ExtendedButtonPunchScale);
        const float duration = menus.ExtendedButtonPunchScaleDuration;
        if (punch) {
            // In punch mode a release starts no tween: the running one was killed above, so the
            // scale is put straight back to 1.
            if (i_Down)
                engine::Tweens::PunchScale(t, target, duration, menus.ExtendedButtonPunchScaleVibrato,
                                           menus.ExtendedButtonPunchScaleElasticity);
            else
                t.SetLocalScale(engine::Vec3(1));
        } else if (i_Down) {
            engine::Tweens::Scale(t, target, duration).SetEase(menus.ExtendedButtonPunchScaleEaseIn);
        } else {
            engine::Tweens::Scale(t, engine::Vec3(1), duration).SetEase(menus.ExtendedButtonPunchScaleEaseOut);
        }
    }
    // The pulse belongs to the press alone and doesn't depend on the scale animation being
    // enabled. It is skipped when there is no Managers instance or that has no HapticManager.
    if (i_Down && CanDoHaptics && menus.ExtendedButtonCanDoHaptics && !Managers::IsInstanceNull())
        if (HapticManager* h = Managers::Instance()->HapticManager) h->Haptic(HapticType, false, true);
}

void ExtendedButton::OnPointerDown(const engine::PointerEventData& i_Data) {
    Button::OnPointerDown(i_Data);
    // Only the feedback checks interactivity; the callbacks below run either way. ResetState
    // replaces OnDownEvent but leaves onDown in place, so onDown outlives a set-up cycle.
    PressFeedback(true);
    if (OnDownEvent) OnDownEvent(i_Data);
    if (onDown) onDown();
}

void ExtendedButton::OnPointerUp(const engine::PointerEventData& i_Data) {
    Button::OnPointerUp(i_Data);
    PressFeedback(false);
    if (OnUpEvent) OnUpEvent(i_Data);
    if (onUp) onUp();
}

void ExtendedButton::OnBeginDrag(const engine::PointerEventData& i_Data) {
    // Setup's default arguments are empty functions, and calling an empty std::function throws,
    // hence the test here and in the other handlers.
    if (OnBeginDragEvent) OnBeginDragEvent(i_Data);
}

void ExtendedButton::OnDrag(const engine::PointerEventData& i_Data) {
    if (OnDragEvent) OnDragEvent(i_Data);
}

void ExtendedButton::OnEndDrag(const engine::PointerEventData& i_Data) {
    if (OnEndDragEvent) OnEndDragEvent(i_Data);
}

}  // namespace CorvaneSDKSlim
