// Remote values: the flush marker, the stored holders, the once-only completion with its timeout.
#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/Reflector.h"
#include "engine/scene/Scene.h"
#include "services/AnalyticsManager.h"
#include "services/GameDataRemoteSettingsBase.h"
#include "services/RemoteSettingsManager.h"
#include "services/ServicesFixture.h"

namespace {

using CorvaneSDKSlim::FirebaseRemoteConfigBase;
using CorvaneSDKSlim::RemoteSettingsManager;
using engine::PlayerPrefs;

// The name under which the manager schedules its timeout, spelled exactly as there. A mismatch
// would make the checks that nothing is pending pass for the wrong reason; the timeout test, which
// expects it to be pending, guards against that.
constexpr const char* kDelayed = "onFirebaseRemotConfigUpdatedCompletionDelayed";

// Records the completion announcements in order, so a test can check both how many came and what
// they said.
class RemoteSettingsTest : public services_test::ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        // Subscribed before a manager exists, so an announcement made while one wakes would be
        // caught too. The event is static and outlives the fixture, hence the matching Unsubscribe
        // in TearDown; a leftover callback would write into a destroyed object.
        RemoteSettingsManager::OnFirebaseRemotConfigUpdated.Subscribe(this, [this](bool u) { m_Updates.push_back(u); });
    }
    void TearDown() override {
        RemoteSettingsManager::OnFirebaseRemotConfigUpdated.Unsubscribe(this);
        ServicesFixture::TearDown();
    }
    // A manager whose build ships the given flush marker.
    RemoteSettingsManager* Launch(const char* i_Marker = "1") {
        // The marker is set while the batch is open, so the manager wakes with it already in place
        // and can compare it with the stored one. The returned pointer is good until the next
        // Relaunch.
        engine::SceneObject* o = m_Scene->CreateObject("RemoteSettings");
        engine::SceneBatch batch(*m_Scene);
        auto* m = o->AddComponent<RemoteSettingsManager>();
        m->FirebaseRemoteConfig.FlushDeviceConfig = i_Marker;
        batch.Close();
        return m;
    }

    // Not cleared by Relaunch; it collects over the whole test.
    std::vector<bool> m_Updates;
};

// No marker is stored yet, so it differs from the shipped "1" and the stored remote values are
// dropped. MaxContinueAmount shows the effect: 5 was stored, the key disappears, and the holder
// falls back to its default of 1.
TEST_F(RemoteSettingsTest, FirstLaunchFlushesStoredRemoteValuesAndStoresTheMarker) {
    PlayerPrefs::SetInt("MaxContinueAmount", 5);
    PlayerPrefs::SetInt("IsAdsEnabled", 0);
    PlayerPrefs::SetString("ConfigVersion", "9.9");
    PlayerPrefs::SetInt("HighScoreLevel", 7);  // not a remote value: kept
    RemoteSettingsManager* m = Launch();
    const FirebaseRemoteConfigBase& c = m->FirebaseRemoteConfig;
    EXPECT_EQ(PlayerPrefs::GetString("FlushDeviceConfig", "-1"), "1");
    EXPECT_FALSE(PlayerPrefs::HasKey("MaxContinueAmount"));
    EXPECT_FALSE(PlayerPrefs::HasKey("IsAdsEnabled"));
    EXPECT_EQ(c.MaxContinueAmount.Value(), 1);
    EXPECT_TRUE(c.IsAdsEnabled.Value());
    EXPECT_EQ(c.ConfigVersion.Value(), "0.1");
    EXPECT_EQ(PlayerPrefs::GetInt("HighScoreLevel"), 7);

    using V = FirebaseRemoteConfigBase::ConfigValue;
    // A vector of pairs, so the order is checked along with the values. The strings are built
    // explicitly because a bare literal could be turned into the variant's bool alternative.
    const std::vector<std::pair<std::string, V>> expected = {
        {"ConfigVersion", V(std::string("0.1"))}, {"MaxContinueAmount", V(1)},     {"ABTestVersion", V(std::string())},
        {"IsAdsEnabled", V(true)},                {"IsRewardVideosEnabled", V(true)}, {"IsTestSuiteEnabled", V(false)},
        {"IsRateUsEnabled", V(true)}};
    EXPECT_EQ(c.ConfigDefaults, expected);
    // The dump follows the same order, writes booleans as True and False, and leaves a space after
    // the equals sign even when the value is empty.
    EXPECT_EQ(c.DefaultValuesDump(),
              "Firebase-RemoteConfig-DefaultValues (Vars: 7):\n"
              "ConfigVersion = 0.1\nMaxContinueAmount = 1\nABTestVersion = \nIsAdsEnabled = True\n"
              "IsRewardVideosEnabled = True\nIsTestSuiteEnabled = False\nIsRateUsEnabled = True\n");
}

