/*
 * Races the remote fetch against a timeout and announces whichever ends first. The analytics
 * manager's Firebase event, heard while this component is enabled, starts both, and both end in
 * OnFirebaseRemotConfigUpdatedCompletion, where m_IsFirebaseRemoteCalled lets one through.
 */
#include "services/RemoteSettingsManager.h"

#include "engine/assets/Reflector.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/storage/PlayerPrefs.h"
#include "services/AnalyticsManager.h"

ENGINE_REGISTER_COMPONENT(CorvaneSDKSlim::RemoteSettingsManager)

namespace CorvaneSDKSlim {
namespace {
// Names the timer for both Invoke and CancelInvoke, which have to match.
constexpr const char* k_CompletionDelayed = "onFirebaseRemotConfigUpdatedCompletionDelayed";
}

void RemoteSettingsManager::Reflect(engine::Reflector& r) {
    Singleton<RemoteSettingsManager>::Reflect(r);
    r("FirebaseRemoteConfigTimeout", FirebaseRemoteConfigTimeout)("IgnoreRemoteConfigInEditor", IgnoreRemoteConfigInEditor);
    r("FirebaseRemoteConfig", FirebaseRemoteConfig);
}

void RemoteSettingsManager::OnAwakeEvent() {
    Singleton<RemoteSettingsManager>::OnAwakeEvent();
    FirebaseRemoteConfig.StartUp();
}

void RemoteSettingsManager::OnEnable() {
    Singleton<RemoteSettingsManager>::OnEnable();
    AnalyticsManagerBase::OnFirebaseInitializedEvent.Subscribe(this, &RemoteSettingsManager::OnFirebaseInitialized);
}

void RemoteSettingsManager::OnDisable() {
    Singleton<RemoteSettingsManager>::OnDisable();
    AnalyticsManagerBase::OnFirebaseInitializedEvent.Unsubscribe(this, &RemoteSettingsManager::OnFirebaseInitialized);
}

void RemoteSettingsManager::OnFirebaseInitialized() {
    FirebaseRemoteConfig.OnFirebaseInitialized();
    // There is no editor at run time, so IgnoreRemoteConfigInEditor never skips the fetch.
    FirebaseRemoteConfig.Fetch([this](bool i_IsUpdated) { OnFirebaseRemotConfigUpdatedCompletion(i_IsUpdated); });
    // Armed after Fetch, so a completion that ran inside that call had no timer to cancel; the
    // flag then makes the timeout do nothing.
    Invoke(k_CompletionDelayed, FirebaseRemoteConfigTimeout, [this] { onFirebaseRemotConfigUpdatedCompletionDelayed(); });
}

void RemoteSettingsManager::OnFirebaseRemotConfigUpdatedCompletion(bool i_IsUpdated) {
    // With the default of 3 seconds, a fetch that ends after 5 has already been announced as false
    // and returns here, so listeners are not told of it.
    if (m_IsFirebaseRemoteCalled) return;
    // Set before the event, so a listener that leads back here cannot announce twice.
    m_IsFirebaseRemoteCalled = true;
    CancelInvoke(k_CompletionDelayed);
    OnFirebaseRemotConfigUpdated.InvokeSafe(i_IsUpdated);
}

void RemoteSettingsManager::onFirebaseRemotConfigUpdatedCompletionDelayed() { OnFirebaseRemotConfigUpdatedCompletion(false); }

void RemoteSettingsManager::ClearPlayerPrefs() { engine::PlayerPrefs::DeleteAll(); }

}  // namespace CorvaneSDKSlim
