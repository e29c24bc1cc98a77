/*
 * Turns game events into reports for several analytics services. Waking starts the Facebook and
 * GameAnalytics clients; Start then hooks the global rewarded-video record and schedules the
 * AppsFlyer client and, without Firebase, the launch report. General reports pass through LogEvent
 * to GameAnalytics, which gets them only while it is enabled and initialised, while AppMetrica and
 * AppsFlyer have loggers of their own beside it. Level numbers come from storage through one
 * shared zero-based correction. The events and the video record are static, so what is subscribed
 * here must be taken out again on destruction.
 */
#include "services/AnalyticsManagerBase.h"

#include <cstdio>

#include "engine/assets/Reflector.h"
#include "engine/core/Log.h"
#include "engine/platform/AppLifecycle.h"
#include "framework/FPSManager.h"
#include "framework/GameManager.h"
#include "framework/GameSettings.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"
#include "services/RemoteSettingsManager.h"
#include "services/StorageManager.h"

namespace CorvaneSDKSlim {
namespace {
// Null when no storage manager exists; the reports then use 0 for the stored numbers instead of
// failing.
StorageManager* AnalyticsStorage() { return StorageManager::IsInstanceNull() ? nullptr : StorageManager::Instance(); }

// Null when the game settings are missing, which the enabled checks below treat as switched off.
const GeneralEditor* AnalyticsGeneralSettings() {
    const GameSettings* settings = GameSettings::Instance();
    return settings ? &settings->General : nullptr;
}

// Renders parameters as readable text: level 3 and result win give "(level, 3), (result, win)".
// Each entry adds at least its brackets, so an empty text reliably means that no separator is due
// yet.
std::string AnalyticsParamsText(const engine::AnalyticsParams& i_Params) {
    std::string text;
    for (const engine::AnalyticsParam& p : i_Params) {
        if (!text.empty()) text += ", ";
        text += "(" + p.Key + ", ";
        std::visit(
            [&](const auto& v) {
                // The choice must be made at compile time: std::to_string accepts no string, so an
                // ordinary if would not compile for the text alternative.
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) text += v;
                else text += std::to_string(v);
            },
            p.Value);
        text += ")";
    }
    return text;
}
}  // namespace

void AnalyticsManagerBase::Reflect(engine::Reflector& r) {
    Singleton<AnalyticsManager>::Reflect(r);
    r("SendGameLaunchEvent", SendGameLaunchEvent)("SendGameLaunchEventAppsFlyer", SendGameLaunchEventAppsFlyer);
    r("SendAdsEventsAppsFlyer", SendAdsEventsAppsFlyer)("IsCurrentLevelZeroBased", IsCurrentLevelZeroBased);
    // A bit set: stored as its number (60 is ALL).
    int services = static_cast<int>(AnalyticsServices);
    r("AnalyticsServices", services);
    if (r.IsReading()) {
        // Checked on reading only. 12 is 4 + 8 and passes; 1 or 64 lies outside ALL (60) and
        // fails, so a new service needs its bit in ALL before data may use it.
        if (services & ~static_cast<int>(eAnalyticsServices::ALL))
            r.Fail(r.Path(), "AnalyticsServices holds bits of no service (the services are 4, 8, 16, 32)");
        AnalyticsServices = static_cast<eAnalyticsServices>(services);
    }
}

// A service counts as enabled when its id in the settings is filled in; an empty id or missing
// settings switch it off. The two checks below follow the same rule.
bool AnalyticsManagerBase::IsAppsFlyerEnabled() const {
    const GeneralEditor* g = AnalyticsGeneralSettings();
    return g && !g->AppsFlyerId.empty();
}

bool AnalyticsManagerBase::IsAdjustEnabled() const {
    const GeneralEditor* g = AnalyticsGeneralSettings();
    return g && !g->AdjustId.empty();
}

bool AnalyticsManagerBase::IsAppMetricaEnabled() const {
    const GeneralEditor* g = AnalyticsGeneralSettings();
    return g && !g->AppMetricaId.empty();
}

