#pragma once
// The ad mediation network as the game's adapter reaches it: the SDK key, initialisation, user
// consent, loading, querying and showing a rewarded ad by ad unit id, and the network's debugger.
// Results come back through the events below. The network may raise them on any thread, so a
// subscriber must not touch the scene from inside one: it posts its work to the main thread.
#include <string>

#include "engine/assets/EnumNames.h"
#include "engine/core/Event.h"

namespace engine {

// How the network judges the consent question for this user when the SDK starts.
enum class MediationConsentDialogState : int {
    Unknown = 0,       // not determined yet
    Applies = 1,       // the user is in a region where consent must be asked
    DoesNotApply = 2,  // no consent needed
};

class MediationClient {
public:
    MediationClient() = default;
    virtual ~MediationClient() = default;
    MediationClient(const MediationClient&) = delete;
    MediationClient& operator=(const MediationClient&) = delete;

    virtual void SetSdkKey(const std::string& i_SdkKey) = 0;
    // Starts the SDK; OnSdkInitializedEvent follows once it is ready.
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetHasUserConsent(bool i_HasUserConsent) = 0;
    virtual bool HasUserConsent() const = 0;

    // Starts loading an ad for the unit; loaded or load-failed follows.
    virtual void LoadRewardedAd(const std::string& i_AdUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& i_AdUnitId) const = 0;
    // Shows the loaded ad; displayed (then reward received when earned, then hidden) or
    // display-failed follows. The placement name is reported with the impression.
    virtual void ShowRewardedAd(const std::string& i_AdUnitId, const std::string& i_Placement) = 0;
    virtual void ShowMediationDebugger() = 0;

    Event<MediationConsentDialogState> OnSdkInitializedEvent;
    Event<const std::string&> OnRewardedAdLoadedEvent;               // ad unit
    Event<const std::string&, int> OnRewardedAdLoadFailedEvent;      // ad unit, error code
    Event<const std::string&, int> OnRewardedAdDisplayFailedEvent;   // ad unit, error code
    Event<const std::string&> OnRewardedAdDisplayedEvent;
    Event<const std::string&> OnRewardedAdClickedEvent;
    Event<const std::string&> OnRewardedAdHiddenEvent;
    Event<const std::string&> OnRewardedAdReceivedRewardEvent;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::MediationConsentDialogState, Unknown, Applies, DoesNotApply)
