#pragma once
// Base of the controls (buttons, input fields): an interactable flag that enclosing canvas groups
// can veto, and a colour-tint transition of a target graphic between the normal, highlighted
// (pointer over), pressed, selected and disabled colours, faded over fadeDuration on unscaled
// time. The tint multiplies the graphic's own colour without replacing it.
#include "engine/assets/EnumNames.h"
#include "engine/core/Math.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiRef.h"

namespace engine {

class Graphic;

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;

    void Reflect(Reflector& r);
    bool operator==(const ColorBlock&) const = default;
};

class Selectable : public UiBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The control's own flag.
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool i_Value);
    // The flag, vetoed by a non-interactable canvas group above.
    bool IsInteractable() const;

    Transition GetTransition() const { return m_Transition; }
    void SetTransition(Transition v) { m_Transition = v; }
    const ColorBlock& Colors() const { return m_Colors; }
    void SetColors(const ColorBlock& i_Colors) { m_Colors = i_Colors; }
    // The graphic tinted by the transition (default: the graphic on the same object).
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* i_Graphic);

    SelectionState CurrentState() const;

    void OnPointerDown(const PointerEventData& i_Data) override;
    void OnPointerUp(const PointerEventData& i_Data) override;
    void OnPointerEnter(const PointerEventData& i_Data) override;
    void OnPointerExit(const PointerEventData& i_Data) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    bool IsPointerDown() const { return m_PointerDown; }
    // Applies the visual of a state (instant skips the fade).
    virtual void DoStateTransition(SelectionState i_State, bool i_Instant);
    // Tint state: done updates the tint after the fade.
    void StartTint(const Color& i_Target, bool i_Instant);

    bool m_Interactable = true;
    Transition m_Transition = Transition::ColorTint;
    ColorBlock m_Colors;
    UiRef<Graphic> m_TargetGraphic{"", true};

private:
    bool m_PointerDown = false;
    bool m_PointerInside = false;
    bool m_HasSelection = false;
    bool m_HasAppliedState = false;
    SelectionState m_AppliedState = SelectionState::Normal;
    Color m_TintFrom = Color::White();
    Color m_TintTo = Color::White();
    float m_TintElapsed = 0;
    float m_TintDuration = 0;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::Selectable::Transition, None, ColorTint)