// The level as reports show it. With IsCurrentLevelZeroBased set, a stored 0 becomes 1; otherwise
// the stored number is used unchanged. Without storage the result is therefore 1 or 0, depending
// on that flag.
int AnalyticsManagerBase::CurrentLevel() const {
    const StorageManager* storage = AnalyticsStorage();
    const int stored = storage ? storage->CurrentLevel() : 0;
    return IsCurrentLevelZeroBased ? stored + 1 : stored;
}

// Takes the same correction as CurrentLevel, so both numbers can be compared within one report.
int AnalyticsManagerBase::HighScoreLevel() const {
    const StorageManager* storage = AnalyticsStorage();
    const int stored = storage ? storage->HighScoreLevel() : 0;
    return IsCurrentLevelZeroBased ? stored + 1 : stored;
}

std::string AnalyticsManagerBase::CurrentLevelLabel() const {
    char label[16];
    // Pads to two digits so that labels sort in level order: 7 gives "07", 12 stays "12", and 123
    // simply grows to three digits. Sixteen bytes hold any 32-bit number with its sign and
    // terminator.
    std::snprintf(label, sizeof(label), "%02d", CurrentLevel());
    return label;
}

// Start-up.

void AnalyticsManagerBase::OnAwakeEvent() {
    Singleton<AnalyticsManager>::OnAwakeEvent();
    engine::AppLifecycle::OnPause.Subscribe(this, &AnalyticsManagerBase::OnApplicationPause);
    InitAnalyticServices();
}

// A repeated call does not initialise a running client again: Facebook is asked for its own state
// and merely activated, GameAnalytics is guarded by a flag.
void AnalyticsManagerBase::InitAnalyticServices() {
    const GameSettings* settings = GameSettings::Instance();
    if (IsFacebookAnalyticsEnabled()) {
        if (!m_Facebook.IsInitialized()) {
            // The flag and the hook wait for this callback, so Facebook counts as initialised only
            // once its client has reported back.
            m_Facebook.Init(settings ? settings->Analytics.FacebookAppId : std::string(), [this] {
                m_IsFacebookAnalyticsInitialized = true;
                m_Facebook.ActivateApp();
                OnFacebookAnalyticsInitialized();
            });
        } else {
            m_Facebook.ActivateApp();
        }
    }
    if (IsGameAnalyticsEnabled() && !m_IsGameAnalyticsInitialized) {
        if (settings) {
            // GameAnalytics takes its lists of permitted dimension values as configuration, so
            // they must be set before Initialize.
            m_GameAnalytics.SetCustomDimensions01(settings->Analytics.GameAnalyticsCustomDimensions01);
            m_GameAnalytics.SetCustomDimensions02(settings->Analytics.GameAnalyticsCustomDimensions02);
            m_GameAnalytics.SetCustomDimensions03(settings->Analytics.GameAnalyticsCustomDimensions03);
        }
        m_GameAnalytics.Initialize(settings ? settings->Analytics.GameAnalyticsGameKey : std::string(),
                                   settings ? settings->Analytics.GameAnalyticsSecretKey : std::string());
        // This flag opens LogGameAnalyticsEvent. It is set before OnGameAnalyticsInitialized, so
        // code run from there can already log.
        m_IsGameAnalyticsInitialized = true;
        // The starting allowance for error events; LogGAException raises it further with each
        // exception it reports.
        m_GameAnalytics.SetMaxAllowedDebugErrors(100);
        OnGameAnalyticsInitialized();
    }
    if (IsFirebaseAnalyticsEnabled() && !m_IsFirebaseInitialized) {
        // No Firebase client is connected: nothing raises this, so the launch report waits forever.
        OnFirebaseInitializedEvent.Subscribe(this, &AnalyticsManagerBase::logAppLaunchEventDelayed);
        RemoteSettingsManager::OnFirebaseRemotConfigUpdated.Subscribe(this, &AnalyticsManagerBase::OnFirebaseRemotConfigUpdated);
    }
}

