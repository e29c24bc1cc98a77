// The menu protocol: registration by class name, the open list following the fades, resets,
// and the content errors of screens that lack a child they bind.
#include <gtest/gtest.h>

#include "engine/assets/TemplateLibrary.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "framework/GameManagerBase.h"
#include "tests/ui/MenuFixture.h"
#include "ui/ScreenData.h"

using namespace CorvaneSDKSlim;
using namespace menu_test;

// The broken-button test below names Screen_Alpha as a component type in JSON, so the class has to
// be in the component registry. Screen_Beta and Screen_Welcome are added from code alone and need
// no entry.
ENGINE_REGISTER_COMPONENT(menu_test::Screen_Alpha)

namespace {

class MenuManagerTest : public MenuFixture {};

TEST_F(MenuManagerTest, OpenListFollowsTheFadesNotTheCalls) {
    auto* alpha = AddScreen<Screen_Alpha>("AlphaScreen");
    Register();

    Menus->OpenMenuScreen("Screen_Alpha");  // animated by default: 0.25 s in
    EXPECT_TRUE(alpha->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(Menus->IsScreenOpened("Screen_Alpha"));
    // 0.15 s falls inside the 0.25 s fade: the group is partly visible, yet the screen is not
    // listed. The second 0.15 s brings the total to 0.30 s, past the end of the fade.
    Seconds(0.15f);
    EXPECT_FALSE(Menus->IsScreenOpened("Screen_Alpha"));
    EXPECT_GT(alpha->GetCanvasGroup()->Alpha(), 0.0f);
    Seconds(0.15f);
    EXPECT_TRUE(Menus->IsScreenOpened("Screen_Alpha"));
    EXPECT_FLOAT_EQ(alpha->GetCanvasGroup()->Alpha(), 1.0f);
    // Calls and queries take the class name, but the list holds the name of the scene object, so
    // tests that read OpenedScreens directly compare with "AlphaScreen".
    EXPECT_EQ(Menus->OpenedScreens, std::vector<std::string>{"AlphaScreen"});

    Menus->CloseMenuScreen("Screen_Alpha");  // 0.15 s out; listed until the fade ends
    Seconds(0.1f);
    EXPECT_TRUE(Menus->IsScreenOpened("Screen_Alpha"));
    Seconds(0.1f);
    EXPECT_FALSE(Menus->IsScreenOpened("Screen_Alpha"));
    EXPECT_FALSE(alpha->GetSceneObject().ActiveSelf());
}

TEST_F(MenuManagerTest, WithoutAnimationTheScreenIsListedAtTheNextTweenStep) {
    AddScreen<Screen_Alpha>("AlphaScreen");
    Register();
    // Passing false drops the fade but not the wait for a tween step, so code that opens a screen
    // and asks in the same frame still gets false.
    Menus->OpenMenuScreen("Screen_Alpha", false);
    EXPECT_FALSE(Menus->IsScreenOpened("Screen_Alpha"));
    Frames(1);
    EXPECT_TRUE(Menus->IsScreenOpened("Screen_Alpha"));
    Menus->CloseMenuScreen("Screen_Alpha", false);
    // Closing mirrors opening: the entry outlives the call and goes at the next step.
    EXPECT_TRUE(Menus->IsScreenOpened("Screen_Alpha"));
    Frames(1);
    EXPECT_FALSE(Menus->IsScreenOpened("Screen_Alpha"));
}

TEST_F(MenuManagerTest, UnknownNamesAndAMissingRegistryAreSilentNoOps) {
    auto* alpha = AddScreen<Screen_Alpha>("AlphaScreen");
    // The request is dropped, not kept for later: after Register and half a second the list is
    // still empty.
    Menus->OpenMenuScreen("Screen_Alpha");  // no registry yet
    EXPECT_FALSE(alpha->GetSceneObject().ActiveSelf());
    Register();
    Menus->OpenMenuScreen("Screen_Nothing");
    Menus->CloseMenuScreen("Screen_Nothing", true);
    Seconds(0.5f);
    EXPECT_TRUE(Menus->OpenedScreens.empty());
    EXPECT_FALSE(Menus->IsScreenOpened("Screen_Alpha"));
    EXPECT_FALSE(Menus->IsScreenOpened("Screen_Nothing"));
    // The typed lookup gives null for a class that was never registered, and finds Alpha although
    // it is closed, so a result that is not null says nothing about being open.
    EXPECT_EQ(Menus->GetMenuScreen<Screen_Beta>(), nullptr);
    EXPECT_EQ(Menus->GetMenuScreen<Screen_Alpha>(), alpha);
}

TEST_F(MenuManagerTest, TheFirstScreenOfAClassWins) {
    auto* first = AddScreen<Screen_Alpha>("FirstAlpha");
    auto* second = AddScreen<Screen_Alpha>("SecondAlpha");
    auto* refs = Register();
    // Both objects share the key "Screen_Alpha", so the registry keeps one entry, and the second
    // object cannot be reached by name.
    ASSERT_EQ(refs->MenuScreenList.size(), 1u);
    EXPECT_EQ(Menus->GetMenuScreen<Screen_Alpha>(), first);
    Menus->OpenMenuScreen("Screen_Alpha", false);
    Frames(1);
    EXPECT_TRUE(first->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(second->GetSceneObject().ActiveSelf());
}

TEST_F(MenuManagerTest, ReopeningDuringTheClosingFadeListsTheScreenTwice) {
    auto* alpha = AddScreen<Screen_Alpha>("AlphaScreen");
    Register();
    Menus->OpenMenuScreen("Screen_Alpha", false);
    Frames(1);
    Menus->CloseMenuScreen("Screen_Alpha", true);
    // The reopening comes 0.05 s into the 0.15 s closing fade, before that close has taken its
    // entry away.
    Seconds(0.05f);
    Menus->OpenMenuScreen("Screen_Alpha", false);
    Seconds(0.3f);
    // The entry of the first opening is still there and the reopening adds another. The 0.3 s wait
    // outlasts the old fade, which shows that the interrupted close removes nothing later.
    EXPECT_EQ(Menus->OpenedScreens.size(), 2u);
    EXPECT_TRUE(alpha->GetSceneObject().ActiveSelf());
    // One close takes one entry away.
    Menus->CloseMenuScreen("Screen_Alpha", false);
    Frames(1);
    EXPECT_TRUE(Menus->IsScreenOpened("Screen_Alpha"));
}

TEST_F(MenuManagerTest, AGameResetClearsTheListAndHidesOnlyTheScreensThatHideOnReset) {
    auto* alpha = AddScreen<Screen_Alpha>("AlphaScreen");
    auto* beta = AddScreen<Screen_Beta>("BetaScreen");
    // Alpha keeps the default, which is to hide on a reset, so the two screens cover both settings
    // in one run.
    beta->SetHideOnReset(false);
    Register();
    Menus->OpenMenuScreen("Screen_Alpha", false);
    Menus->OpenMenuScreen("Screen_Beta", false);
    Frames(1);
    ASSERT_EQ(Menus->OpenedScreens.size(), 2u);
    // A fade under way at the reset must not list the screen afterwards.
    Menus->OpenMenuScreen("Screen_Alpha", true);

    // The reset travels through this static event; the test calls neither the manager nor the
    // screens directly.
    GameManagerV1::GameManagerBase::OnGameReset.InvokeSafe();
    // Half a second outlasts the 0.25 s opening fade, so a tween that survived the reset would
    // show up as a list entry or as an alpha above zero.
    Seconds(0.5f);
    EXPECT_TRUE(Menus->OpenedScreens.empty());
    EXPECT_FALSE(alpha->GetSceneObject().ActiveSelf());
    EXPECT_FLOAT_EQ(alpha->GetCanvasGroup()->Alpha(), 0.0f);
    EXPECT_TRUE(beta->GetSceneObject().ActiveSelf());
    EXPECT_FLOAT_EQ(beta->GetCanvasGroup()->Alpha(), 1.0f);
    // The list is emptied whatever the screen's setting, so after a reset Beta is fully visible
    // and still counts as not opened.
    EXPECT_FALSE(Menus->IsScreenOpened("Screen_Beta"));
}

// CloseAll closes every registered screen, open or not; a closed screen takes no entry it did not add.
TEST_F(MenuManagerTest, CloseAllEmptiesTheOpenListOnce) {
    auto* alpha = AddScreen<Screen_Alpha>("AlphaScreen");
    auto* beta = AddScreen<Screen_Beta>("BetaScreen");
    Register();
    Menus->OpenMenuScreen("Screen_Alpha", false);
    Frames(1);
    // The list is now AlphaScreen, Elsewhere. Closing Alpha removes its own entry and closing
    // Beta, which was never opened, finds none, so a close that erased some other entry would lose
    // this one.
    Menus->OpenedScreens.push_back("Elsewhere");  // an entry no registered screen owns
    Menus->CloseAll();
    Seconds(0.3f);
    EXPECT_EQ(Menus->OpenedScreens, std::vector<std::string>{"Elsewhere"});
    EXPECT_FALSE(alpha->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(beta->GetSceneObject().ActiveSelf());
}

TEST_F(MenuManagerTest, OpenWelcomeScreenOpensOnce) {
    AddScreen<Screen_Welcome>("Welcome");
    Register();
    Menus->OpenWelcomeScreen();
    // The opening fade has to finish before the second call, because the screen is listed only
    // then and the repeat must meet it as already open.
    Seconds(0.3f);
    Menus->OpenWelcomeScreen();
    Seconds(0.3f);
    EXPECT_EQ(Menus->OpenedScreens, std::vector<std::string>{"Welcome"});
}

TEST_F(MenuManagerTest, ClosingResetsTheButtonsAndOpeningRestoresThePlainOnes) {
    auto* alpha = AddScreen<Screen_Alpha>("AlphaScreen");
    engine::SceneObject* group = alpha->GetSceneObject().FindChild("Canvas Group");
    auto* extended = AddButton("Play", group);
    engine::SceneObject* plainObject = m_Scene->CreateObject("Plain", group);
    plainObject->AddComponent<engine::RectTransform>();
    auto* plain = plainObject->AddComponent<engine::Button>();
    engine::SceneObject* offObject = m_Scene->CreateObject("Off", group);
    offObject->AddComponent<engine::RectTransform>();
    auto* off = offObject->AddComponent<engine::Button>();
    // Switched off before Register, so that off is the state the screen records; set later, it
    // would not be the recorded one.
    off->SetInteractable(false);
    Register();

    Menus->OpenMenuScreen("Screen_Alpha", false);
    Frames(1);
    int clicks = 0;
    extended->Setup([&] { ++clicks; });
    ASSERT_TRUE(extended->m_IsSetup());

    Menus->CloseMenuScreen("Screen_Alpha", true);
    // No time is stepped after the close, so the buttons are reset by the call itself and a press
    // during the closing fade does not reach the callback.
    EXPECT_FALSE(extended->m_IsSetup());
    EXPECT_FALSE(extended->Interactable());
    EXPECT_FALSE(plain->Interactable());
    extended->Press();
    EXPECT_EQ(clicks, 0);

    Seconds(0.3f);
    // Again no frame runs before the checks: the plain buttons get their recorded flags back
    // within the opening call.
    Menus->OpenMenuScreen("Screen_Alpha", false);
    EXPECT_TRUE(plain->Interactable());
    EXPECT_FALSE(off->Interactable());  // the flag recorded at load
}

TEST_F(MenuManagerTest, TheButtonBlockAfterAVideoLiftsAfterItsDuration) {
    auto* alpha = AddScreen<Screen_Alpha>("AlphaScreen");
    auto* button = AddButton("Claim", alpha->GetSceneObject().FindChild("Canvas Group"));
    Register();
    Menus->OpenMenuScreen("Screen_Alpha", false);
    Frames(1);
    button->Setup([] {});
    // The block holds at 2.9 s and is gone at 3.1 s, so the two waits enclose its end without
    // depending on the exact frame.
    alpha->SetButtonsInteractivityOff(true);
    EXPECT_FALSE(button->Interactable());
    Seconds(2.9f);
    EXPECT_FALSE(button->Interactable());
    Seconds(0.2f);
    EXPECT_TRUE(button->Interactable());
}

TEST_F(MenuManagerTest, AScreenWithoutItsCanvasGroupIsAContentErrorNamingIt) {
    // The false leaves out the "Canvas Group" child that the screen binds.
    AddScreen<Screen_Alpha>("AlphaScreen", false);
    Register();
    // TakeErrors hands over what has been collected, and the fixture empties the collection in
    // SetUp, so the count covers this test alone.
    const auto errors = ChildRefs::TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    // The message has to carry the object's path, the class and the quoted child name, which
    // together are enough to find the place in the content.
    EXPECT_NE(errors[0].find("MenuCanvas/AlphaScreen"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("Screen_Alpha"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("\"Canvas Group\""), std::string::npos) << errors[0];
    // The protocol still runs for it.
    Menus->OpenMenuScreen("Screen_Alpha", false);
    Frames(1);
    EXPECT_TRUE(Menus->IsScreenOpened("Screen_Alpha"));
}

TEST_F(MenuManagerTest, AButtonNamingAMissingChildIsReportedWhenItsScreenLoads) {
    // PlayButton names a "Scaler" child but has no children. The screen is inactive in the
    // template, so the error has to come from loading and not from the screen being shown.
    engine::TemplateLibrary::Add(engine::Json::parse(R"({
        "name": "BrokenMenu",
        "components": [ { "type": "MenuScreensRefs" } ],
        "children": [ { "name": "Screen", "active": false, "components": [ { "type": "Screen_Alpha" } ],
            "children": [ { "name": "Canvas Group", "components": [ { "type": "CanvasGroup" } ],
                "children": [ { "name": "PlayButton", "components": [ { "type": "ExtendedButton",
                    "m_ScalerTransform": "Scaler" } ] } ] } ] } ] })"));
    engine::TemplateLibrary::Instantiate("BrokenMenu", *m_Scene);
    const auto errors = ChildRefs::TakeErrors();
    // The canvas group is present here, so the button's missing child is the only error.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("\"Scaler\""), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("BrokenMenu/Screen/Canvas Group/PlayButton"), std::string::npos) << errors[0];
}

TEST(ScreenDataTest, ADisplayWithoutDensityCountsAs320DotsPerInch) {
    engine::Pointer::SetScreen(1080, 1920, 0);
    ScreenData data;
    // The diagonal is the root of 1080² + 1920², about 2203 pixels, and 2203 / 320 gives about
    // 6.88 inches. The height alone is 1920 / 320 = 6.
    EXPECT_NEAR(data.ScreenDiagonalSizeInches(), 6.885f, 0.01f);
    EXPECT_FLOAT_EQ(data.FinalDPI, 320.0f);
    EXPECT_FLOAT_EQ(data.ScreenSizeInch().y, 6.0f);
    EXPECT_FLOAT_EQ(data.ScreenSizeCm().x, 1080.0f / 320.0f * 2.54f);
    engine::Pointer::SetScreen(1080, 1920, 480);
    // The new density is taken in by recalculating. A density above zero is used as it is: 1920 /
    // 480 = 4 inches.
    data.CalculateData();
    EXPECT_FLOAT_EQ(data.ScreenSizeInch().y, 4.0f);
}

}  // namespace