TEST_F(RemoteSettingsTest, WrittenValuesSurviveRestartsUntilANewMarkerShips) {
    // Writing goes straight to the store, which is what lets the value reach the next launch.
    Launch()->FirebaseRemoteConfig.MaxContinueAmount.SetValue(3);
    EXPECT_EQ(PlayerPrefs::GetInt("MaxContinueAmount"), 3);

    Relaunch();
    RemoteSettingsManager* second = Launch();
    EXPECT_EQ(second->FirebaseRemoteConfig.MaxContinueAmount.Value(), 3);  // no flush on the second launch
    // Entry 1 is MaxContinueAmount, as in the list above. It holds the stored 3 and not the
    // built-in 1, so the defaults list reflects the holders' current values after waking.
    EXPECT_EQ(std::get<int>(second->FirebaseRemoteConfig.ConfigDefaults[1].second), 3);

    Relaunch();
    // The stored marker is still "1", so shipping "2" triggers the flush again: the 3 is dropped,
    // the default 1 returns, and the new marker is stored so that it happens once per marker.
    RemoteSettingsManager* newBuild = Launch("2");
    EXPECT_EQ(newBuild->FirebaseRemoteConfig.MaxContinueAmount.Value(), 1);
    EXPECT_EQ(std::get<int>(newBuild->FirebaseRemoteConfig.ConfigDefaults[1].second), 1);
    EXPECT_EQ(PlayerPrefs::GetString("FlushDeviceConfig"), "2");
    EXPECT_EQ(newBuild->FirebaseRemoteConfig.ConfigDefaults.size(), 7u);
}

TEST_F(RemoteSettingsTest, HoldersReadTheStoreWithTheirDefaults) {
    FirebaseRemoteConfigBase::FirebaseBoolValue flag("IsRateUsEnabled", true);
    struct Case {
        int stored;  // -1: absent
        bool expected;
    };
    // The default applies only when the key is absent. Once something is stored, just 1 reads as
    // true; 2 and -5 read as false even though the default is true.
    for (const Case& c : {Case{-1, true}, Case{1, true}, Case{0, false}, Case{2, false}, Case{-5, false}}) {
        // Clears what the previous case stored; without it an absent case would depend on its
        // place in the list.
        PlayerPrefs::DeleteKey(flag.Key);
        if (c.stored != -1) PlayerPrefs::SetInt(flag.Key, c.stored);
        EXPECT_EQ(flag.Value(), c.expected) << "stored " << c.stored;
    }
    // 0.25 and 0.75 are exact in binary, so plain equality is enough.
    FirebaseRemoteConfigBase::FirebaseFloatValue ratio("Ratio", 0.25f);
    EXPECT_EQ(ratio.Value(), 0.25f);
    ratio.SetValue(0.75f);
    EXPECT_EQ(PlayerPrefs::GetFloat("Ratio"), 0.75f);

    FirebaseRemoteConfigBase::FirebaseIntValue count("MaxContinueAmount", 1);
    // The flag decides whether a new default is also written. With false the value reads 4 while
    // the store stays empty; with true the 6 lands in the store.
    count.SetToDefaultValue(4, false);
    EXPECT_EQ(count.Value(), 4);
    EXPECT_FALSE(PlayerPrefs::HasKey("MaxContinueAmount"));
    count.SetToDefaultValue(6, true);
    EXPECT_EQ(PlayerPrefs::GetInt("MaxContinueAmount"), 6);
}

// Ten seconds is well past the timeout measured below, which shows that the clock starts with the
// Firebase event and not with the launch.
TEST_F(RemoteSettingsTest, NothingIsAnnouncedWithoutTheFirebaseInitialisedEvent) {
    Launch();
    m_App->StepSeconds(10.0f);
    EXPECT_TRUE(m_Updates.empty());
}

// The steps bracket a three-second timeout: silence at 2.9, one false at 3.1. The completion that
// arrives afterwards is swallowed, so listeners hear a single answer per launch even if the fetch
// succeeds late.
TEST_F(RemoteSettingsTest, TimeoutCompletesOnceWithFalse) {
    RemoteSettingsManager* m = Launch();
    CorvaneSDKSlim::AnalyticsManagerBase::OnFirebaseInitializedEvent.InvokeSafe();
    EXPECT_TRUE(m->IsInvoking(kDelayed));
    m_App->StepSeconds(2.9f);
    EXPECT_TRUE(m_Updates.empty());
    m_App->StepSeconds(0.2f);
    EXPECT_EQ(m_Updates, std::vector<bool>{false});
    m->OnFirebaseRemotConfigUpdatedCompletion(true);  // a late fetch
    EXPECT_EQ(m_Updates, std::vector<bool>{false});
    EXPECT_TRUE(m->IsFirebaseRemoteCalled());
}

TEST_F(RemoteSettingsTest, FetchCompletingFirstCancelsTheTimeout) {
    RemoteSettingsManager* m = Launch();
    CorvaneSDKSlim::AnalyticsManagerBase::OnFirebaseInitializedEvent.InvokeSafe();
    // Completes before a frame has passed. The pending timeout must be withdrawn, and the five
    // seconds that follow prove that no false comes after the true.
    m->OnFirebaseRemotConfigUpdatedCompletion(true);
    EXPECT_FALSE(m->IsInvoking(kDelayed));
    m_App->StepSeconds(5.0f);
    EXPECT_EQ(m_Updates, std::vector<bool>{true});
}

