// The extended button's set-up and reset protocol, its disabled look and its press feedback.
#include <gtest/gtest.h>

#include "tests/ui/MenuFixture.h"

using namespace CorvaneSDKSlim;
using namespace menu_test;

namespace {

// Every test starts with a button that has not been set up. Its label has the colour (0.2, 0.4,
// 0.6, 1) from AddButton, which the colour checks compare against.
class ExtendedButtonTest : public MenuFixture {
protected:
    void SetUp() override {
        // Must run first, as it creates the scene and the Canvas that the button is placed under.
        MenuFixture::SetUp();
        Button = AddButton("Play", Canvas);
        Label = Button->GetSceneObject().FindChild("Label")->GetComponent<engine::Text>();
    }
    ExtendedButton* Button = nullptr;
    engine::Text* Label = nullptr;
};

// The first Setup wins and a second one is dropped, callback included. ResetState forgets the
// callback and blocks the button, and only then does a new Setup take effect.
TEST_F(ExtendedButtonTest, SetupIsIgnoredUntilTheNextReset) {
    int first = 0, second = 0;
    Button->Setup([&] { ++first; });
    Button->Setup([&] { ++second; });
    Button->Press();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);

    Button->ResetState();
    EXPECT_FALSE(Button->m_IsSetup());
    EXPECT_FALSE(Button->Interactable());
    Button->Press();
    EXPECT_EQ(first, 1);

    Button->Setup([&] { ++second; });
    EXPECT_TRUE(Button->Interactable());
    Button->Press();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(ExtendedButtonTest, InteractivityEventsFireOnChangesAndAResetKeepsTheLook) {
    std::vector<std::pair<bool, eButtonInteractivityChangeReason>> seen;
    // The interactivity callback is the seventh argument; the five empty ones before it are left
    // out on purpose.
    Button->Setup([] {}, {}, {}, {}, {}, {}, [&](bool v, eButtonInteractivityChangeReason r) { seen.emplace_back(v, r); });
    Button->SetInteractable(false);
    // Repeats the state the button is already in, so no second event may follow.
    Button->SetInteractable(false);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].second, eButtonInteractivityChangeReason::Manual);
    const engine::Color disabledLabel = Label->GetColor();
    EXPECT_LT(disabledLabel.a, 1.0f);  // tinted by the disabled colour

    Button->SetInteractable(true);
    EXPECT_EQ(Label->GetColor(), engine::Color(0.2f, 0.4f, 0.6f, 1));
    // Unlike the manual disable above, which tinted the label, a reset blocks the button and
    // leaves its assets in the Normal state.
    Button->ResetState();  // reason Reset: non-interactable, the look stays
    EXPECT_FALSE(Button->Interactable());
    EXPECT_EQ(Button->CurrentAssetsState(), eButtonState::Normal);
    EXPECT_EQ(Label->GetColor(), engine::Color(0.2f, 0.4f, 0.6f, 1));
}

TEST_F(ExtendedButtonTest, ASecondDisabledDoesNotRecordTheTintedColours) {
    Button->Setup([] {});
    Button->SetInteractable(false);
    // The button is already tinted here. Recording the colours again would save the tint as the
    // original, and the enable below would then bring back the tinted label.
    Button->SetAssetsState(eButtonState::Disabled);
    Button->SetInteractable(true);
    EXPECT_EQ(Label->GetColor(), engine::Color(0.2f, 0.4f, 0.6f, 1));
    // Colours changed by other code while normal survive the next disable and enable.
    Label->SetColor(engine::Color(1, 0, 0, 1));
    // The originals are recorded at each change from normal to disabled, not once at wake, so the
    // red set just above is what returns.
    Button->SetInteractable(false);
    Button->SetInteractable(true);
    EXPECT_EQ(Label->GetColor(), engine::Color(1, 0, 0, 1));
}

