#pragma once
// A one-line text entry: tapping it gives it focus (and asks the system for text input, which
// brings up on-screen keyboards); typed text is inserted at the caret, Backspace and Delete
// remove a character, Left/Right/Home/End move the caret, Enter ends the edit and Escape ends it
// restoring the text it had when focus came. The text is stored exactly as typed apart from
// control characters and malformed UTF-8, which are dropped; it is never interpreted as
// markup. characterLimit (in characters, 0 = none) cuts typed, pasted and assigned text.
// Display: the Text at textComponent shows the text, the graphic at placeholder shows while the
// text is empty.
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Text;

class InputField : public Selectable, public IPointerClickHandler {
    ENGINE_COMPONENT(InputField)
public:
    void Reflect(Reflector& r) override;
    void Start() override;
    void OnDisable() override;
    void Update() override;

    Event<const std::string&> OnValueChanged;
    Event<const std::string&> OnEndEdit;

    const std::string& GetText() const { return m_Text; }
    // Sanitised and cut to the limit like typed text; raises OnValueChanged when it changes.
    void SetText(std::string_view i_Text);
    void SetTextWithoutNotify(std::string_view i_Text);
    int CharacterLimit() const { return m_CharacterLimit; }
    void SetCharacterLimit(int i_Limit);

    bool IsFocused() const { return m_Focused; }
    void ActivateInputField();
    void DeactivateInputField();
    // Caret position in characters.
    int CaretPosition() const { return m_Caret; }

    Text* TextComponent() const;
    Graphic* Placeholder() const;

    void OnPointerClick(const PointerEventData& i_Data) override;
    void OnDeselect() override;

    // Keeps what a field may store: no control characters, no malformed bytes, at most i_Limit
    // characters (0 = no limit).
    static std::string Sanitize(std::string_view i_Text, int i_Limit);

private:
    void Insert(std::string_view i_Utf8);
    void EraseAt(int i_Char);
    void Assign(std::string i_Text, bool i_Notify);
    void Refresh();

    std::string m_Text;
    std::string m_TextAtFocus;
    int m_CharacterLimit = 0;
    UiRef<Text> m_TextComponent{"Text"};
    UiRef<Graphic> m_Placeholder{"Placeholder"};
    float m_CaretBlinkRate = 0.85f;  // blinks per second
    float m_CaretWidth = 2;
    Color m_CaretColor{0.2f, 0.2f, 0.2f, 1};
    bool m_Focused = false;
    int m_Caret = 0;
    float m_BlinkStart = 0;
};

}  // namespace engine