void AnalyticsManagerBase::Start() {
    Singleton<AnalyticsManager>::Start();
    // Both callbacks carry this manager as their owner, which is what lets OnDestroy find and
    // remove them from the shared record.
    AdsManagerBase::RewardVideoEventsGlobal.SuccessEvent.Add(
        [this](const std::string& i_PlacementId) { LogRewardVideoShownSuccess(i_PlacementId); }, this);
    AdsManagerBase::RewardVideoEventsGlobal.FailEvent.Add(
        [this](const std::string& i_PlacementId, const IAdNetworkError& i_Error) {
            LogRewardVideoShownFailed(i_PlacementId, i_Error);
        },
        this);
    Invoke("InitAppsFlyer", 0.0f, [this] { InitAppsFlyer(); });
    // With Firebase enabled the report is left to logAppLaunchEventDelayed; scheduling it here too
    // would allow two. The two seconds place it after InitAppsFlyer, since LogAppsFlyerEvent drops
    // events sent before that has run.
    if (!IsFirebaseAnalyticsEnabled()) Invoke("LogAppLaunchEvent", 2.0f, [this] { LogAppLaunchEvent(); });
}

void AnalyticsManagerBase::OnDestroy() {
    // The static record and events outlive this manager: take its subscribers out.
    AdsManagerBase::RewardVideoEventsGlobal.RemoveCallbacksOf(this);
    OnFirebaseInitializedEvent.Unsubscribe(this, &AnalyticsManagerBase::logAppLaunchEventDelayed);
    RemoteSettingsManager::OnFirebaseRemotConfigUpdated.Unsubscribe(this, &AnalyticsManagerBase::OnFirebaseRemotConfigUpdated);
    engine::AppLifecycle::OnPause.Unsubscribe(this, &AnalyticsManagerBase::OnApplicationPause);
    Singleton<AnalyticsManager>::OnDestroy();
}

void AnalyticsManagerBase::InitAppsFlyer() {
    const GeneralEditor* g = AnalyticsGeneralSettings();
    m_AppsFlyer.SetIsDebug(false);
    // Desktop builds report under the store id of the non-iPhone build.
    m_AppsFlyer.InitSDK(g ? g->AppsFlyerId : std::string(), g ? g->GooglePlayId : std::string());
    m_AppsFlyer.StartSDK();
    // From here on LogAppsFlyerEvent passes events to the client; earlier ones are dropped, not
    // queued.
    m_IsAppsFlyerInitialized = true;
}

// Uses the same two-second delay as the direct path in Start.
void AnalyticsManagerBase::logAppLaunchEventDelayed() { Invoke("LogAppLaunchEvent", 2.0f, [this] { LogAppLaunchEvent(); }); }

// The argument is ignored: the configuration version is reported whether or not new values were
// fetched.
void AnalyticsManagerBase::OnFirebaseRemotConfigUpdated(bool) {
    if (!m_IsGameAnalyticsInitialized) return;
    const std::string version =
        "ConfigVersion_" + RemoteSettingsManager::Instance()->FirebaseRemoteConfig.ConfigVersion.Value();
    // Set ahead of the event, so the event itself already carries the version. A version of 12
    // gives "ConfigVersion_12" both as dimension and as event name.
    m_GameAnalytics.SetCustomDimension01(version);
    LogEvent(version, "", "", 0);
}

// Attribution callbacks: logged by the attribution client itself; the parsed data is not used.

void AnalyticsManagerBase::onConversionDataSuccess(const std::string& i_ConversionData) {
    engine::log::Info("AppsFlyer conversion data: {}", i_ConversionData);
}
void AnalyticsManagerBase::onConversionDataFail(const std::string& i_Error) {
    engine::log::Info("AppsFlyer conversion data failed: {}", i_Error);
}
void AnalyticsManagerBase::onAppOpenAttribution(const std::string& i_AttributionData) {
    engine::log::Info("AppsFlyer app open attribution: {}", i_AttributionData);
}
void AnalyticsManagerBase::onAppOpenAttributionFailure(const std::string& i_Error) {
    engine::log::Info("AppsFlyer app open attribution failed: {}", i_Error);
}

// Reports.