TEST_F(ExtendedButtonTest, APunchSnapsBackToUnitScaleAndReenablingRestoresTheRecordedOne) {
    // The punch depends on this setting, read from the configuration that the fixture creates anew
    // for each test.
    Settings().ExtendedButtonCanDoScaleAnim = true;
    ExtendedButton* big = nullptr;
    {
        engine::SceneBatch batch(*m_Scene);  // the scale is recorded when the button wakes
        big = AddButton("Big", Canvas);
        big->GetTransform().SetLocalScale(engine::Vec3(2));
        batch.Close();
    }
    engine::Transform& t = big->GetTransform();
    big->Setup([] {});
    engine::PointerEventData press;
    big->OnPointerDown(press);
    Seconds(0.05f);
    EXPECT_NE(t.LocalScale(), engine::Vec3(2));
    big->OnPointerUp(press);
    // The release goes to a scale of 1 whatever the button had before, here 2. The recorded 2
    // returns only when the object is deactivated and activated again.
    EXPECT_EQ(t.LocalScale(), engine::Vec3(1));
    big->GetSceneObject().SetActive(false);
    big->GetSceneObject().SetActive(true);
    EXPECT_EQ(t.LocalScale(), engine::Vec3(2));
}

TEST_F(ExtendedButtonTest, ANonInteractableButtonGivesNoFeedbackButStillReportsPresses) {
    Settings().ExtendedButtonCanDoScaleAnim = true;
    int downs = 0, downEvents = 0;
    Button->Setup([] {}, [&](const engine::PointerEventData&) { ++downEvents; });
    // This handler is separate from the pointer-down callback given to Setup; a blocked button
    // must still call both, once each.
    Button->onDown = [&] { ++downs; };
    Button->SetInteractable(false);
    engine::PointerEventData press;
    Button->OnPointerDown(press);
    Seconds(0.05f);
    EXPECT_EQ(Button->GetTransform().LocalScale(), engine::Vec3(1));
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(downEvents, 1);
}

// Deactivating the object acts as a ResetState: after reactivation the button has no set-up and
// the old click callback is gone.
TEST_F(ExtendedButtonTest, DisablingTheObjectResetsASetUpButton) {
    int clicks = 0;
    Button->Setup([&] { ++clicks; });
    Button->GetSceneObject().SetActive(false);
    Button->GetSceneObject().SetActive(true);
    EXPECT_FALSE(Button->m_IsSetup());
    Button->Press();
    EXPECT_EQ(clicks, 0);
}

}  // namespace

#include "engine/ui/CanvasGroup.h"
#include "ui/ExtendedButton_FadeAnim.h"

namespace {

TEST_F(ExtendedButtonTest, AFadeButtonIsHiddenAndBlockedUntilItsDelayThenFadesIn) {
    ExtendedButton_FadeAnim* fade = nullptr;
    engine::CanvasGroup* group = nullptr;
    {
        engine::SceneBatch batch(*m_Scene);  // the button binds its group when it wakes
        fade = AddButton<ExtendedButton_FadeAnim>("NoThanks", Canvas);
        group = fade->GetSceneObject().AddComponent<engine::CanvasGroup>();
        batch.Close();
    }
    int clicks = 0;
    // The fade waits 2 seconds, then runs linearly for 1. At 1.9 s alpha is still 0 and the button
    // blocked; at 2.5 s alpha is about 0.5, and presses are accepted before the fade ends.
    fade->Setup(TweenData(2, 1, engine::Ease::Linear, 0), [&] { ++clicks; });
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    Seconds(1.9f);
    EXPECT_FALSE(fade->Interactable());
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    Seconds(0.6f);
    EXPECT_TRUE(fade->Interactable());
    EXPECT_GT(group->Alpha(), 0.3f);
    EXPECT_LT(group->Alpha(), 0.7f);
    fade->Press();
    EXPECT_EQ(clicks, 1);

    // A reset mid-way jumps the fade to its end and leaves the button blocked.
    fade->ResetState();
    // The fade is completed rather than rewound, so the group ends fully visible although the
    // button no longer reacts.
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_FALSE(fade->Interactable());
}

}  // namespace
