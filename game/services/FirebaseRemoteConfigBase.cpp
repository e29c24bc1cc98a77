/*
 * Builds the table of config keys and values at start-up and wipes the stored values when the
 * build's flush marker changes. StartUp fills the table from the holders, runs the flush check,
 * then logs the result. The table must be filled first, because the flush check takes the keys to
 * delete from it.
 */
#include "services/FirebaseRemoteConfigBase.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"

namespace CorvaneSDKSlim {
namespace {

constexpr const char* k_FlushDeviceConfig = "FlushDeviceConfig";

// The visitor needs one overload for each alternative of ConfigValue; adding a type there means
// adding one here.
std::string Format(const FirebaseRemoteConfigBase::ConfigValue& i_Value) {
    struct {
        std::string operator()(bool v) const { return v ? "True" : "False"; }
        std::string operator()(int v) const { return std::to_string(v); }
        std::string operator()(float v) const {
            char buf[32];
            auto res = std::to_chars(buf, buf + sizeof buf, v);
            // to_chars writes no terminating zero, so the string is built from the range it
            // reports; 0.5f gives "0.5".
            return std::string(buf, res.ptr);
        }
        std::string operator()(const std::string& v) const { return v; }
    } visitor;
    return std::visit(visitor, i_Value);
}

}  // namespace

void FirebaseRemoteConfigBase::StartUp() {
    SetDefaults();
    FlushCheck();
    DumpDefaults();
}

// A holder left out of this list is neither dumped nor wiped by the flush check.
void FirebaseRemoteConfigBase::SetDefaults() {
    AddDefault(ConfigVersion.Key, ConfigVersion.Value());
    AddDefault(MaxContinueAmount.Key, MaxContinueAmount.Value());
    AddDefault(ABTestVersion.Key, ABTestVersion.Value());
    AddDefault(IsAdsEnabled.Key, IsAdsEnabled.Value());
    AddDefault(IsRewardVideosEnabled.Key, IsRewardVideosEnabled.Value());
    AddDefault(IsTestSuiteEnabled.Key, IsTestSuiteEnabled.Value());
    AddDefault(IsRateUsEnabled.Key, IsRateUsEnabled.Value());
}

void FirebaseRemoteConfigBase::AddDefault(const std::string& i_Key, ConfigValue i_Value) {
    for (auto& [key, value] : ConfigDefaults)
        if (key == i_Key) {
            // Replacing in place keeps the entry's position and the keys unique.
            value = std::move(i_Value);
            return;
        }
    ConfigDefaults.emplace_back(i_Key, std::move(i_Value));
}

void FirebaseRemoteConfigBase::FlushCheck() {
    // With no marker stored the read gives "-1", which differs from "1", so the flush runs and
    // stores "1"; the next start with the same marker returns here.
    if (engine::PlayerPrefs::GetString(k_FlushDeviceConfig, "-1") == FlushDeviceConfig) return;
    engine::PlayerPrefs::SetString(k_FlushDeviceConfig, FlushDeviceConfig);
    // Stored remote values go, so every holder falls back to its default.
    for (const auto& [key, value] : ConfigDefaults) engine::PlayerPrefs::DeleteKey(key);
    // The entries still hold values read before the deletion, so the table is rebuilt from the
    // holders.
    ConfigDefaults.clear();
    SetDefaults();
}

void FirebaseRemoteConfigBase::DumpDefaults() {
    m_DefaultValuesDump = "Firebase-RemoteConfig-DefaultValues (Vars: " + std::to_string(ConfigDefaults.size()) + "):\n";
    for (const auto& [key, value] : ConfigDefaults) m_DefaultValuesDump += key + " = " + Format(value) + "\n";
    engine::log::Debug("{}", m_DefaultValuesDump);
}

void FirebaseRemoteConfigBase::Fetch(FirebaseRemoteConfigUpdatedEvent) {}

void FirebaseRemoteConfigBase::Reflect(engine::Reflector& r) {
    r("FetchTimeSpanHours", FetchTimeSpanHours)("FlushDeviceConfig", FlushDeviceConfig);
    r("ConfigVersion", ConfigVersion)("MaxContinueAmount", MaxContinueAmount)("ABTestVersion", ABTestVersion);
    r("IsAdsEnabled", IsAdsEnabled)("IsRewardVideosEnabled", IsRewardVideosEnabled);
    r("IsTestSuiteEnabled", IsTestSuiteEnabled)("IsRateUsEnabled", IsRateUsEnabled);
}

}  // namespace CorvaneSDKSlim
