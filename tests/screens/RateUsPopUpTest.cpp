// The rate-us popup on the real game: which levels ask (listed, once each, while allowed), the
// three answers tapped through the pointer, the stars, and the store page that five stars and
// "yes" open through the address opener.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/platform/UrlOpener.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTestDriver.h"
#include "framework/DuelGame.h"
#include "framework/GameManager.h"
#include "framework/GameSettings.h"
#include "harness/GameHarness.h"
#include "screens/InteractionManager.h"
#include "screens/RateUsPopUp.h"
#include "services/RemoteSettingsManager.h"
#include "services/StorageManager.h"
#include "ui/ExtendedButton.h"

using CorvaneSDKSlim::GameManager;
using CorvaneSDKSlim::GameSettings;
using CorvaneSDKSlim::RateUsPopUp;
using CorvaneSDKSlim::StorageManager;
using engine::PlayerPrefs;
using engine::UiTestDriver;

namespace {

class RateUsPopUpTest : public ::testing::Test {
protected:
    testing_harness::GameHarness game{3};
    CorvaneSDKSlim::RateUsEditor m_SavedSettings = GameSettings::Instance()->RateUs;

    void SetUp() override { game.Frames(3); }
    void TearDown() override {
        GameSettings::Instance()->RateUs = m_SavedSettings;
        if (!m_Launcher.empty()) {
            engine::UrlOpener::SetLauncher(m_PreviousLauncher);
            std::filesystem::remove_all(m_Launcher.parent_path());
        }
    }

    RateUsPopUp& Popup() { return *CorvaneSDKSlim::InteractionManager::Instance()->GetRateUsPopUp(); }

    // Completes the duel on stored level i_Level as a win does: the game state machine's verdict.
    void WinLevel(int i_Level) {
        StorageManager::Instance()->SetCurrentLevel(i_Level);
        GameManager::Instance()->StartGame();
        GameManager::Instance()->LevelCompleted();
        game.Frames(2);
    }

    void Tap(const char* i_Name) {
        ASSERT_TRUE(UiTestDriver::IsTappable(i_Name)) << i_Name;
        UiTestDriver::Tap(i_Name);
        game.Frames(UiTestDriver::FramesFor(0));
    }

