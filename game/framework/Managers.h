#pragma once
// The manager registry: hands out the service managers. Created with the game scene; its
// creation switches the engine's logger off so the running game stays silent.
#include "framework/Singleton.h"

namespace CorvaneSDKSlim {

class SplashScreenManager;
class AdsManager;
class AnalyticsManager;
class RemoteSettingsManager;
class StorageManager;
class GameManager;
class HapticManager;
class InteractionManager;
class Managers;

class ManagersBase : public Singleton<Managers> {
public:
    bool IsHapticEnabled = false;  // master switch of haptics
    ::CorvaneSDKSlim::SplashScreenManager* SplashScreen = nullptr;
    ::CorvaneSDKSlim::AdsManager* Ads = nullptr;
    ::CorvaneSDKSlim::AnalyticsManager* Analytics = nullptr;
    ::CorvaneSDKSlim::RemoteSettingsManager* RemoteSettings = nullptr;
    ::CorvaneSDKSlim::StorageManager* Storage = nullptr;
    ::CorvaneSDKSlim::GameManager* GameManager = nullptr;
    ::CorvaneSDKSlim::HapticManager* HapticManager = nullptr;
    ::CorvaneSDKSlim::InteractionManager* InteractionManager = nullptr;

    // Fills each missing reference with the first component of its type on this object or below.
    virtual void Reset();
    void SimulateLevelCompleted();
    void SimulateLevelFailedWithRevive();
    void SimulateLevelFailed();

    void Reflect(engine::Reflector& r) override;

protected:
    void OnAwakeEvent() override;
};

class Managers : public ManagersBase {
    ENGINE_COMPONENT(Managers)
};

// The splash-screen manager the registry refers to; the game has no splash screen of its own.
class SplashScreenManager : public engine::Component {
    ENGINE_COMPONENT(SplashScreenManager)
};

}  // namespace CorvaneSDKSlim
