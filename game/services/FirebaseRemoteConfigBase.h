#pragma once
// The remote values of the game with their built-in defaults, owned by the remote-settings
// manager. The values in force are the stored ones (last received) or the defaults. A build that
// ships a new flush marker wipes the stored values once.
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "services/FirebaseBoolValue.h"
#include "services/FirebaseFloatValue.h"
#include "services/FirebaseGenericValueType.h"
#include "services/FirebaseIntValue.h"
#include "services/FirebaseStringValue.h"

namespace CorvaneSDKSlim {

class FirebaseRemoteConfigBase {
public:
    template <class T>
    using FirebaseGenericValueType = ::CorvaneSDKSlim::FirebaseGenericValueType<T>;
    using FirebaseBoolValue = ::CorvaneSDKSlim::FirebaseBoolValue;
    using FirebaseIntValue = ::CorvaneSDKSlim::FirebaseIntValue;
    using FirebaseFloatValue = ::CorvaneSDKSlim::FirebaseFloatValue;
    using FirebaseStringValue = ::CorvaneSDKSlim::FirebaseStringValue;

    // i_IsUpdated: whether fresh values arrived.
    using FirebaseRemoteConfigUpdatedEvent = std::function<void(bool)>;
    using ConfigValue = std::variant<bool, int, float, std::string>;

    virtual ~FirebaseRemoteConfigBase() = default;

    // Minimum hours between fetches.
    int FetchTimeSpanHours = 6;
    // The flush marker of this build.
    std::string FlushDeviceConfig = "1";

    FirebaseStringValue ConfigVersion{"ConfigVersion", "0.1"};
    FirebaseIntValue MaxContinueAmount{"MaxContinueAmount", 1};
    FirebaseStringValue ABTestVersion{"ABTestVersion", ""};
    FirebaseBoolValue IsAdsEnabled{"IsAdsEnabled", true};
    FirebaseBoolValue IsRewardVideosEnabled{"IsRewardVideosEnabled", true};
    FirebaseBoolValue IsTestSuiteEnabled{"IsTestSuiteEnabled", false};
    FirebaseBoolValue IsRateUsEnabled{"IsRateUsEnabled", true};

    // Key to value, in the order the holders were added.
    std::vector<std::pair<std::string, ConfigValue>> ConfigDefaults;

    // SetDefaults, the flush check, then the defaults dump.
    virtual void StartUp();
    // Adds every holder's key with its current value to ConfigDefaults.
    virtual void SetDefaults();
    virtual void OnFirebaseInitialized() {}
    virtual void RefrectPropertiesSafe() {}

    // The remote fetch. No remote service is connected: the handler is never called.
    void Fetch(FirebaseRemoteConfigUpdatedEvent i_CompletionHandler);

    // "Firebase-RemoteConfig-DefaultValues (Vars: n):" and one "key = value" line per default, as
    // assembled by the last StartUp.
    const std::string& DefaultValuesDump() const { return m_DefaultValuesDump; }

    virtual void Reflect(engine::Reflector& r);

protected:
    // Adds or replaces one entry of ConfigDefaults.
    void AddDefault(const std::string& i_Key, ConfigValue i_Value);

private:
    void FlushCheck();
    void DumpDefaults();

    std::string m_DefaultValuesDump;
};

}  // namespace CorvaneSDKSlim