void AnalyticsManagerBase::LogAppLaunchEvent() {
    // This switch stops the whole launch report; SendGameLaunchEventAppsFlyer only adds the
    // AppsFlyer copy and has no effect without it.
    if (!SendGameLaunchEvent) return;
    const StorageManager* storage = AnalyticsStorage();
    const int launches = storage ? storage->GameLaunchCount() : 0;
    const int attempts = storage ? storage->TotalAttempts() : 0;
    // The count becomes part of the event name and the attempts its value: a fifth launch gives
    // "LogAppLaunchEvent:GameLaunchCount:5".
    LogEvent("LogAppLaunchEvent", "GameLaunchCount", std::to_string(launches), attempts);
    if (SendGameLaunchEventAppsFlyer) LogAppsFlyerEvent(k_AppsFlyerAppLaunch, {{"GameLaunchCount", std::to_string(launches)}});
}

// Gathers the numbers common to the level reports. Scores and attempts are raw stored values,
// while both levels go through the zero-based correction.
std::vector<kv> AnalyticsManagerBase::LevelParams() const {
    const StorageManager* storage = AnalyticsStorage();
    return {kv("CurrentScore", storage ? storage->CurrentScore() : 0), kv("HighScore", storage ? storage->HighScore() : 0),
            kv("CurrentLevel", CurrentLevel()), kv("HighScoreLevel", HighScoreLevel()),
            kv("CurrentLevelAttempts", storage ? storage->CurrentLevelAttempts() : 0)};
}

void AnalyticsManagerBase::LevelLoaded() {
    // The rate-us popup's level-load prompt belongs here once the popup exists.
}

void AnalyticsManagerBase::LevelStarted() {
    LogEvent("LevelStarted", "LevelId", CurrentLevelLabel(), 0, LevelParams());
    // Progression events go straight to the client and not through LogEvent, so its guards do not
    // apply to them; completing and failing a level work the same way.
    m_GameAnalytics.NewProgressionEvent("Start", CurrentLevelLabel());
    // The braces fix the value's type as int64_t, so the choice of variant alternative is not left
    // to implicit conversion, and a narrowing source would not compile.
    LogAppMetricaEvent(k_AppMetricaLevelStart, {{"fps", int64_t{FPSManager::FPSAverageLastUpdate}},
                                                {"fps_ticks", int64_t{FPSManager::FPSTicksLastUpdate}}});
}

void AnalyticsManagerBase::LevelCompleted() {
    LogEvent("LevelCompleted", "LevelId", CurrentLevelLabel(), 0, LevelParams());
    m_GameAnalytics.NewProgressionEvent("Complete", CurrentLevelLabel());
    LogLevelFinish("win");
}

void AnalyticsManagerBase::LevelFailed() {
    std::vector<kv> params = LevelParams();
    // A failure adds two attempt counts to the common list, on top of the attempts at the current
    // level.
    const StorageManager* storage = AnalyticsStorage();
    params.emplace_back("GameOverSessionAttempts", storage ? storage->GameOverSessionAttempts() : 0);
    params.emplace_back("TotalAttempts", storage ? storage->TotalAttempts() : 0);
    LogEvent("LevelFailed", "LevelId", CurrentLevelLabel(), 0, params);
    m_GameAnalytics.NewProgressionEvent("Fail", CurrentLevelLabel());
    LogLevelFinish("lose");
}

// Shared end of LevelCompleted and LevelFailed, so both outcomes report the same keys and differ
// only in "win" or "lose".
void AnalyticsManagerBase::LogLevelFinish(const char* i_Result) {
    // Wrapped in std::string so that the result is held as text and not as a converted pointer.
    LogAppMetricaEvent(k_AppMetricaLevelFinish, {{"result", std::string(i_Result)},
                                                 {"fps", int64_t{FPSManager::FPSAverageLastUpdate}},
                                                 {"fps_ticks", int64_t{FPSManager::FPSTicksLastUpdate}}});
}

void AnalyticsManagerBase::LevelContinued() {
    std::vector<kv> params = LevelParams();
    if (!RemoteSettingsManager::IsInstanceNull()) {
        // Key and value both come from the remote setting, so the report follows its name. Without
        // the remote settings manager the entry is left out, not sent as 0; the same goes for the
        // game manager below.
        const auto& max = RemoteSettingsManager::Instance()->FirebaseRemoteConfig.MaxContinueAmount;
        params.emplace_back(max.Key, max.Value());
    }
    if (!GameManager::IsInstanceNull()) params.emplace_back("CurrContinueAmount", GameManager::Instance()->CurrContinueAmount);
    LogEvent("LevelContinued", "LevelId", CurrentLevelLabel(), 0, params);
}

