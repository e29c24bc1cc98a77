#pragma once
// Reports the game's life to the analytics services: level starts, completions, failures and
// continues, rewarded-video outcomes, rate-us answers, application pauses and store links. Each
// report goes to one or more services in that service's own shape: design and progression events,
// attribution events behind their switches, and event maps that always carry the level.
//
// Life: the services start once per launch, when the manager is created and at its first update;
// a report made before a service started is dropped by that service's guard. The Firebase bit
// subscribes to an initialisation nothing raises, so with it set (as in ALL) the app-launch
// report is never sent: that is the shipped behaviour.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/platform/AnalyticsLog.h"
#include "engine/platform/AppMetricaClient.h"
#include "engine/platform/AppsFlyerClient.h"
#include "engine/platform/FacebookClient.h"
#include "engine/platform/GameAnalyticsClient.h"
#include "framework/ExecutionOrder.h"
#include "framework/Singleton.h"
#include "services/IAdNetworkError.h"
#include "services/eAnalyticsServices.h"
#include "services/kv.h"

namespace CorvaneSDKSlim {
class AnalyticsManager;

class AnalyticsManagerBase : public Singleton<AnalyticsManager> {
    EXECUTION_ORDER(eExecutionOrder::AnalyticsManager)
public:
    // Event vocabulary.
    static constexpr const char* k_AppMetricaLevelStart = "level_start";
    static constexpr const char* k_AppMetricaLevelFinish = "level_finish";
    static constexpr const char* k_AppMetricaSkinUnlock = "skin_unlock";
    static constexpr const char* k_AppMetricaStore = "store";
    static constexpr const char* k_AppMetricaSlotMachine = "slot_machine";
    static constexpr const char* k_AppMetricaRateUs = "rate_us";
    static constexpr const char* k_AppMetricaVideoAdsWatch = "video_ads_watch";
    static constexpr const char* k_AppsFlyerAppLaunch = "app_launch";
    static constexpr const char* k_AppsFlyerLevelStart = "level_start";
    static constexpr const char* k_AppsFlyerLevelComplete = "level_complete";
    static constexpr const char* k_AppsFlyerLevelFail = "level_fail";
    static constexpr const char* k_AppsFlyerLevelFormat = "af_level_{0}";
    static constexpr const char* k_AppsFlyerAdReward = "ad_reward";
    static constexpr const char* k_AppsFlyerSpentCredits = "af_spent_credits";
    static constexpr const char* k_AppsFlyerAdShow = "ad_show";
    static constexpr const char* k_ParamType = "Type";
    static constexpr const char* k_ParamPlacement = "Placement";
    static constexpr const char* k_ParamSuccess = "Success";
    // The mediation network named in ad reports.
    static constexpr const char* k_AdNetworkName = "ironSource";

    bool SendGameLaunchEvent = true;
    bool SendGameLaunchEventAppsFlyer = false;
    bool SendAdsEventsAppsFlyer = false;
    eAnalyticsServices AnalyticsServices = eAnalyticsServices::ALL;
    // True: the storage counts levels from 0 and reports add 1.
    bool IsCurrentLevelZeroBased = true;

    static inline engine::Event<> OnFirebaseInitializedEvent;

    void Reflect(engine::Reflector& r) override;

    bool IsGoogleAnalyticsEnabled() const { return HasAnalyticsService(AnalyticsServices, eAnalyticsServices::GoogleAnalytics); }
    bool IsFirebaseAnalyticsEnabled() const { return HasAnalyticsService(AnalyticsServices, eAnalyticsServices::Firebase); }
    bool IsGameAnalyticsEnabled() const { return HasAnalyticsService(AnalyticsServices, eAnalyticsServices::GameAnalytics); }
    bool IsFacebookAnalyticsEnabled() const { return HasAnalyticsService(AnalyticsServices, eAnalyticsServices::Facebook); }
    bool IsAppsFlyerEnabled() const;
    bool IsAdjustEnabled() const;
    bool IsAppMetricaEnabled() const;

    // The level as reported, and its label with at least two digits ("07", "105").
    int CurrentLevel() const;
    int HighScoreLevel() const;
    std::string CurrentLevelLabel() const;

