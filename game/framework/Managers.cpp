#include "framework/Managers.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/GameConfig.h"
#include "framework/GameManager.h"
#include "screens/InteractionManager.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"
#include "services/HapticManager.h"
#include "services/RemoteSettingsManager.h"
#include "services/StorageManager.h"

namespace CorvaneSDKSlim {
namespace {
template <class T>
void Fill(T*& io_Ref, engine::SceneObject& i_Owner) {
    if (!io_Ref) io_Ref = i_Owner.GetComponentInChildren<T>(true);
}
}  // namespace

void ManagersBase::Reset() {
    engine::SceneObject& o = GetSceneObject();
    Fill(SplashScreen, o);
    Fill(Ads, o);
    Fill(Analytics, o);
    Fill(RemoteSettings, o);
    Fill(Storage, o);
    Fill(GameManager, o);
    Fill(HapticManager, o);
    Fill(InteractionManager, o);
}

void ManagersBase::OnAwakeEvent() {
    Singleton<Managers>::OnAwakeEvent();
    engine::log::SetEnabled(false);
    // Scene data cannot point at components, so the references are filled from the managers
    // that sit below the registry.
    Reset();
}

// The debug shortcuts act only in debug mode; this build has no shortcuts manager, so the
// registry's simulations go straight to the state machine when debug mode is on.
void ManagersBase::SimulateLevelCompleted() {
    if (GameManager && (GameConfig::Instance() && GameConfig::Instance()->Debug.DebugMode())) GameManager->SimulateLevelCompleted();
}
void ManagersBase::SimulateLevelFailedWithRevive() {
    if (GameManager && (GameConfig::Instance() && GameConfig::Instance()->Debug.DebugMode())) GameManager->SimulateLevelFailedWithRevive();
}
void ManagersBase::SimulateLevelFailed() {
    if (GameManager && (GameConfig::Instance() && GameConfig::Instance()->Debug.DebugMode())) GameManager->SimulateLevelFailed();
}

void ManagersBase::Reflect(engine::Reflector& r) {
    Singleton<Managers>::Reflect(r);
    r("IsHapticEnabled", IsHapticEnabled);
}

}  // namespace CorvaneSDKSlim

ENGINE_REGISTER_COMPONENT(CorvaneSDKSlim::Managers)
ENGINE_REGISTER_COMPONENT(CorvaneSDKSlim::SplashScreenManager)
