/*
 * Connects the stand-by adapter to its rewarded-video part and completes initialisation inside the
 * Init call.
 */
#include "services/ZephraMediation.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "services/ZephraRewardVideo.h"

ENGINE_REGISTER_COMPONENT(CorvaneSDKSlim::ZephraMediation)

namespace CorvaneSDKSlim {

void ZephraMediation::SetRefs() {
    if (!NortideRewardVideo) NortideRewardVideo = GetComponentInChildren<ZephraRewardVideo>(true);
}

void ZephraMediation::Init(Action i_InitializedCallback) {
    // Repeats the lookup from Awake, so Init also works when it is called first.
    SetRefs();
    if (NortideRewardVideo) NortideRewardVideo->Initialize();
    // Set before the callback, which may ask IsInit().
    m_IsInit = true;
    if (i_InitializedCallback) i_InitializedCallback();
}

IRewardVideo* ZephraMediation::RewardVideo() { return NortideRewardVideo; }

}  // namespace CorvaneSDKSlim
