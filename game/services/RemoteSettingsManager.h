#pragma once
// Owns the remote values, prepares their defaults when created, and tells the other managers once
// per run when the remote values are ready, with a timeout so that nobody waits forever.
#include "engine/core/Event.h"
#include "framework/Singleton.h"
#include "services/FirebaseRemoteConfig.h"

namespace CorvaneSDKSlim {

class RemoteSettingsManager : public Singleton<RemoteSettingsManager> {
    ENGINE_COMPONENT(RemoteSettingsManager)
public:
    // i_IsUpdated: whether fresh values arrived (false after the timeout).
    using FirebaseRemoteConfigUpdatedEvent = engine::Event<bool>;
    static inline FirebaseRemoteConfigUpdatedEvent OnFirebaseRemotConfigUpdated;

    // Seconds to wait for the fetch before announcing the values in force.
    float FirebaseRemoteConfigTimeout = 3.0f;
    bool IgnoreRemoteConfigInEditor = false;
    ::CorvaneSDKSlim::FirebaseRemoteConfig FirebaseRemoteConfig;

    void Reflect(engine::Reflector& r) override;

    void SetProductionMode() { FirebaseRemoteConfig.FetchTimeSpanHours = 6; }
    void SetTestMode() { FirebaseRemoteConfig.FetchTimeSpanHours = 0; }
    void ClearPlayerPrefs();

    bool IsFirebaseRemoteCalled() const { return m_IsFirebaseRemoteCalled; }

    // The analytics manager's Firebase-initialised event: fetch, and arm the timeout.
    void OnFirebaseInitialized();
    // The fetch's completion; only the first call of a run announces.
    void OnFirebaseRemotConfigUpdatedCompletion(bool i_IsUpdated);

protected:
    void OnAwakeEvent() override;
    void OnEnable() override;
    void OnDisable() override;

    // The timeout: completes with false.
    void onFirebaseRemotConfigUpdatedCompletionDelayed();

    bool m_IsFirebaseRemoteCalled = false;
};

}  // namespace CorvaneSDKSlim