void AnalyticsManagerBase::LogRateUsEvent(const std::string& i_RateUsResult, int i_NumberOfStars) {
    LogEvent("RateUs", i_RateUsResult, "None", 0);
    // The star count goes out as a number under rate_result, while the event above carries the
    // result text.
    LogAppMetricaEvent(k_AppMetricaRateUs, {{"rate_result", int64_t{i_NumberOfStars}}});
}

void AnalyticsManagerBase::LogRateUsEvent(const std::string& i_RateUsResult) {
    LogEvent("RateUs", i_RateUsResult, "None", 0);
    // With no star count, the result text takes its place, so rate_result holds a number from one
    // overload and text from the other.
    LogAppMetricaEvent(k_AppMetricaRateUs, {{"rate_result", i_RateUsResult}});
}

// "None" is a real part of the name, giving "OpenUrlAppPage:None:None"; only empty parts are left
// out.
void AnalyticsManagerBase::LogOpenUrlEvent() { LogEvent("OpenUrlAppPage", "None", "None", 0); }

void AnalyticsManagerBase::LogOpenStoreUrlEvent(const std::string& i_StoreId) { LogEvent("OpenStoreURL", i_StoreId, "None", 0); }

void AnalyticsManagerBase::LogOpenCrossPromoUrlStoreEvent(const std::string& i_StoreId) {
    LogEvent("OpenCrossPromoUrlStore", i_StoreId, "None", 0);
}

void AnalyticsManagerBase::LogLevelProgress(const std::vector<kv>& i_Params) {
    LogEvent("LogLevelProgress", "LevelId", CurrentLevelLabel(), 0, i_Params);
}

void AnalyticsManagerBase::LogOpenFromNotification(const std::string& i_Name) {
    LogEvent("LogOpenFromNotification", i_Name, "None", 0);
}

void AnalyticsManagerBase::LogEvent(const std::string& i_EventCategory, const std::string& i_EventAction,
                                    const std::string& i_EventLabel, long i_Value, const std::vector<kv>& i_FirebaseEventTypes) {
    // The value becomes a float, which holds whole numbers exactly only up to 16,777,216.
    LogGameAnalyticsEvent(i_EventCategory, i_EventAction, i_EventLabel, static_cast<float>(i_Value), i_FirebaseEventTypes);
}

void AnalyticsManagerBase::LogGameAnalyticsEvent(const std::string& i_EventCategory, const std::string& i_EventAction,
                                                 const std::string& i_EventLabel, float i_Value, const std::vector<kv>&) {
    // Both conditions are needed: the service must be selected and InitAnalyticServices must have
    // started its client. Events arriving earlier are dropped.
    if (!IsGameAnalyticsEnabled() || !m_IsGameAnalyticsInitialized) return;
    std::string name = i_EventCategory;
    // Joins the parts with colons, as GameAnalytics expects: "LevelStarted", "LevelId" and "07"
    // give "LevelStarted:LevelId:07". The label counts only below an action, so a label without
    // one is left out.
    if (!i_EventAction.empty()) {
        name += ":" + i_EventAction;
        if (!i_EventLabel.empty()) name += ":" + i_EventLabel;
    }
    m_GameAnalytics.NewDesignEvent(name, i_Value);
}

void AnalyticsManagerBase::LogGAException(const std::string& i_FunctionName, const std::string& i_Message,
                                          const std::string& i_StackTrace) {
    if (!IsGameAnalyticsEnabled()) return;
    // Raised before sending, so the cap leaves room for this error: the first call moves it from
    // 100 to 105.
    m_GameAnalytics.SetMaxAllowedDebugErrors(m_GameAnalytics.MaxAllowedDebugErrors() + 5);
    m_GameAnalytics.NewErrorEvent(i_FunctionName + " Error: " + i_Message + i_StackTrace);
}

