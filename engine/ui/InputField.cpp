/*
 * Edits a line of UTF-8 text while the field has focus and shows it through a Text component, with
 * a placeholder while it is empty. Text from outside passes through Sanitize, then Assign replaces
 * the whole text or Insert adds at the caret; Refresh pushes text and caret to the display. The
 * caret and the limit count characters, not bytes, so utf8::Offset converts before the string is
 * cut. Activating remembers the text for Escape, and leaving focus by whatever route ends in
 * DeactivateInputField.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/assets/Reflector.h"
#include "engine/input/Keyboard.h"
#include "engine/input/TextInput.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {
// Covers line breaks and tabs, the second control range and the Unicode line and paragraph
// separators, so the text stays on one line.
bool IsControl(uint32_t cp) { return cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0) || cp == 0x2028 || cp == 0x2029; }
}  // namespace

void InputField::Reflect(Reflector& r) {
    Selectable::Reflect(r);
    r("text", m_Text)("characterLimit", m_CharacterLimit)("textComponent", m_TextComponent.Path())(
        "placeholder", m_Placeholder.Path())("caretBlinkRate", m_CaretBlinkRate)("caretWidth", m_CaretWidth)(
        "caretColor", m_CaretColor);
    if (r.IsReading()) m_Text = Sanitize(m_Text, m_CharacterLimit);
}

// Drops invalid sequences and control characters without counting them, then stops at i_Limit
// characters. A limit of 0 or less means no limit.
std::string InputField::Sanitize(std::string_view i_Text, int i_Limit) {
    std::string out;
    out.reserve(i_Text.size());
    int count = 0;
    for (size_t i = 0; i < i_Text.size();) {
        bool valid = true;
        const uint32_t cp = utf8::Next(i_Text, i, &valid);
        if (!valid || IsControl(cp)) continue;
        if (i_Limit > 0 && count >= i_Limit) break;
        utf8::Append(out, cp);
        ++count;
    }
    return out;
}

Text* InputField::TextComponent() const { return m_TextComponent.Get(*this); }
Graphic* InputField::Placeholder() const { return m_Placeholder.Get(*this); }

void InputField::Start() { Refresh(); }

void InputField::SetText(std::string_view i_Text) { Assign(Sanitize(i_Text, m_CharacterLimit), true); }
void InputField::SetTextWithoutNotify(std::string_view i_Text) { Assign(Sanitize(i_Text, m_CharacterLimit), false); }

void InputField::SetCharacterLimit(int i_Limit) {
    m_CharacterLimit = std::max(0, i_Limit);
    if (m_CharacterLimit > 0 && static_cast<int>(utf8::Length(m_Text)) > m_CharacterLimit)
        Assign(Sanitize(m_Text, m_CharacterLimit), true);
}

void InputField::Assign(std::string i_Text, bool i_Notify) {
    const int length = static_cast<int>(utf8::Length(i_Text));
    // Unchanged text causes neither a refresh nor a notification.
    if (i_Text == m_Text) {
        m_Caret = std::min(m_Caret, length);
        return;
    }
    m_Text = std::move(i_Text);
    // While focused the caret stays where the user left it, clamped to the new length; otherwise
    // it goes to the end.
    m_Caret = std::min(m_Focused ? m_Caret : length, length);
    Refresh();
    if (i_Notify) OnValueChanged.InvokeSafe(m_Text);
}

void InputField::Insert(std::string_view i_Utf8) {
    const int length = static_cast<int>(utf8::Length(m_Text));
    const int room = m_CharacterLimit > 0 ? m_CharacterLimit - length : -1;
    // A full field must return here, because a limit of 0 passed to Sanitize would mean unlimited.
    // With a limit of 10 and 8 characters present, room is 2 and a pasted "abc" adds "ab".
    if (room == 0) return;
    const std::string add = Sanitize(i_Utf8, room < 0 ? 0 : room);
    if (add.empty()) return;
    std::string next = m_Text;
    next.insert(utf8::Offset(next, static_cast<size_t>(m_Caret)), add);
    const int caret = m_Caret + static_cast<int>(utf8::Length(add));
    m_Text.swap(next);
    // Text and caret are both updated before the callback, so a listener sees them in agreement.
    m_Caret = caret;
    Refresh();
    OnValueChanged.InvokeSafe(m_Text);
}

// Removes one whole character, however many bytes it takes, and leaves the caret to the caller. An
// index outside the text does nothing, which covers Delete at the end.
void InputField::EraseAt(int i_Char) {
    const int length = static_cast<int>(utf8::Length(m_Text));
    if (i_Char < 0 || i_Char >= length) return;
    const size_t from = utf8::Offset(m_Text, static_cast<size_t>(i_Char));
    const size_t to = utf8::Offset(m_Text, static_cast<size_t>(i_Char) + 1);
    m_Text.erase(from, to - from);
    Refresh();
    OnValueChanged.InvokeSafe(m_Text);
}

void InputField::ActivateInputField() {
    if (m_Focused || !IsActiveAndEnabled() || !IsInteractable()) return;
    // Set before SetSelected, so an activation triggered by the selection returns at the check
    // above.
    m_Focused = true;
    m_TextAtFocus = m_Text;
    m_Caret = static_cast<int>(utf8::Length(m_Text));
    m_BlinkStart = Time::UnscaledTime();
    TextInput::Start();
    if (EventSystem* es = EventSystem::Current(); es && es->Selected() != &GetSceneObject())
        es->SetSelected(&GetSceneObject());
    Refresh();
}

void InputField::DeactivateInputField() {
    if (!m_Focused) return;
    // Cleared first, so a nested or repeated call returns early and OnEndEdit fires once per
    // focus.
    m_Focused = false;
    TextInput::Stop();
    Refresh();
    OnEndEdit.InvokeSafe(m_Text);
}

void InputField::OnPointerClick(const PointerEventData&) { ActivateInputField(); }

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    DeactivateInputField();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Update() {
    Selectable::Update();
    if (!m_Focused) return;
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    const int before = m_Caret;
    const std::string_view typed = TextInput::FrameText();
    // Typed text goes in before the editing keys, so Backspace in the same frame removes its last
    // character.
    if (!typed.empty()) Insert(typed);
    if (Keyboard::Pressed(Key::Backspace) && m_Caret > 0) {
        --m_Caret;
        EraseAt(m_Caret);
    }
    if (Keyboard::Pressed(Key::Delete)) EraseAt(m_Caret);
    // Measured after the edits above, as they may have changed the length.
    const int length = static_cast<int>(utf8::Length(m_Text));
    if (Keyboard::Pressed(Key::Left)) m_Caret = std::max(0, m_Caret - 1);
    if (Keyboard::Pressed(Key::Right)) m_Caret = std::min(length, m_Caret + 1);
    if (Keyboard::Pressed(Key::Home)) m_Caret = 0;
    if (Keyboard::Pressed(Key::End)) m_Caret = length;
    if (m_Caret != before) m_BlinkStart = Time::UnscaledTime();  // a moving caret stays visible
    if (Keyboard::Pressed(Key::Escape)) {
        // Restored before focus is given up, so OnEndEdit receives the text from before the edit.
        Assign(m_TextAtFocus, true);
        if (EventSystem* es = EventSystem::Current(); es && es->Selected() == &GetSceneObject()) es->SetSelected(nullptr);
        DeactivateInputField();
        return;
    }
    if (Keyboard::Pressed(Key::Return)) {
        if (EventSystem* es = EventSystem::Current(); es && es->Selected() == &GetSceneObject()) es->SetSelected(nullptr);
        // Does nothing if clearing the selection has already ended the edit through OnDeselect.
        DeactivateInputField();
        return;
    }
    // Runs every focused frame, even without input, because the caret's blinking depends on the
    // time.
    Refresh();
}

void InputField::Refresh() {
    if (Text* t = TextComponent()) {
        t->SetText(m_Text);
        bool visible = false;
        if (m_Focused) {
            const float period = m_CaretBlinkRate > 0 ? 1.0f / m_CaretBlinkRate : 0;
            const float since = Time::UnscaledTime() - m_BlinkStart;
            // Shown in the first half of each period: a rate of 2 gives 0.5 seconds, with the
            // caret visible for 0.25. A rate of 0 or less keeps it steady.
            visible = period <= 0 || std::fmod(since, period) < 0.5f * period;
        }
        t->SetCaret(m_Caret, visible, m_CaretColor, m_CaretWidth);
    }
    if (Graphic* p = Placeholder()) p->SetEnabled(m_Text.empty());
}

}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::InputField)
