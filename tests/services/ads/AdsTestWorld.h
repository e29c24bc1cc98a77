#pragma once
// The small world of the ads tests: a scene and an application over a fresh in-memory preference
// store and a null audio device, the configuration assets with mediation ids, and an ads manager
// over either the MAX adapter (with a local network the test tunes) or a scripted network.
#include <gtest/gtest.h>
#include <spdlog/spdlog.h>
#include <spdlog/sinks/ostream_sink.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/audio/AudioDevice.h"
#include "engine/platform/MediationLocalClient.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "framework/GameConfig.h"
#include "framework/GameSettings.h"
#include "services/AdsManager.h"
#include "services/IMediationNetwork.h"
#include "services/MAXMediation.h"
#include "services/MAXRewardVideo.h"
#include "services/RemoteSettingsManager.h"
#include "services/RewardVideoEvents.h"
#include "services/StorageManager.h"
#include "ui/MenuManager.h"

namespace ads_test {

using namespace CorvaneSDKSlim;

// A network whose availability the test sets; it initialises at once and records every show.
class ScriptedNetwork : public engine::Component, public IMediationNetwork {
    ENGINE_COMPONENT(ScriptedNetwork)
public:
    struct Show {
        std::shared_ptr<RewardVideoEvents> events;
        bool dummy;
    };
    bool Available = false;
    int InitCalls = 0;
    std::vector<Show> Shows;

    bool IsInit() const override { return m_IsInit; }
    void SetIsInit(bool i_IsInit) override { m_IsInit = i_IsInit; }
    void Init(Action i_Callback) override {
        ++InitCalls;
        m_IsInit = true;
        if (i_Callback) i_Callback();
    }
    void SetRefs() override {}
    bool IsRewardVideoAvailable() override { return Available; }
    void ShowRewardVideo(std::shared_ptr<RewardVideoEvents> i_Events, bool i_IsDummyAd) override {
        Shows.push_back(Show{std::move(i_Events), i_IsDummyAd});
    }
    void ShowMediationDebugger() override {}
    void OnApplicationPause(bool) override {}
    void AddOnInitializedCallback(const void*, Action) override {}
    void RemoveOnInitializedCallback(const void*) override {}
    IRewardVideo* RewardVideo() override { return nullptr; }

private:
    bool m_IsInit = false;
};

// A menu manager that remembers which screens it was asked to open.
class RecordingMenuManager : public MenuManager {
    ENGINE_COMPONENT(RecordingMenuManager)
public:
    using MenuManager::OpenMenuScreen;
    void OpenMenuScreen(const std::string& i_MenuScreen) override { Opened.push_back(i_MenuScreen); }
    std::vector<std::string> Opened;
};

// Sends the log to a string while it lives.
class LogCapture {
public:
    LogCapture() : m_Previous(spdlog::default_logger()), m_Level(spdlog::get_level()) {
        auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(m_Out);
        auto logger = std::make_shared<spdlog::logger>("ads-test", sink);
        logger->set_pattern("%v");
        logger->set_level(spdlog::level::trace);
        spdlog::set_default_logger(logger);
    }
    ~LogCapture() {
        spdlog::set_default_logger(m_Previous);
        spdlog::set_level(m_Level);
    }
    std::string Text() const { return m_Out.str(); }

private:
    std::ostringstream m_Out;
    std::shared_ptr<spdlog::logger> m_Previous;
    spdlog::level::level_enum m_Level;
};

// Fast local-network timings for tests.
inline engine::MediationLocalClient::Options FastNetwork() {
    engine::MediationLocalClient::Options o;
    o.InitDelaySeconds = 0.1f;
    o.LoadDelaySeconds = 0.5f;
    o.VideoSeconds = 3.0f;
    return o;
}

class AdsWorld : public ::testing::Test {
protected:
    static constexpr const char* k_AdUnit = "rv-unit-ios";

