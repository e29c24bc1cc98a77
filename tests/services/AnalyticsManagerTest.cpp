/*
 * Checks what the analytics manager writes to an in-memory event log when levels, rewarded videos,
 * rate-us answers, store pages and application pauses are reported to it. A test boots storage and
 * the manager over a fresh scene, steps frames so that start-up work is done, marks the log, fires
 * a trigger and compares the lines logged since the mark with the expected ones. The log outlives
 * a relaunch within a test, so the mark is what separates one case from the next. The last tests
 * vary the service bits and show which lines depend on them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ServicesFixture.h"
#include "engine/assets/Reflector.h"
#include "engine/platform/AnalyticsLog.h"
#include "engine/platform/AppLifecycle.h"
#include "framework/FPSManager.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"
#include "services/StorageManager.h"

using namespace CorvaneSDKSlim;

namespace {

// One expected log line: the service, the event name, the parameters as JSON text, the value.
struct AnalyticsLine {
    // Compared as a plain string with the logged service; lines for several services may follow
    // one trigger, and their order counts.
    std::string service;
    std::string event;
    // Matched against the compact dump of the logged object, so key order and number formatting
    // matter: {"level":2,"fps":57} would not match the same pair written the other way round.
    std::string params;
    // Empty means the log line must hold a JSON null, which is not the same as 0.0: design events
    // are expected with a numeric 0, progression and event-map lines with null.
    std::optional<double> value;
};

}  // namespace

// Adds a captured analytics log to the services fixture. The log is installed once in SetUp and
// not replaced by Relaunch, while the manager pointer is renewed by Boot and dangles between a
// Relaunch and the next Boot.
class AnalyticsManagerFixture : public services_test::ServicesFixture {
protected:
    std::shared_ptr<engine::AnalyticsLog> log;
    AnalyticsManager* analytics = nullptr;

    void SetUp() override {
        ServicesFixture::SetUp();
        // The test keeps its own shared pointer to the log it installs, so it can read the lines
        // back directly.
        log = engine::AnalyticsLog::InMemory();
        engine::AnalyticsLog::Install(log);
        engine::AppLifecycle::Reset();
        // Fixed frame-rate figures, since the level start and finish lines carry them as fps and
        // fps_ticks; the expected texts spell out 57 and 11.
        FPSManager::FPSAverageLastUpdate = 57;
        FPSManager::FPSTicksLastUpdate = 11;
    }
    void TearDown() override {
        // The application goes before the scene it was built on, and both go while the log is
        // still installed, so a line written during their destruction still has somewhere to go.
        // The base TearDown resets the same two pointers again, which does nothing once they are
        // empty.
        m_App.reset();
        m_Scene.reset();
        engine::AnalyticsLog::Install(nullptr);
        engine::AppLifecycle::Reset();
        ServicesFixture::TearDown();
    }
    // Storage and analytics, the manager's fields set before it wakes.
    void Boot(eAnalyticsServices i_Services, bool i_ZeroBased, bool i_AdsToAppsFlyer = false) {
        // The open batch holds back waking until Close, which leaves room to set the fields below.
        // Storage is created ahead of analytics, and both wake with the whole setup in place.
        engine::SceneBatch batch(*m_Scene);
        Create<StorageManager>("storage");
        analytics = Create<AnalyticsManager>("analytics");
        analytics->AnalyticsServices = i_Services;
        analytics->IsCurrentLevelZeroBased = i_ZeroBased;
        analytics->SendAdsEventsAppsFlyer = i_AdsToAppsFlyer;
        batch.Close();
    }
    // Lines logged from now on.
    void Mark() {
        // Flushing first makes the count include lines still waiting to be written; otherwise they
        // would turn up after the mark and be taken for the trigger's own.
        log->Flush();
        m_Seen = log->Lines().size();
    }
    // Reading does not move the mark, so a second call returns the earlier lines again plus the
    // newer ones. Without a Mark the position is 0 and the whole log since SetUp comes back. The
    // ordered JSON type keeps the keys in logged order, which the text comparison of the
    // parameters needs.
    std::vector<nlohmann::ordered_json> Since() {
        log->Flush();
        std::vector<nlohmann::ordered_json> out;
        const auto lines = log->Lines();
        for (size_t i = m_Seen; i < lines.size(); ++i) out.push_back(nlohmann::ordered_json::parse(lines[i]));
        return out;
    }
    static void ExpectLines(const std::vector<nlohmann::ordered_json>& i_Got, const std::vector<AnalyticsLine>& i_Want) {
        // A count mismatch returns from this helper at once, which keeps the indexing below within
        // both vectors; the calling test itself carries on. The lambda runs only on failure and
        // prints the lines that were received.
        ASSERT_EQ(i_Got.size(), i_Want.size()) << [&] {
            std::string all;
            for (const auto& l : i_Got) all += l.dump() + "\n";
            return all;
        }();
        for (size_t i = 0; i < i_Want.size(); ++i) {
            SCOPED_TRACE(i_Got[i].dump());
            EXPECT_EQ(i_Got[i]["service"], i_Want[i].service);
            EXPECT_EQ(i_Got[i]["event"], i_Want[i].event);
            EXPECT_EQ(i_Got[i]["params"].dump(), i_Want[i].params);
            // An expected value of 0.0 still counts as present here, because the test is on the
            // optional and not on the number.
            if (i_Want[i].value) EXPECT_EQ(i_Got[i]["value"], *i_Want[i].value);
            else EXPECT_TRUE(i_Got[i]["value"].is_null());
        }
    }

private:
    // Index of the first log line not yet accounted for. It survives Relaunch, as the log does.
    size_t m_Seen = 0;
};

namespace {

// Plays out a rewarded video's result without an ad: a request tied to the global events, with its
// own callbacks left empty, is completed or failed. The manager is not passed in and can hear of
// it only through those global events. The error's 509 and "No fill" come back as ErrCode and
// ErrDesc in the failed case.
void RaiseRewardVideo(const std::string& i_Placement, bool i_Success) {
    RewardVideoEvents request;
    request.ResetCallbacks(AdsManagerBase::RewardVideoEventsGlobal, {}, {}, {}, {}, i_Placement);
    if (i_Success) request.OnSuccess();
    else request.OnFailed(IAdNetworkError(509, "No fill"));
}

// One row of the catalogue: the state to boot with, the action, and the exact lines it must
// produce. An empty list of lines demands silence, as for "level loaded".
struct CatalogueCase {
    const char* name;
    // The level as stored, not as reported. With zeroBased set, a stored 1 is reported as 2;
    // without it, 7 stays 7. Design and progression names pad to two digits ("02", "07", but
    // "104"), while the AppMetrica maps carry the plain number.
    int storedLevel;
    bool zeroBased;
    bool adsToAppsFlyer;
    std::function<void(AnalyticsManager&)> trigger;
    std::vector<AnalyticsLine> want;
};

}  // namespace

// The expected lines are in sending order, so swapping two sends inside the manager fails a case
// even if the content is unchanged. The attribution switch alone decides whether AppsFlyer lines
// appear for a watched video.
TEST_F(AnalyticsManagerFixture, EachTriggerSendsTheCatalogueEventsInOrder) {
    const std::vector<CatalogueCase> cases = {
        {"level started, zero-based storage at 1", 1, true, false, [](AnalyticsManager& a) { a.LevelStarted(); },
         {{"GameAnalytics", "LevelStarted:LevelId:02", "{}", 0.0},
          {"GameAnalytics", "progression", R"({"status":"Start","progression01":"02"})", {}},
          {"AppMetrica", "level_start", R"({"level":2,"fps":57,"fps_ticks":11})", {}}}},
        {"level completed, three digits", 104, false, false, [](AnalyticsManager& a) { a.LevelCompleted(); },
         {{"GameAnalytics", "LevelCompleted:LevelId:104", "{}", 0.0},
          {"GameAnalytics", "progression", R"({"status":"Complete","progression01":"104"})", {}},
          {"AppMetrica", "level_finish", R"({"level":104,"result":"win","fps":57,"fps_ticks":11})", {}}}},
        {"level failed", 7, false, false, [](AnalyticsManager& a) { a.LevelFailed(); },
         {{"GameAnalytics", "LevelFailed:LevelId:07", "{}", 0.0},
          {"GameAnalytics", "progression", R"({"status":"Fail","progression01":"07"})", {}},
          {"AppMetrica", "level_finish", R"({"level":7,"result":"lose","fps":57,"fps_ticks":11})", {}}}},
        {"level continued", 7, false, false, [](AnalyticsManager& a) { a.LevelContinued(); },
         {{"GameAnalytics", "LevelContinued:LevelId:07", "{}", 0.0}}},
        {"level loaded", 7, false, false, [](AnalyticsManager& a) { a.LevelLoaded(); }, {}},
        {"rewarded video watched, attribution switch on", 3, false, true,
         [](AnalyticsManager&) { RaiseRewardVideo("DoubleReward", true); },
         {{"GameAnalytics", "ad_show:rewardVideo:True", "{}", 0.0},
          {"GameAnalytics", "ad_show:rewardVideo:DoubleReward", "{}", 0.0},
          {"AppsFlyer", "ad_reward", R"({"Network":"ironSource","Placement":"DoubleReward"})", {}},
          {"AppsFlyer", "ad_show", R"({"Network":"ironSource","Type":"reward","Placement":"DoubleReward","Success":"true"})", {}},
          {"AppMetrica", "video_ads_watch", R"({"level":3,"ad_type":"rewarded","placement":"DoubleReward","result":"watched"})", {}}}},
        {"rewarded video watched, attribution switch off", 3, false, false,
         [](AnalyticsManager&) { RaiseRewardVideo("Revive", true); },
         {{"GameAnalytics", "ad_show:rewardVideo:True", "{}", 0.0},
          {"GameAnalytics", "ad_show:rewardVideo:Revive", "{}", 0.0},
          {"AppMetrica", "video_ads_watch", R"({"level":3,"ad_type":"rewarded","placement":"Revive","result":"watched"})", {}}}},
        {"rewarded video failed, attribution switch on", 3, false, true,
         [](AnalyticsManager&) { RaiseRewardVideo("Revive", false); },
         {{"GameAnalytics", "ad_show:rewardVideo:False", "{}", 0.0},
          {"AppsFlyer", "ad_show",
           R"({"Network":"ironSource","Type":"reward","Placement":"Revive","Success":"false","ErrCode":"509","ErrDesc":"No fill"})", {}},
          {"AppMetrica", "video_ads_watch", R"({"level":3,"ad_type":"rewarded","placement":"Revive","result":"failed"})", {}}}},
        {"rate-us with stars", 6, false, false, [](AnalyticsManager& a) { a.LogRateUsEvent("Yes", 4); },
         {{"GameAnalytics", "RateUs:Yes:None", "{}", 0.0}, {"AppMetrica", "rate_us", R"({"level":6,"rate_result":4})", {}}}},
        {"rate-us later", 6, false, false, [](AnalyticsManager& a) { a.LogRateUsEvent("Later"); },
         {{"GameAnalytics", "RateUs:Later:None", "{}", 0.0}, {"AppMetrica", "rate_us", R"({"level":6,"rate_result":"Later"})", {}}}},
        {"store pages", 6, false, false,
         [](AnalyticsManager& a) {
             // Three calls share one case; the parts of the event name that have no detail are
             // filled with None, so the last call, without an argument, ends in None:None.
             a.LogOpenStoreUrlEvent("com.example.duel");
             a.LogOpenCrossPromoUrlStoreEvent("123");
             a.LogOpenUrlEvent();
         },
         {{"GameAnalytics", "OpenStoreURL:com.example.duel:None", "{}", 0.0},
          {"GameAnalytics", "OpenCrossPromoUrlStore:123:None", "{}", 0.0},
          {"GameAnalytics", "OpenUrlAppPage:None:None", "{}", 0.0}}},
        {"application paused and resumed", 6, false, false,
         [](AnalyticsManager&) {
             // Pausing logs one line and resuming two, since Facebook's activate_app is expected
             // on the return only.
             engine::AppLifecycle::SetPaused(true);
             engine::AppLifecycle::SetPaused(false);
         },
         {{"GameAnalytics", "OnApplicationPause:True:None", "{}", 0.0},
          {"GameAnalytics", "OnApplicationPause:False:None", "{}", 0.0},
          {"Facebook", "activate_app", "{}", {}}}},
    };
    for (const CatalogueCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the previous case's manager along with its scene, so it cannot answer the next
        // trigger too. Stored preferences stay, which is why the level is set afresh below, after
        // Boot has created the storage manager.
        Relaunch();
        Boot(eAnalyticsServices::ALL, c.zeroBased, c.adsToAppsFlyer);
        StorageManager::Instance()->SetCurrentLevel(c.storedLevel);
        m_App->StepFrame();  // the first update subscribes to videos and starts the attribution client
        Mark();
        c.trigger(*analytics);
        ExpectLines(Since(), c.want);
    }
}

// No mark is set, so the comparison covers the log from the very start: two Facebook lines and
// nothing else, even after ten seconds, far beyond the two-second delay the next test measures.
TEST_F(AnalyticsManagerFixture, WithTheFirebaseBitTheLaunchReportNeverComes) {
    Boot(eAnalyticsServices::ALL, false);
    m_App->StepSeconds(10);
    ExpectLines(Since(), {{"Facebook", "init", "{}", {}}, {"Facebook", "activate_app", "{}", {}}});
}

TEST_F(AnalyticsManagerFixture, WithoutTheFirebaseBitTheLaunchIsReportedTwoSecondsAfterTheFirstUpdate) {
    // Seeds the store before the launch: a launch count of 4 is reported as 5, this launch
    // included, and the 9 attempts become the event's value.
    engine::PlayerPrefs::SetInt("GameLaunchCount", 4);
    engine::PlayerPrefs::SetInt("TotalAttempts", 9);
    Boot(eAnalyticsServices::GameAnalytics, false);  // no social service either: nothing at start
    m_App->StepFrame();
    // The two steps bracket the delay: at 1.9 seconds after the first update nothing may be
    // logged, at 2.1 the report must be there.
    m_App->StepSeconds(1.9f);
    EXPECT_TRUE(Since().empty());
    m_App->StepSeconds(0.2f);
    ExpectLines(Since(), {{"GameAnalytics", "LogAppLaunchEvent:GameLaunchCount:5", "{}", 9.0}});
}

// With only the Facebook bit set, the progression and AppMetrica lines still go out, but the
// design line that heads them in the catalogue is gone. LevelContinued has nothing but a design
// line there, so here it adds nothing.
TEST_F(AnalyticsManagerFixture, WithoutTheDesignServiceOnlyTheEventMapsAreSent) {
    Boot(eAnalyticsServices::Facebook, false);
    StorageManager::Instance()->SetCurrentLevel(2);
    m_App->StepFrame();
    Mark();
    analytics->LevelStarted();
    analytics->LevelContinued();
    ExpectLines(Since(), {{"GameAnalytics", "progression", R"({"status":"Start","progression01":"02"})", {}},
                          {"AppMetrica", "level_start", R"({"level":2,"fps":57,"fps_ticks":11})", {}}});
}

TEST_F(AnalyticsManagerFixture, AServiceSetWithBitsOfNoServiceIsRefused) {
    // The batch stays open while the bad data is read, so the manager has not woken yet. The
    // expectation is non-fatal, and the batch is closed either way.
    engine::SceneBatch batch(*m_Scene);
    AnalyticsManager* a = Create<AnalyticsManager>("analytics");
    nlohmann::json bad = {{"AnalyticsServices", 61}};
    engine::Reflector r(bad, true, "GameScene.json", "AnalyticsManager");
    // Reading must throw and not quietly drop the unknown bits.
    EXPECT_THROW(a->Reflect(r), engine::AssetError);
    batch.Close();
}
