/*
 * Passes the ads manager's requests on to a rewarded-video component found among the descendants
 * by SetRefs, which Awake runs. That part may stay null, so showing then does nothing and
 * availability is false outside the editor.
 */
#include "services/IronSourceMediation.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "services/AdsManagerBase.h"
#include "services/IronSourceRewardVideo.h"

ENGINE_REGISTER_COMPONENT(CorvaneSDKSlim::IronSourceMediation)

namespace CorvaneSDKSlim {

void IronSourceMediation::SetRefs() {
    // An assigned part is kept, so repeated calls are harmless. The search includes inactive
    // objects, and nothing is created when it finds none.
    if (!IronSourceRewardVideo) IronSourceRewardVideo = GetComponentInChildren<CorvaneSDKSlim::IronSourceRewardVideo>(true);
}

bool IronSourceMediation::IsRewardVideoAvailable() {
    // Tested before the part, so the editor answers true even when no part exists.
    if (AdsManagerBase::k_IsEditor) return true;
    return IronSourceRewardVideo && IronSourceRewardVideo->IsRewardVideoAvailable();
}

void IronSourceMediation::ShowRewardVideo(std::shared_ptr<RewardVideoEvents> i_RewardVideoEvents, bool i_IsDummyAd) {
    if (IronSourceRewardVideo) IronSourceRewardVideo->ShowRewardVideo(std::move(i_RewardVideoEvents), i_IsDummyAd);
}

void IronSourceMediation::AddOnInitializedCallback(const void* i_Owner, Action i_Callback) {
    OnInitializedCallback.Subscribe(i_Owner, std::move(i_Callback));
}

void IronSourceMediation::RemoveOnInitializedCallback(const void* i_Owner) { OnInitializedCallback.Unsubscribe(i_Owner); }

IRewardVideo* IronSourceMediation::RewardVideo() { return IronSourceRewardVideo; }

}  // namespace CorvaneSDKSlim