    // A stand-in for the system's address launcher that writes the address it was given.
    void RecordOpenedAddresses() {
        const auto dir = std::filesystem::temp_directory_path() / ("duel_rateus_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        m_Launcher = dir / "fake-open";
        m_Opened = dir / "opened.txt";
        std::ofstream(m_Launcher) << "#!/bin/sh\nprintf '%s\\n' \"$1\" > \"" << m_Opened.string() << ".tmp\"\nmv \""
                                  << m_Opened.string() << ".tmp\" \"" << m_Opened.string() << "\"\n";
        chmod(m_Launcher.c_str(), 0755);
        m_PreviousLauncher = engine::UrlOpener::Launcher();
        engine::UrlOpener::SetLauncher(m_Launcher.string());
    }
    // The address the launcher got, waiting (generously) for the detached process; empty if none.
    std::string OpenedAddress(int i_WaitMs) {
        for (int i = 0; i < i_WaitMs / 10 && !std::filesystem::exists(m_Opened); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::string line;
        std::ifstream in(m_Opened);
        std::getline(in, line);
        return line;
    }

    std::filesystem::path m_Launcher, m_Opened;
    std::string m_PreviousLauncher;
};


// With the shipped settings: listed levels ask once each when completed, "later" lets the next
// listed level ask, "no" ends all asking; unlisted levels and the other moment never ask.
TEST_F(RateUsPopUpTest, ListedLevelsAskOnceAndANoEndsTheAsking) {
    ASSERT_EQ(GameSettings::Instance()->RateUs.RateUsLevels, (std::vector<int>{6, 15, 25}));
    EXPECT_FALSE(Popup().IsShown()) << "hidden at start";
    EXPECT_FALSE(Popup().TryShowRateUsOnSpecificLevel(6, ePopupMode::LevelLoad)) << "the level-complete moment only";

    WinLevel(5);
    EXPECT_FALSE(Popup().IsShown()) << "level 5 is not listed";
    WinLevel(6);
    ASSERT_TRUE(Popup().IsShown()) << "completing level 6 asks";
    EXPECT_EQ(PlayerPrefs::GetString(RateUsPopUp::k_BlackListKey), "_6_");
    Tap("ButtonLater");
    EXPECT_FALSE(Popup().IsShown());
    EXPECT_EQ(PlayerPrefs::GetInt(RateUsPopUp::k_IsAllowedToShowKey, 1), 1) << "later keeps asking allowed";

    WinLevel(6);
    EXPECT_FALSE(Popup().IsShown()) << "a level asks once";
    WinLevel(15);
    ASSERT_TRUE(Popup().IsShown()) << "after later, the next listed level asks";
    Tap("ButtonNo");
    EXPECT_FALSE(Popup().IsShown());
    EXPECT_EQ(PlayerPrefs::GetInt(RateUsPopUp::k_IsAllowedToShowKey, 1), 0);

    WinLevel(25);
    EXPECT_FALSE(Popup().IsShown()) << "after no, never again";
    EXPECT_EQ(PlayerPrefs::GetString(RateUsPopUp::k_BlackListKey), "_6__15_") << "a refused ask is not listed";
}

// The black list is read as written by earlier runs: a level found in it, or asking switched off
// by an earlier answer, does not ask; the remote switch off asks nothing and stores nothing.
TEST_F(RateUsPopUpTest, StoredAnswersAndTheRemoteSwitchKeepThePopupHidden) {
    struct Case {
        const char* name;
        std::string blackList;
        int allowed;
        bool remoteOn;
        bool shows;
    };
    const Case cases[] = {
        {"fresh install", "", 1, true, true},
        {"level already asked", "_15__6_", 1, true, false},
        {"another level asked", "_16_", 1, true, true},
        {"answered before", "", 0, true, false},
        {"remote switch off", "", 1, false, false},
    };
    auto& remote = CorvaneSDKSlim::RemoteSettingsManager::Instance()->FirebaseRemoteConfig.IsRateUsEnabled;
    for (const Case& c : cases) {
        PlayerPrefs::SetString(RateUsPopUp::k_BlackListKey, c.blackList);
        PlayerPrefs::SetInt(RateUsPopUp::k_IsAllowedToShowKey, c.allowed);
        remote.SetValue(c.remoteOn);
        EXPECT_EQ(Popup().TryShowRateUsOnSpecificLevel(6, ePopupMode::LevelComplete), c.shows) << c.name;
        EXPECT_EQ(Popup().IsShown(), c.shows) << c.name;
        EXPECT_EQ(PlayerPrefs::GetString(RateUsPopUp::k_BlackListKey), c.shows ? c.blackList + "_6_" : c.blackList) << c.name;
        Popup().CloseRateUs();
    }
    remote.SetValue(true);
}

// In the level-load mode a listed level asks when it loads, and a second load of it (the rebuild
// after a defeat) does not ask again.
TEST_F(RateUsPopUpTest, InLoadModeALevelLoadedAgainAfterADefeatDoesNotAskAgain) {
    GameSettings::Instance()->RateUs.RateUsPopupMode = ePopupMode::LevelLoad;
    StorageManager::Instance()->SetCurrentLevel(6);
    GameManager::Instance()->ResetGame();
    game.Frames(2);
    ASSERT_TRUE(Popup().IsShown());
    Tap("ButtonLater");
    GameManager::Instance()->StartGame();
    GameManager::Instance()->GameOverNoContinue();
    GameManager::Instance()->ResetGame();
    game.Frames(2);
    EXPECT_FALSE(Popup().IsShown());
    EXPECT_EQ(StorageManager::Instance()->CurrentLevel(), 6);
}

// Stars light up to the one tapped, the yes button waits for a star, and "yes" ends the asking:
// with four stars the rating is given but no store page opens; with five the app's page opens.
TEST_F(RateUsPopUpTest, YesOpensTheStorePageOnlyForFiveStars) {
    RecordOpenedAddresses();
    ASSERT_TRUE(Popup().TryShowRateUsOnSpecificLevel(6, ePopupMode::LevelComplete));
    game.Frames(1);
    EXPECT_EQ(Popup().NumberOfStars(), 0);
    engine::SceneObject* yesObject = engine::UiTestDriver::FindActive("ButtonYes");
    ASSERT_NE(yesObject, nullptr);
    auto* yes = yesObject->GetComponent<CorvaneSDKSlim::ExtendedButton>();
    ASSERT_NE(yes, nullptr);
    EXPECT_FALSE(yes->IsInteractable()) << "no rating yet";
    Tap("Star 4");
    EXPECT_EQ(Popup().NumberOfStars(), 4);
    EXPECT_FALSE(Popup().IsFiveStars());
    EXPECT_TRUE(yes->IsInteractable());
    Tap("Star 2");
    EXPECT_EQ(Popup().NumberOfStars(), 2) << "a lower star turns the later ones off";
    Tap("Star 4");
    Tap("ButtonYes");
    EXPECT_FALSE(Popup().IsShown());
    EXPECT_EQ(PlayerPrefs::GetInt(RateUsPopUp::k_IsAllowedToShowKey, 1), 0);
    EXPECT_EQ(OpenedAddress(300), "") << "four stars open nothing";

    // Asking is over for the install; the page itself is the popup's business once shown.
    PlayerPrefs::SetInt(RateUsPopUp::k_IsAllowedToShowKey, 1);
    ASSERT_TRUE(Popup().TryShowRateUsOnSpecificLevel(15, ePopupMode::LevelComplete));
    game.Frames(1);
    Tap("Star 5");
    EXPECT_TRUE(Popup().IsFiveStars());
    Tap("ButtonYes");
    EXPECT_EQ(OpenedAddress(5000), RateUsPopUp::StoreUrl());
    EXPECT_EQ(RateUsPopUp::StoreUrl(), "https://play.google.com/store/apps/details?id=" + GameSettings::Instance()->General.GooglePlayId);
}

// A store identifier that is not a plain package name gives no address at all.
TEST(RateUsStoreUrl, OnlyAPlainPackageNameMakesAnAddress) {
    testing_harness::GameHarness game;
    std::string& id = GameSettings::Instance()->General.GooglePlayId;
    const std::string saved = id;
    for (const char* bad : {"", "com.example duel", "com.example&x=1", "../../etc", "com.example\n"}) {
        id = bad;
        EXPECT_EQ(RateUsPopUp::StoreUrl(), "") << bad;
    }
    id = "com.example.duel_2";
    EXPECT_EQ(RateUsPopUp::StoreUrl(), "https://play.google.com/store/apps/details?id=com.example.duel_2");
    id = saved;
}

// A popup template without a child it binds, or choosing a schema it does not have, stops
// start-up with a message naming the popup and what is wrong, although the popup is hidden.
TEST(RateUsContent, AMissingChildOrSchemaStopsStartUp) {
    namespace fs = std::filesystem;
    // The start-up message of the shipped content with one piece of the popup's file replaced.
    auto startWith = [](const std::string& i_From, const std::string& i_To) {
        const fs::path dir = fs::temp_directory_path() / ("duel-rateus-content-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::copy(engine::AssetDatabase::DefaultRoot(), dir, fs::copy_options::recursive);
        const fs::path file = dir / "templates/ui/RateUsPopUp.json";
        std::string text;
        {
            std::ifstream in(file);
            text.assign(std::istreambuf_iterator<char>(in), {});
        }
        if (text.find(i_From) == std::string::npos) return std::string("(no \"" + i_From + "\" in the file)");
        text.replace(text.find(i_From), i_From.size(), i_To);
        std::ofstream(file) << text;
        CorvaneSDKSlim::DuelGameOptions o;
        o.InMemoryPrefs = true;
        o.AssetsDir = dir;
        std::string message;
        try {
            CorvaneSDKSlim::DuelGame game(o);
        } catch (const CorvaneSDKSlim::StartupError& e) {
            message = e.what();
        }
        fs::remove_all(dir);
        engine::AssetDatabase::SetRoot(engine::AssetDatabase::DefaultRoot());
        return message;
    };
    for (const char* child : {"ButtonNo", "Stars", "YesButtonText"}) {
        const std::string message = startWith(std::string("\"name\": \"") + child + "\"", "\"name\": \"Renamed\"");
        EXPECT_NE(message.find("RateUsPopUp"), std::string::npos) << child << ": " << message;
        EXPECT_NE(message.find(std::string("\"") + child + "\""), std::string::npos) << message;
    }
    const std::string message = startWith("\"SelectedSchema\": 0", "\"SelectedSchema\": 2");
    EXPECT_NE(message.find("RateUsPopUp.json"), std::string::npos) << message;
    EXPECT_NE(message.find("SelectedSchema"), std::string::npos) << message;
}

}  // namespace