    // Attribution callbacks of the attribution client.
    virtual void onConversionDataSuccess(const std::string& i_ConversionData);
    virtual void onConversionDataFail(const std::string& i_Error);
    virtual void onAppOpenAttribution(const std::string& i_AttributionData);
    virtual void onAppOpenAttributionFailure(const std::string& i_Error);
    virtual void InitAppsFlyer();
    virtual void InitAnalyticServices();
    virtual void OnFirebaseRemotConfigUpdated(bool i_IsUpdated);
    virtual void OnGameAnalyticsInitialized() {}
    virtual void OnFacebookAnalyticsInitialized() {}
    virtual void LogAppLaunchEvent();
    // Level hooks, called by the game state machine.
    virtual void LevelLoaded();
    virtual void LevelStarted();
    virtual void LevelCompleted();
    virtual void LevelFailed();
    virtual void LevelContinued();
    // The rate-us popup's answer: "Yes" with stars, "No" or "Later".
    virtual void LogRateUsEvent(const std::string& i_RateUsResult, int i_NumberOfStars);
    virtual void LogRateUsEvent(const std::string& i_RateUsResult);
    virtual void LogOpenUrlEvent();
    // The generic logger: a design event; the kv parameters reach no service.
    virtual void LogEvent(const std::string& i_EventCategory, const std::string& i_EventAction,
                          const std::string& i_EventLabel, long i_Value, const std::vector<kv>& i_FirebaseEventTypes = {});
    virtual void LogGameAnalyticsEvent(const std::string& i_EventCategory, const std::string& i_EventAction,
                                       const std::string& i_EventLabel, float i_Value, const std::vector<kv>& i_Params);
    virtual void LogGAException(const std::string& i_FunctionName, const std::string& i_Message,
                                const std::string& i_StackTrace);
    virtual void LogAppMetricaEvent(const std::string& i_EventName, const engine::AnalyticsParams& i_Params);
    // Subscribers of the ads manager's global rewarded-video record.
    virtual void LogRewardVideoShownSuccess(const std::string& i_PlacementId);
    virtual void LogRewardVideoShownFailed(const std::string& i_PlacementId, const IAdNetworkError& i_Error);

    void LogAppsFlyerEvent(const std::string& i_EventName, const engine::AnalyticsParams& i_Values);
    void LogLevelProgress(const std::vector<kv>& i_Params);
    void LogOpenFromNotification(const std::string& i_Name);
    // The store page (rate-us popup) and the cross-promotion store page.
    void LogOpenStoreUrlEvent(const std::string& i_StoreId);
    void LogOpenCrossPromoUrlStoreEvent(const std::string& i_StoreId);
    // Empty hooks of services this game does not connect.
    void LogScreen(const std::string&) {}
    void LogEventCritical(const std::string&) {}
    void SetProperty(const std::string&, const std::string&) {}
    void InitFirebase() {}

    // Whether the services started; the readable copy of the last event map.
    bool IsGameAnalyticsInitialized() const { return m_IsGameAnalyticsInitialized; }
    bool IsFirebaseInitialized() const { return m_IsFirebaseInitialized; }
    bool IsFacebookAnalyticsInitialized() const { return m_IsFacebookAnalyticsInitialized; }
    bool IsAppsFlyerInitialized() const { return m_IsAppsFlyerInitialized; }
    const std::string& AppMetricaTupleLogs() const { return m_AppMetricaTupleLogs; }

protected:
    void OnAwakeEvent() override;
    void Start() override;
    void OnDestroy() override;

    // Engine callback: true when the application pauses, false when it resumes.
    virtual void OnApplicationPause(bool i_Pause);

    // The kv lists the level reports assemble for the generic logger.
    std::vector<kv> LevelParams() const;

    bool m_IsGameAnalyticsInitialized = false;
    bool m_IsFirebaseInitialized = false;
    bool m_IsFacebookAnalyticsInitialized = false;
    bool m_IsAppsFlyerInitialized = false;
    engine::AnalyticsParams m_AppMetricaParams;
    std::string m_AppMetricaTupleLogs;

    engine::GameAnalyticsClient m_GameAnalytics;
    engine::AppsFlyerClient m_AppsFlyer;
    engine::AppMetricaClient m_AppMetrica;
    engine::FacebookClient m_Facebook;

private:
    void logAppLaunchEventDelayed();
    void LogLevelFinish(const char* i_Result);
};

}  // namespace CorvaneSDKSlim