TEST_F(RemoteSettingsTest, DisabledManagerNoLongerListensForFirebase) {
    RemoteSettingsManager* m = Launch();
    // Disabling has to drop the subscription to the static event; the proof is that raising it
    // schedules no timeout.
    m->SetEnabled(false);
    CorvaneSDKSlim::AnalyticsManagerBase::OnFirebaseInitializedEvent.InvokeSafe();
    EXPECT_FALSE(m->IsInvoking(kDelayed));
}

TEST_F(RemoteSettingsTest, EditorDataOverridesTheHolderDefaults) {
    RemoteSettingsManager* m = nullptr;
    {
        engine::SceneObject* o = m_Scene->CreateObject("RemoteSettings");
        engine::SceneBatch batch(*m_Scene);
        m = o->AddComponent<RemoteSettingsManager>();
        // Overrides just two settings. The data is read before the batch closes, so the manager
        // wakes with the new timeout and default.
        engine::Json data = {{"FirebaseRemoteConfigTimeout", 1.5},
                             {"FirebaseRemoteConfig", {{"MaxContinueAmount", {{"m_DefaultValue", 2}}}}}};
        engine::ReadFromJson(data, *m, "templates/Managers.json");
        batch.Close();
    }
    EXPECT_EQ(m->FirebaseRemoteConfig.MaxContinueAmount.Value(), 2);
    // The JSON gives the holder a default but no key, so the key set in code must survive the
    // read.
    EXPECT_EQ(m->FirebaseRemoteConfig.MaxContinueAmount.Key, "MaxContinueAmount");
    CorvaneSDKSlim::AnalyticsManagerBase::OnFirebaseInitializedEvent.InvokeSafe();
    // 1.6 seconds is past the overridden 1.5 but well short of the usual three, so the false can
    // only come from the new timeout.
    m_App->StepSeconds(1.6f);
    EXPECT_EQ(m_Updates, std::vector<bool>{false});
}

// --- settings objects overwritten from JSON ---

class TestSettings : public CorvaneSDKSlim::GameDataRemoteSettingsBase {
public:
    int Rounds = 0;
    std::string Mode;
    // Values distinct from the members' initial 0 and empty text, so a test can tell that the
    // configuration was loaded.
    void LoadFromGameConfiguration() override {
        Rounds = 3;
        Mode = "config";
    }
    // The names given here are the keys looked for in the JSON and written back out.
    void Reflect(engine::Reflector& r) override { r("Rounds", Rounds)("Mode", Mode); }
};

TEST(GameDataRemoteSettings, JsonOverwritesNamedFieldsAndBadTextChangesNothing) {
    TestSettings s;
    int changes = 0;
    // With no JSON the configuration's values stand alone. Init does not call the change callback,
    // with or without JSON; the counter is still 0 after both calls.
    s.Init(std::nullopt, [&] { ++changes; });
    EXPECT_EQ(s.Rounds, 3);
    EXPECT_EQ(s.Mode, "config");

    s.Init(std::string(R"({"Rounds": 5})"), [&] { ++changes; });
    EXPECT_EQ(s.Rounds, 5);
    EXPECT_EQ(s.Mode, "config");
    EXPECT_EQ(changes, 0);

    // Text that does not parse, a value that is not an object, and an object with one field of the
    // wrong type. The last is the telling one: Rounds is valid and comes first, yet must stay 5,
    // so a load applies completely or not at all.
    for (const char* bad : {"not json", "[1, 2]", R"({"Rounds": 9, "Mode": 4})"}) {
        s.SetJson(bad);
        EXPECT_EQ(s.Rounds, 5) << bad;
        EXPECT_EQ(s.Mode, "config") << bad;
    }
    EXPECT_EQ(changes, 0);
    // The unknown key is ignored, Rounds keeps its 5 because it is not named, and this accepted
    // change is the first to reach the callback.
    s.SetSettingsJsonParsedPretty(R"({"Mode": "remote", "Unknown": 1})");
    EXPECT_EQ(s.Mode, "remote");
    EXPECT_EQ(changes, 1);
    // Keys come out alphabetically, Mode before Rounds, although Reflect names them the other way
    // round.
    EXPECT_EQ(s.SettingsJsonParsedNonPretty(), R"({"Mode":"remote","Rounds":5})");
    // Compared after parsing, since the two texts differ in whitespace; the newline check below
    // confirms that the pretty one is really laid out over several lines.
    EXPECT_EQ(engine::Json::parse(s.SettingsJsonParsedPretty()), engine::Json::parse(s.SettingsJsonParsedNonPretty()));
    EXPECT_NE(s.SettingsJsonParsedPretty().find('\n'), std::string::npos);
}

}  // namespace
