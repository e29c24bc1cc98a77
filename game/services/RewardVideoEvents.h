#pragma once
// The record of one rewarded-video request: its placement and the callbacks its outcome raises.
// Every callback receives the placement first. The ads manager keeps one record and rewrites it
// for every request; a global record holds the subscribers that every request carries.
#include <memory>
#include <string>

#include "services/AdCallbackList.h"
#include "services/IAdNetworkError.h"

namespace CorvaneSDKSlim {

class RewardVideoEvents {
public:
    using SuccessCallback = AdCallbackList<const std::string&>::Callback;        // i_PlacementId
    using OpenCallback = AdCallbackList<const std::string&>::Callback;           // i_PlacementId
    using CloseCallback = AdCallbackList<const std::string&, bool>::Callback;    // i_PlacementId, i_IsRVSuccess
    using FailCallback = AdCallbackList<const std::string&, const IAdNetworkError&>::Callback;

    std::string PlacementId = "None";
    AdCallbackList<const std::string&> SuccessEvent;
    AdCallbackList<const std::string&> OpenEvent;
    AdCallbackList<const std::string&, bool> CloseEvent;
    AdCallbackList<const std::string&, const IAdNetworkError&> FailEvent;

    // The reward was earned.
    void OnSuccess();
    void OnOpened();
    void OnClosed(bool i_IsRVSuccess);
    void OnFailed(const IAdNetworkError& i_Error);

    // Starts a new request: the global record's callbacks, then the given ones (empty ones are
    // skipped). A "None" placement keeps the previous request's placement.
    void ResetCallbacks(const RewardVideoEvents& i_Global, SuccessCallback i_SuccessCallback,
                        OpenCallback i_OpenCallback, CloseCallback i_CloseCallback, FailCallback i_FailCallback,
                        const std::string& i_PlacementId);
    // Adds the other record's callbacks to this one's, or replaces this one's by them.
    void InjectCallBacks(const RewardVideoEvents& i_Other, bool i_Append);
    // Takes every callback of an owner out of the four lists.
    void RemoveCallbacksOf(const void* i_Owner);
};

}  // namespace CorvaneSDKSlim
