// The welcome, settings and consent screens on the real game: starting a level from the welcome
// screen, the player's name kept as plain text within its limit, the settings round trip, and
// the consent links that open only web addresses.
#include <gtest/gtest.h>

#include "engine/platform/UrlOpener.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "framework/GameConfig.h"
#include "framework/GameManager.h"
#include "harness/GameHarness.h"
#include "screens/HUDManager.h"
#include "screens/Screen_GDPR.h"
#include "services/StorageManager.h"
#include "services/ads/AdsTestWorld.h"
#include "ui/MenuManager.h"

using namespace CorvaneSDKSlim;

namespace {

// Drives the menus of a real headless game by element name, then checks what is on screen, what is
// stored and what state the game is in. SetUp builds a fresh game for each test; the tests press
// through Tap and look through Shown. Screens change and fade on game time, so seconds are stepped
// between an action and the check that depends on it. The game configuration and the URL launcher
// sit outside m_Game: the tests that change the configuration reset it at their end, and TearDown
// puts the launcher back.
class WelcomeScreensTest : public ::testing::Test {
protected:
    void SetUp() override { m_Game = std::make_unique<testing_harness::GameHarness>(); }
    void TearDown() override {
        m_Game.reset();
        engine::UrlOpener::SetLauncher("xdg-open");
    }
    MenuManager& Menus() { return *MenuManager::Instance(); }
    // Opens the welcome screen as the level's load does, and waits for its fade.
    void OpenWelcome() {
        Menus().OpenWelcomeScreen();
        m_Game->Seconds(0.5f);
    }
    // The press takes effect only while frames run, so the driver's own frame count is stepped
    // before returning. A refused tap returns false without stepping, which is why callers assert
    // on it.
    bool Tap(const char* i_Name) {
        if (!engine::UiTestDriver::Tap(i_Name)) return false;
        m_Game->Frames(engine::UiTestDriver::FramesFor(0));
        return true;
    }
    // False covers a missing object as well as a hidden one, so a misspelt name would also satisfy
    // an EXPECT_FALSE.
    bool Shown(const char* i_Name) { return engine::UiTestDriver::FindActive(i_Name) != nullptr; }

