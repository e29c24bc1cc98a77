/*
 * Drives an InputField through its edit cycle: focus by tap or by call, typed text and keys, then
 * the end of the edit. The fixture builds a field with a label and a placeholder, and records the
 * field's two events in lists, so that a missing, extra or misplaced event shows up in a
 * comparison. Typed text and keys are pushed to the engine and reach the field during a Step(),
 * which Type() and Press() include; assigned text and limits can be read back at once.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"

using engine::InputField;
using engine::Key;

namespace {
class InputFieldTest : public uitest::UiScene {
public:
    // The field isn't handed its label or placeholder here; the tests rely on it finding both
    // among its children.
    void SetUp() override {
        Start(400, 400);
        engine::SceneObject* o = ImageRect("Name", Canvas("C"), {50, 50}, {300, 60});
        field = o->AddComponent<InputField>();
        engine::SceneObject* text = scene.CreateObject("Text", o);
        auto* rt = text->AddComponent<engine::RectTransform>();
        rt->SetAnchors({0, 0}, {1, 1});
        rt->SetSizeDelta({0, 0});
        label = text->AddComponent<engine::Text>();
        engine::SceneObject* placeholder = scene.CreateObject("Placeholder", o);
        placeholder->AddComponent<engine::RectTransform>();
        hint = placeholder->AddComponent<engine::Text>();
        hint->SetText("Your name");
        field->OnValueChanged.Subscribe(this, [this](const std::string& s) { changes.push_back(s); });
        field->OnEndEdit.Subscribe(this, [this](const std::string& s) { ends.push_back(s); });
        Step();
    }
    void TearDown() override {
        // A field still focused ends its edit as the scene goes; these lists go first.
        field->OnValueChanged.UnsubscribeAll(this);
        field->OnEndEdit.UnsubscribeAll(this);
        UiScene::TearDown();
    }
    void Type(const std::string& i_Utf8) {
        engine::TextInput::Push(i_Utf8);
        Step();
    }
    // Down and up go into separate frames, so the key is released again before the next press.
    void Press(Key i_Key) {
        engine::Keyboard::Push(i_Key, true);
        Step();
        engine::Keyboard::Push(i_Key, false);
        Step();
    }

    InputField* field = nullptr;
    engine::Text* label = nullptr;
    engine::Text* hint = nullptr;
    std::vector<std::string> changes, ends;
};

TEST_F(InputFieldTest, TappingFocusesAndTypingFillsTheField) {
    EXPECT_TRUE(hint->IsEnabled());
    ASSERT_TRUE(engine::UiTestDriver::Tap("Name"));
    // A tap plays out over several frames; focus is checked after they have run.
    Step(engine::UiTestDriver::FramesFor(0));
    ASSERT_TRUE(field->IsFocused());
    EXPECT_TRUE(engine::TextInput::IsActive());  // the window is asked for text
    Type("Bob");
    EXPECT_EQ(field->GetText(), "Bob");
    EXPECT_EQ(label->GetText(), "Bob");
    EXPECT_FALSE(hint->IsEnabled());
    Press(Key::Backspace);
    EXPECT_EQ(field->GetText(), "Bo");
    Press(Key::Return);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_FALSE(engine::TextInput::IsActive());
    // "Bob" arrived in one push and so counts as one change; Return adds none.
    EXPECT_EQ(changes, (std::vector<std::string>{"Bob", "Bo"}));
    EXPECT_EQ(ends, std::vector<std::string>{"Bo"});
}

TEST_F(InputFieldTest, CharacterLimitCutsTypedPastedAndAssignedText) {
    field->SetCharacterLimit(6);
    field->ActivateInputField();
    Type("Alexan");
    Type("der");  // no room left
    EXPECT_EQ(field->GetText(), "Alexan");
    Press(Key::Home);
    Press(Key::Delete);
    // The field holds "lexan" with the cursor at the start, so one É goes in front. It takes two
    // bytes in UTF-8, and a byte count would refuse it.
    Type("ÉÉ");  // room for one more character, counted in characters, not bytes
    EXPECT_EQ(field->GetText(), "Élexan");
    field->SetText("a much longer name");
    EXPECT_EQ(field->GetText(), "a much");
    field->SetCharacterLimit(3);
    EXPECT_EQ(field->GetText(), "a m");
}

TEST_F(InputFieldTest, TextIsStoredPlainWithoutControlsOrBadBytes) {
    struct Case {
        std::string in, stored;
    };
    // Markup stays as typed, while control characters and bytes that can't occur in UTF-8 are
    // dropped without harming their neighbours.
    const Case cases[] = {
        {"<b>Bob</b>", "<b>Bob</b>"},
        {"<color=red>x</color>", "<color=red>x</color>"},
        {"line\nbreak\ttab\x01", "linebreaktab"},
        {"ok\xFF\xFE!", "ok!"},
        {"\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"},
    };
    for (const Case& c : cases) {
        field->SetText(c.in);
        EXPECT_EQ(field->GetText(), c.stored);
        EXPECT_EQ(label->GetText(), c.stored);  // shown exactly as stored
    }
    // What the label lays out is every stored character.
    field->SetText("<i>7</i>");
    // 3 + 1 + 4 characters; a label that read the tags as markup would lay out just the 7.
    EXPECT_EQ(label->Layout().glyphs.size(), 8u);
}

TEST_F(InputFieldTest, EscapeRestoresAndLosingFocusEndsTheEdit) {
    field->SetText("Ann");
    field->ActivateInputField();
    Type("ie");
    EXPECT_EQ(field->GetText(), "Annie");
    Press(Key::Escape);
    EXPECT_EQ(field->GetText(), "Ann");
    // Escape ends the edit too, reporting the restored text.
    EXPECT_EQ(ends, std::vector<std::string>{"Ann"});
    // Tapping elsewhere takes the focus away.
    ImageRect("Elsewhere", scene.Find("C"), {0, 300}, {400, 100});
    field->ActivateInputField();
    Type("a");
    ASSERT_TRUE(engine::UiTestDriver::Tap("Elsewhere"));
    Step(engine::UiTestDriver::FramesFor(0));
    EXPECT_FALSE(field->IsFocused());
    // Unlike Escape, losing focus keeps what was typed: "Ann" plus "a".
    EXPECT_EQ(ends, (std::vector<std::string>{"Ann", "Anna"}));
}

}  // namespace