void AnalyticsManagerBase::LogAppMetricaEvent(const std::string& i_EventName, const engine::AnalyticsParams& i_Params) {
    // The list is a member that each event refills, so it must be cleared first. The level always
    // leads, followed by the caller's own parameters.
    m_AppMetricaParams.clear();
    m_AppMetricaParams.push_back({"level", int64_t{CurrentLevel()}});
    m_AppMetricaParams.insert(m_AppMetricaParams.end(), i_Params.begin(), i_Params.end());
    // Keeps the latest event's parameters as readable text; the next event overwrites it.
    m_AppMetricaTupleLogs = AnalyticsParamsText(m_AppMetricaParams);
    m_AppMetrica.ReportEvent(i_EventName, m_AppMetricaParams);
    // Asks the client to send at once instead of holding the event in its buffer.
    m_AppMetrica.SendEventsBuffer();
}

void AnalyticsManagerBase::LogAppsFlyerEvent(const std::string& i_EventName, const engine::AnalyticsParams& i_Values) {
    if (!m_IsAppsFlyerInitialized) return;
    m_AppsFlyer.SendEvent(i_EventName, i_Values);
}

void AnalyticsManagerBase::LogRewardVideoShownSuccess(const std::string& i_PlacementId) {
    // Gives the fixed name "ad_show:rewardVideo:True", which counts successes over all placements;
    // the direct event below tells the placements apart.
    LogEvent("ad_show", "rewardVideo", "True", 0);
    // Handed to the service directly, past the generic logger's guards.
    m_GameAnalytics.NewDesignEvent("ad_show:rewardVideo:" + i_PlacementId, 0);
    // A watched video makes two AppsFlyer events, one for the reward and one for the showing. The
    // AppMetrica report further down does not depend on this switch.
    if (SendAdsEventsAppsFlyer) {
        LogAppsFlyerEvent(k_AppsFlyerAdReward, {{"Network", std::string(k_AdNetworkName)}, {k_ParamPlacement, i_PlacementId}});
        LogAppsFlyerEvent(k_AppsFlyerAdShow, {{"Network", std::string(k_AdNetworkName)},
                                              {k_ParamType, std::string("reward")},
                                              {k_ParamPlacement, i_PlacementId},
                                              {k_ParamSuccess, std::string("true")}});
    }
    LogAppMetricaEvent(k_AppMetricaVideoAdsWatch, {{"ad_type", std::string("rewarded")},
                                                   {"placement", i_PlacementId},
                                                   {"result", std::string("watched")}});
}

void AnalyticsManagerBase::LogRewardVideoShownFailed(const std::string& i_PlacementId, const IAdNetworkError& i_Error) {
    LogEvent("ad_show", "rewardVideo", "False", 0);
    // A failure sends only the showing event, marked "false" and extended with the network's error
    // code and description; there is no reward to report.
    if (SendAdsEventsAppsFlyer)
        LogAppsFlyerEvent(k_AppsFlyerAdShow, {{"Network", std::string(k_AdNetworkName)},
                                              {k_ParamType, std::string("reward")},
                                              {k_ParamPlacement, i_PlacementId},
                                              {k_ParamSuccess, std::string("false")},
                                              {"ErrCode", std::to_string(i_Error.getErrorCode())},
                                              {"ErrDesc", i_Error.getDescription()}});
    // Same event and keys as for a watched video, so the two outcomes are told apart by "result"
    // alone.
    LogAppMetricaEvent(k_AppMetricaVideoAdsWatch, {{"ad_type", std::string("rewarded")},
                                                   {"placement", i_PlacementId},
                                                   {"result", std::string("failed")}});
}

void AnalyticsManagerBase::OnApplicationPause(bool i_Pause) {
    // Logged ahead of the flush below, so the pause itself belongs to the events so far.
    LogEvent("OnApplicationPause", i_Pause ? "True" : "False", "None", 0);
    // Activates Facebook again on each resume, but only once its client is initialised; before
    // that, the callback in InitAnalyticServices does it.
    if (!i_Pause && m_Facebook.IsInitialized()) m_Facebook.ActivateApp();
    // The system may end a paused application without warning: everything so far goes to disk.
    if (i_Pause)
        if (engine::AnalyticsLog* log = engine::AnalyticsLog::Installed()) log->Flush();
}

}  // namespace CorvaneSDKSlim