    std::unique_ptr<testing_harness::GameHarness> m_Game;
};

TEST_F(WelcomeScreensTest, PlayStartsTheLevelAndTheWelcomeScreenGoes) {
    OpenWelcome();
    ASSERT_TRUE(Menus().IsScreenOpened("Screen_Welcome"));
    EXPECT_FALSE(Shown("Shop Panel"));  // level 1
    // With UseScreenSettings off the welcome screen carries the vibration button itself; the
    // settings test turns the flag on and expects the reverse pair.
    EXPECT_TRUE(Shown("VibrationButton"));
    EXPECT_FALSE(Shown("SettingsButton"));

    ASSERT_TRUE(Tap("Tap To Start Button"));
    EXPECT_EQ(GameManager::Instance()->GameState, eGameState::Playing);
    // The state is Playing as soon as the tap is handled, but the screen needs this time to close.
    m_Game->Seconds(0.5f);
    EXPECT_FALSE(Menus().IsScreenOpened("Screen_Welcome"));
    EXPECT_FALSE(Shown("Tap To Start Button"));
}

TEST_F(WelcomeScreensTest, TheNameIsStoredAndShownAsPlainTextWithinItsLimit) {
    OpenWelcome();
    auto* field = engine::UiTestDriver::FindActive("Name Field")->GetComponent<engine::InputField>();
    // The markup takes 10 characters, the two control characters are dropped, and "; " fills
    // places 11 and 12. Cutting to 12 before dropping them would leave only "<b>Bob</b>".
    field->SetText("<b>Bob</b>\x01\n; DROP TABLE x; and more");
    ASSERT_TRUE(Tap("Tap To Start Button"));
    const std::string stored = StorageManager::Instance()->PlayerName();
    EXPECT_EQ(stored, "<b>Bob</b>; ");  // control characters dropped, 12 characters kept
    // The label must show the tags as typed, not a bold name.
    EXPECT_EQ(field->TextComponent()->GetText(), stored);

    // A stored name longer than the field allows (edited outside the game) is cut when shown.
    StorageManager::Instance()->SetPlayerName("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    m_Game->Seconds(0.5f);
    GameManager::Instance()->ResetGame();
    m_Game->Seconds(0.5f);
    OpenWelcome();
    // 26 letters come back as the first 12. The field pointer dates from before the reset, so this
    // also relies on the screen object outliving it.
    EXPECT_EQ(field->GetText(), "ABCDEFGHIJKL");
}

TEST_F(WelcomeScreensTest, SettingsReplaceTheWelcomeScreenAndClosingReturnsToIt) {
    GameConfig::Instance()->Menus.UseScreenSettings = true;
    OpenWelcome();
    EXPECT_TRUE(Shown("SettingsButton"));
    EXPECT_FALSE(Shown("VibrationButton"));
    engine::CanvasGroup* hud = HUDManager::Instance()->GetComponentInParent<engine::CanvasGroup>();
    ASSERT_NE(hud, nullptr);
    ASSERT_FLOAT_EQ(hud->Alpha(), 1);
    ASSERT_TRUE(Tap("Settings Cog"));
    // This lands in the middle of the fade: an instant switch would read 0 and a fade not yet
    // begun would read 1. The later 0.42 s brings the wait to 0.5 s, by when it must be over.
    m_Game->Seconds(0.08f);
    EXPECT_GT(hud->Alpha(), 0) << "the overlay fades out, not at once";
    EXPECT_LT(hud->Alpha(), 1);
    m_Game->Seconds(0.42f);
    EXPECT_TRUE(Menus().IsScreenOpened("Screen_Settings"));
    EXPECT_FALSE(Menus().IsScreenOpened("Screen_Welcome"));
    EXPECT_FLOAT_EQ(hud->Alpha(), 0) << "the settings screen hides the overlay";

    // The current setting is read first, so the check is on the flip and not on any default.
    const bool vibration = StorageManager::Instance()->IsVibrationOn();
    ASSERT_TRUE(Tap("Switch"));
    EXPECT_EQ(StorageManager::Instance()->IsVibrationOn(), !vibration);

    ASSERT_TRUE(Tap("CloseButton"));
    m_Game->Seconds(0.1f);
    EXPECT_GT(hud->Alpha(), 0);
    EXPECT_LT(hud->Alpha(), 1) << "the overlay fades back in";
    m_Game->Seconds(0.4f);
    EXPECT_FALSE(Menus().IsScreenOpened("Screen_Settings"));
    EXPECT_TRUE(Menus().IsScreenOpened("Screen_Welcome"));
    EXPECT_FLOAT_EQ(hud->Alpha(), 1) << "closing the settings brings the overlay back";
    GameConfig::Instance()->Menus.UseScreenSettings = false;
}

TEST_F(WelcomeScreensTest, ConsentLinksOpenOnlyWebAddressesAndOnlyAcceptCloses) {
    // The standard command succeeds whatever its arguments, so an accepted address counts as
    // opened with no browser started.
    engine::UrlOpener::SetLauncher("true");  // a launcher that opens nothing
    // A reference into the live configuration: the loop changes the addresses under a screen that
    // is already open, so the screen has to read them at each call.
    GDPRData& gdpr = GameConfig::Instance()->Menus.GDPR;
    Menus().OpenMenuScreen("Screen_GDPR");
    m_Game->Seconds(0.5f);
    EXPECT_EQ(engine::UiTestDriver::FindActive("Title", &m_Game->Scene()) != nullptr, true);
    EXPECT_EQ(engine::UiTestDriver::FindActive("Accept")->GetComponent<engine::Text>()->GetText(), "Accept");
    auto* screen = Menus().GetMenuScreen<Screen_GDPR>();
    ASSERT_NE(screen, nullptr);

    ads_test::LogCapture log;
    struct Case {
        const char* url;
        bool opened;
    };
    // The scheme alone does not decide: an https address with a space in it is refused, as is an
    // empty one.
    for (const Case& c : {Case{"https://example.org/terms", true}, Case{"http://example.org/t", true},
                          Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false},
                          Case{"https://example.org/a b", false}, Case{"", false}}) {
        gdpr.TermsOfServiceURL = c.url;
        gdpr.PrivacyPolicyURL = c.url;
        EXPECT_EQ(screen->OpenTermsOfService(), c.opened) << c.url;
        EXPECT_EQ(screen->OpenPrivacyPolicy(), c.opened) << c.url;
    }
    EXPECT_NE(log.Text().find("file:///etc/passwd"), std::string::npos) << log.Text();
    // Here the link goes through its real button; what is checked is that following a link leaves
    // the consent screen open.
    gdpr.TermsOfServiceURL = "mailto:someone@example.org";
    ASSERT_TRUE(Tap("TermsOfServiceButton"));
    m_Game->Seconds(0.5f);
    EXPECT_TRUE(Menus().IsScreenOpened("Screen_GDPR"));

    ASSERT_TRUE(Tap("AcceptButton"));
    m_Game->Seconds(0.5f);
    EXPECT_FALSE(Menus().IsScreenOpened("Screen_GDPR"));
    EXPECT_TRUE(StorageManager::Instance()->IsGDPRConsentGiven());
    gdpr = GDPRData{};
}

}  // namespace
