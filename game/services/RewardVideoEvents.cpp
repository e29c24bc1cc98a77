/*
 * Forwards the outcome of a rewarded video to the subscribers in its record, with the stored
 * placement as the first argument. ResetCallbacks prepares the four lists and the placement, and
 * the On methods then invoke one list each. Invoking clears nothing, so a record keeps its
 * callbacks until it is reset or an owner is removed.
 */
#include "services/RewardVideoEvents.h"

namespace CorvaneSDKSlim {

void RewardVideoEvents::OnSuccess() { SuccessEvent.Invoke(PlacementId); }

void RewardVideoEvents::OnOpened() { OpenEvent.Invoke(PlacementId); }

void RewardVideoEvents::OnClosed(bool i_IsRVSuccess) { CloseEvent.Invoke(PlacementId, i_IsRVSuccess); }

void RewardVideoEvents::OnFailed(const IAdNetworkError& i_Error) { FailEvent.Invoke(PlacementId, i_Error); }

void RewardVideoEvents::ResetCallbacks(const RewardVideoEvents& i_Global, SuccessCallback i_SuccessCallback,
                                       OpenCallback i_OpenCallback, CloseCallback i_CloseCallback,
                                       FailCallback i_FailCallback, const std::string& i_PlacementId) {
    // Replaces instead of appending, so the previous request's callbacks are gone before the new
    // ones join.
    InjectCallBacks(i_Global, false);
    SuccessEvent.Add(std::move(i_SuccessCallback));
    OpenEvent.Add(std::move(i_OpenCallback));
    CloseEvent.Add(std::move(i_CloseCallback));
    FailEvent.Add(std::move(i_FailCallback));
    // After "ShopCashReward", a request with "None" still reports "ShopCashReward".
    if (i_PlacementId != "None") PlacementId = i_PlacementId;
}

void RewardVideoEvents::InjectCallBacks(const RewardVideoEvents& i_Other, bool i_Append) {
    if (&i_Other == this) {
        // Clearing would empty the source as well, so replacing a record by itself leaves it
        // unchanged.
        if (!i_Append) return;
        // Appending a list to itself would read it while it grows. The copy has another address,
        // so the inner call takes the plain path.
        const RewardVideoEvents copy = i_Other;
        InjectCallBacks(copy, true);
        return;
    }
    if (!i_Append) {
        SuccessEvent.Clear();
        OpenEvent.Clear();
        CloseEvent.Clear();
        FailEvent.Clear();
    }
    SuccessEvent.Append(i_Other.SuccessEvent);
    OpenEvent.Append(i_Other.OpenEvent);
    CloseEvent.Append(i_Other.CloseEvent);
    FailEvent.Append(i_Other.FailEvent);
}

void RewardVideoEvents::RemoveCallbacksOf(const void* i_Owner) {
    SuccessEvent.RemoveAll(i_Owner);
    OpenEvent.RemoveAll(i_Owner);
    CloseEvent.RemoveAll(i_Owner);
    FailEvent.RemoveAll(i_Owner);
}

}  // namespace CorvaneSDKSlim