    void SetUp() override {
        engine::Time::Reset();
        engine::PlayerPrefs::SetStore(nullptr);
        engine::AudioDevice::Install(nullptr);
        auto settings = std::make_unique<GameSettings>();
        settings->AdsMediation.MAXSDKKey = "local-test-sdk-key";
        settings->AdsMediation.MAXRewardVideoAdUnitIdIOS = k_AdUnit;
        settings->AdsMediation.MAXRewardVideoAdUnitIdAndroid = "rv-unit-android";
        GameSettings::SetInstance(std::move(settings));
        GameConfig::SetInstance(std::make_unique<GameConfig>());
        m_Scene = std::make_unique<engine::Scene>();
        m_App = std::make_unique<engine::Application>(*m_Scene);
        // Created first, so their start-up (the remote flush) runs before a test sets values.
        m_Remote = RemoteSettingsManager::Instance();
        m_Storage = StorageManager::Instance();
    }
    void TearDown() override {
        // Tests subscribe to the static events with the fixture as owner.
        AdsManagerBase::OnRewardVideoAvailabilityChange.UnsubscribeAll(this);
        AdsManagerBase::OnAdsMediationInitialized.UnsubscribeAll(this);
        AdsManagerBase::RewardVideoEventsGlobal.RemoveCallbacksOf(this);
        m_App.reset();
        m_Scene.reset();
        GameSettings::ResetInstance();
        GameConfig::ResetInstance();
        engine::AudioDevice::Install(nullptr);
        engine::PlayerPrefs::SetStore(nullptr);
    }

    // The ads manager with the MAX adapter below it, over a local network; nothing has run yet.
    void BuildWithMax(engine::MediationLocalClient::Options i_Options, int i_RemoteConfigTimeoutSeconds = 0) {
        {
            engine::SceneBatch batch(*m_Scene);
            engine::SceneObject* root = m_Scene->CreateObject("AdsManager");
            m_Ads = root->AddComponent<AdsManager>();
            m_Ads->RemoteConfigTimeoutSeconds = i_RemoteConfigTimeoutSeconds;
            m_Max = m_Scene->CreateObject("MAX", root)->AddComponent<MAXMediation>();
            batch.Close();
        }
        m_Client = std::make_shared<engine::MediationLocalClient>(i_Options);
        m_Max->SetClient(m_Client);
    }
    // The ads manager over a scripted network; nothing has run yet.
    void BuildWithScripted(int i_RemoteConfigTimeoutSeconds = 0) {
        engine::SceneBatch batch(*m_Scene);
        m_Ads = m_Scene->CreateObject("AdsManager")->AddComponent<AdsManager>();
        m_Ads->RemoteConfigTimeoutSeconds = i_RemoteConfigTimeoutSeconds;
        m_Scripted = m_Scene->CreateObject("Scripted")->AddComponent<ScriptedNetwork>();
        m_Ads->IMediationNetwork = m_Scripted;
        batch.Close();
    }

    bool StepUntil(const std::function<bool()>& i_Done, float i_MaxSeconds) {
        return m_App->StepUntil(i_Done, static_cast<int>(i_MaxSeconds * 60.0f) + 1);
    }
    // Runs until the MAX adapter's first video is loaded and the manager has reported it.
    bool UntilVideoOffered(float i_MaxSeconds = 30.0f) {
        return StepUntil([&] { return m_Ads->IsRewardVideoLoaded(); }, i_MaxSeconds);
    }
    void SetRemote(bool i_IsAdsEnabled, bool i_IsRewardVideosEnabled) {
        m_Remote->FirebaseRemoteConfig.IsAdsEnabled.SetValue(i_IsAdsEnabled);
        m_Remote->FirebaseRemoteConfig.IsRewardVideosEnabled.SetValue(i_IsRewardVideosEnabled);
    }

    std::unique_ptr<engine::Scene> m_Scene;
    std::unique_ptr<engine::Application> m_App;
    RemoteSettingsManager* m_Remote = nullptr;
    StorageManager* m_Storage = nullptr;
    AdsManager* m_Ads = nullptr;
    MAXMediation* m_Max = nullptr;
    ScriptedNetwork* m_Scripted = nullptr;
    std::shared_ptr<engine::MediationLocalClient> m_Client;
};

}  // namespace ads_test
