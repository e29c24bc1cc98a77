/*
 * Runs the start-up of a mediation client in two stages. Init wires the client, its rewarded-video
 * part and the consent screen, then starts the SDK; the client's answer is posted to the main
 * thread, where SdkInitialized passes on consent, schedules the video part and tells the
 * subscribers. Video requests go straight to the part, while consent given later reaches the
 * client through OnConsentAccepted. OnDestroy undoes the subscriptions and disarms answers still
 * queued.
 */
#include "services/MAXMediation.h"

#include "engine/assets/Reflector.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "framework/GameConfig.h"
#include "framework/GameSettings.h"
#include "screens/Screen_GDPR.h"
#include "services/AdsManagerBase.h"
#include "services/MAXRewardVideo.h"
#include "services/MainThreadDispatcher.h"
#include "services/StorageManager.h"
#include "ui/MenuManager.h"

ENGINE_REGISTER_COMPONENT(CorvaneSDKSlim::MAXMediation)

namespace CorvaneSDKSlim {

void MAXMediation::Reflect(engine::Reflector& r) {
    r("m_DelayInit", m_DelayInit)("LocalClient", LocalClient);
}

void MAXMediation::Awake() { SetRefs(); }

void MAXMediation::SetRefs() {
    if (MAXRewardVideo) return;
    MAXRewardVideo = GetComponentInChildren<CorvaneSDKSlim::MAXRewardVideo>(true);
    if (!MAXRewardVideo) MAXRewardVideo = GetSceneObject().AddComponent<CorvaneSDKSlim::MAXRewardVideo>();
}

void MAXMediation::SetClient(std::shared_ptr<engine::MediationClient> i_Client) {
    // The old client must lose its subscription before it is replaced, since others may share it
    // and it could still call this adapter.
    if (m_Client) m_Client->OnSdkInitializedEvent.UnsubscribeAll(this);
    m_Client = std::move(i_Client);
}

void MAXMediation::Init(Action i_InitializedCallback) {
    // A repeated call returns here, before its callback is subscribed, so that callback never
    // runs.
    if (m_InitCalled) return;
    m_InitCalled = true;
    SetRefs();
    if (i_InitializedCallback) OnInitializedCallback.Subscribe(nullptr, std::move(i_InitializedCallback));
    if (!m_Client) m_Client = std::make_shared<engine::MediationLocalClient>(LocalClient);
    MAXRewardVideo->SetClient(m_Client);
    // Subscribed before InitializeSdk, so an answer that comes during that call is not missed.
    m_Client->OnSdkInitializedEvent.Subscribe(this, &MAXMediation::OnSdkInitializedEvent);
    Screen_GDPR::OnAcceptButtonPressed.Subscribe(this, &MAXMediation::OnConsentAccepted);
    const GameSettings* settings = GameSettings::Instance();
    if (!settings || settings->AdsMediation.MAXSDKKey.empty())
        engine::log::Error("{} : Init() no SDK key in the mediation settings (GameSettings.AdsMediation.MAXSDKKey)",
                           Name());
    m_Client->SetSdkKey(settings ? settings->AdsMediation.MAXSDKKey : std::string());
    m_Client->InitializeSdk();
}

void MAXMediation::OnSdkInitializedEvent(engine::MediationConsentDialogState i_ConsentDialogState) {
    // The posted job can run after this adapter is destroyed. It holds only a weak reference to
    // m_Alive, which OnDestroy resets, so lock() then fails and the job does not touch this.
    std::weak_ptr<int> alive = m_Alive;
    MainThreadDispatcher::Post([this, alive, i_ConsentDialogState] {
        if (alive.lock()) SdkInitialized(i_ConsentDialogState);
    });
}

bool MAXMediation::IsConsentScreenRequired(engine::MediationConsentDialogState i_ConsentDialogState) const {
    const GameConfig* config = GameConfig::Instance();
    if (!config || !config->Menus.GDPR.IsGDPRRequired) return false;
    if (StorageManager::Instance()->IsGDPRConsentGiven()) return false;
    // Relies on the enum's order: states below DoesNotApply ask for consent. In the editor any
    // state does.
    return i_ConsentDialogState < engine::MediationConsentDialogState::DoesNotApply || AdsManagerBase::k_IsEditor;
}

void MAXMediation::SdkInitialized(engine::MediationConsentDialogState i_ConsentDialogState) {
    // Consent is the player's answer on the consent screen, never assumed: until it is given,
    // videos are requested without it.
    m_Client->SetHasUserConsent(StorageManager::Instance()->IsGDPRConsentGiven());
    if (IsConsentScreenRequired(i_ConsentDialogState)) MenuManager::Instance()->OpenMenuScreen(k_ConsentScreen);
    // With the default m_DelayInit of 5 this waits 5 + 9 = 14 seconds. The wait does not depend on
    // the consent screen being answered.
    Invoke("DelayedRewardVideoInit", static_cast<float>(m_DelayInit + k_RewardVideoInitExtraDelay),
           [this] { DelayedRewardVideoInit(); });
    // Set before the event is raised, so subscribers that query IsInit() see true.
    m_IsInit = true;
    OnInitializedCallback.InvokeSafe();
}

void MAXMediation::OnConsentAccepted() {
    if (m_Client) m_Client->SetHasUserConsent(true);
}

void MAXMediation::DelayedRewardVideoInit() { MAXRewardVideo->Initialize(); }

bool MAXMediation::IsRewardVideoAvailable() { return MAXRewardVideo && MAXRewardVideo->IsRewardVideoAvailable(); }

void MAXMediation::ShowRewardVideo(std::shared_ptr<RewardVideoEvents> i_RewardVideoEvents, bool i_IsDummyAd) {
    if (MAXRewardVideo) MAXRewardVideo->ShowRewardVideo(std::move(i_RewardVideoEvents), i_IsDummyAd);
}

void MAXMediation::ShowMediationDebugger() {
    if (m_Client) m_Client->ShowMediationDebugger();
}

void MAXMediation::AddOnInitializedCallback(const void* i_Owner, Action i_Callback) {
    OnInitializedCallback.Subscribe(i_Owner, std::move(i_Callback));
}

void MAXMediation::RemoveOnInitializedCallback(const void* i_Owner) { OnInitializedCallback.Unsubscribe(i_Owner); }

IRewardVideo* MAXMediation::RewardVideo() { return MAXRewardVideo; }

void MAXMediation::OnDestroy() {
    // The accept event is static and outlives this adapter, so the subscription has to be removed
    // here.
    Screen_GDPR::OnAcceptButtonPressed.UnsubscribeAll(this);
    SetClient(nullptr);
    m_Alive.reset();
}

}  // namespace CorvaneSDKSlim
