/*
 * Carries a stored amount to a counter as a stream of icons and credits it share by share. Send
 * registers the amount with the ledger, LaunchIcons gives each icon its share, and each landing
 * returns through OnIconLanded to Receive, which credits it and tests for the end. The sent and
 * received totals, together with the list of icons in the air, decide when Complete may run. Flush
 * is the early way out and credits whatever Receive has not seen. StoreAmount has to come before
 * Send, which takes its amount from there.
 */
#include "economy/RewardSender.h"

#include <algorithm>

#include "economy/CollectableManager.h"
#include "economy/CollectableText.h"
#include "economy/RewardIcon.h"
#include "engine/assets/Reflector.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/GameManagerBase.h"
#include "framework/Managers.h"
#include "services/HapticManager.h"
#include "ui/ChildRefs.h"

void RewardSender::Reflect(engine::Reflector& r) {
    r("m_IsDecreaseSendAmount", m_IsDecreaseSendAmount)("m_IsUseTextFormat", m_IsUseTextFormat)(
        "m_IsHideBigNumbers", m_IsHideBigNumbers);
}

// With cost 100 and maximum 10, an amount of 250 gives 2 icons, while 50 gives 0 and is raised to
// 1. Only a fixed count can come out as 0, which Send takes as nothing to fly.
int RewardSender::IconCount(bool i_IsSpecificAmount, int i_SendAmount, int i_ItemCost, int i_MaxAmount, int i_Amount) {
    if (i_IsSpecificAmount) return std::clamp(i_SendAmount, 0, kMaxIcons);
    const int derived = i_ItemCost > 0 ? std::min(i_Amount / i_ItemCost, i_MaxAmount) : 0;
    // A derived count of 0 still flies the whole amount on one icon.
    return std::clamp(derived, 1, kMaxIcons);
}

// The shares add up to the amount exactly: 10 over 3 icons gives 3, 3, 4, and 2 over 3 gives 0, 0,
// 2, so an icon may carry nothing.
int RewardSender::IconValue(int i_Amount, int i_Count, int i_Index) {
    if (i_Count <= 0) return 0;
    return i_Amount / i_Count + (i_Index == i_Count - 1 ? i_Amount % i_Count : 0);
}

void RewardSender::Awake() { EnsureRefs(); }

void RewardSender::EnsureRefs() {
    if (m_RefsBound) return;
    // Set before BindRefs, so a binding that stores an amount does not come back in here through
    // StoreAmount.
    m_RefsBound = true;
    m_RectTransform = GetSceneObject().GetComponent<engine::RectTransform>();
    m_Flying.reserve(kMaxIcons);
    BindRefs();
}

void RewardSender::OnEnable() {
    CorvaneSDKSlim::GameManagerV1::GameManagerBase::OnGameReset.Subscribe(this, &RewardSender::OnGameReset);
}

void RewardSender::OnDisable() {
    CorvaneSDKSlim::GameManagerV1::GameManagerBase::OnGameReset.Unsubscribe(this, &RewardSender::OnGameReset);
    // A scene being torn down (the game quitting) writes nothing: start-up settles the rest.
    if (GetSceneObject().IsDestroyed()) {
        for (RewardIcon* icon : m_Flying) icon->Claim(nullptr, 0);
        m_Flying.clear();
        m_IsSending = false;
        return;
    }
    Flush();
}

void RewardSender::BindLabel(const char* i_Text, const char* i_TextFallback, const char* i_Icon, const char* i_IconFallback) {
    using CorvaneSDKSlim::ChildRefs;
    m_CollectableText = ChildRefs::Find<engine::Text>(*this, i_Text);
    if (!m_CollectableText) m_CollectableText = ChildRefs::Require<engine::Text>(*this, i_TextFallback);
    m_CollectableIcon = ChildRefs::Find<engine::RectTransform>(*this, i_Icon);
    if (!m_CollectableIcon) m_CollectableIcon = ChildRefs::Require<engine::RectTransform>(*this, i_IconFallback);
}

void RewardSender::StoreAmount(int i_Amount) {
    EnsureRefs();
    // Receive and Flush measure against this field, so it has to stay unchanged while a send runs.
    m_CollectableAmount = std::max(0, i_Amount);
    WriteLabel(m_CollectableAmount);
}

void RewardSender::WriteLabel(int i_Value) {
    if (!m_CollectableText) return;
    // The first text of the label is its template; it must be read before SetText below replaces
    // it with a number.
    if (m_IsUseTextFormat && !m_FormatCaptured) {
        m_TextFormat = m_CollectableText->GetText();
        m_FormatCaptured = true;
    }
    if (m_IsUseTextFormat)
        m_CollectableText->SetText(CollectableText::Write(m_TextFormat, i_Value, m_IsHideBigNumbers));
    else
        m_CollectableText->SetText(PlainLabel(i_Value));
}

bool RewardSender::Send(Callback i_OnComplete) { return Send(m_CollectableIcon ? m_CollectableIcon : m_RectTransform, std::move(i_OnComplete)); }

bool RewardSender::Send(engine::RectTransform* i_LaunchRect, Callback i_OnComplete) {
    if (m_IsSending) {
        engine::log::Warn("{}: a send is already running; the second one is ignored", GetSceneObject().Name());
        return false;
    }
    EnsureRefs();
    const int amount = m_CollectableAmount;
    m_IsSending = true;
    m_SentCollectableAmount = 0;
    m_ReceivedCollectableAmount = 0;
    m_SendCompleteCallback = std::move(i_OnComplete);
    // Has to precede the first credit, because Credit takes its share from the pending amount.
    CollectableManager::Instance()->Ledger().Begin(Account(), amount);
    engine::RectTransform* target = Target();
    const int count = IconCount(amount);
    if (!target || !i_LaunchRect || count == 0 || !GetSceneObject().ActiveInHierarchy()) {
        // Nothing to fly: the reward must not hang on an animation that never runs.
        m_SentCollectableAmount = amount;
        // With the sent total already set, this single credit passes the completion test in
        // Receive; an amount of 0 passes as well.
        Receive(amount);
        if (m_IsSending) Complete();
        return true;
    }
    m_Routine = StartRoutine(LaunchIcons(i_LaunchRect, target, count));
    return true;
}

engine::Routine RewardSender::LaunchIcons(engine::RectTransform* i_From, engine::RectTransform* i_Target, int i_Count) {
    const int amount = m_CollectableAmount;
    for (int i = 0; i < i_Count; ++i) {
        const int value = IconValue(amount, i_Count, i);
        // Counted before the launch because a zero-length flight lands inside Launch. Counted
        // afterwards, the last share would reach Receive with the sent total still short and the
        // send would not complete.
        m_SentCollectableAmount += value;
        RewardIcon* icon = Launch(*i_From, *i_Target, value);
        if (!icon)
            Receive(value);  // no icon to carry it: credited at once
        else if (icon->Owner() == this)
            m_Flying.push_back(icon);  // still in the air (a zero-length flight has landed already)
        // The label counts down what has not left yet: 10 over 3 icons shows 7, 4, 0.
        if (m_IsDecreaseSendAmount) WriteLabel(amount - m_SentCollectableAmount);
        // A share credited during this pass can already have completed the send.
        if (!m_IsSending) co_return;
        const float wait = DelayAfter(i, i_Count);
        // Without a delay the next icon leaves in the same pass, and nothing is waited for after
        // the last one.
        if (wait > 0 && i + 1 < i_Count) co_await engine::WaitForSeconds(wait);
    }
}

void RewardSender::OnIconLanded(RewardIcon& i_Icon) {
    // Recalled icons never land, so every landing is credited.
    auto it = std::find(m_Flying.begin(), m_Flying.end(), &i_Icon);
    // An icon that landed inside Launch was never listed, so not finding it is normal. Removal
    // must come before Receive, which completes only on an empty list; the order of the list
    // carries no meaning.
    if (it != m_Flying.end()) {
        *it = m_Flying.back();
        m_Flying.pop_back();
    }
    Receive(i_Icon.Value);
}

void RewardSender::Receive(int i_Value) {
    CollectableManager::Instance()->Ledger().Credit(Account(), i_Value);
    m_ReceivedCollectableAmount += i_Value;
    const bool complete = m_ReceivedCollectableAmount >= m_CollectableAmount && m_SentCollectableAmount >= m_CollectableAmount;
    Haptic(complete);
    // Icons with a share of 0 can outlast the total: with shares 0, 0, 2 the last may land first,
    // and the callback then waits for the other two.
    if (complete && m_IsSending && m_Flying.empty()) Complete();
}

void RewardSender::Haptic(bool i_Complete) {
    if (!PlayHaptics()) return;
    const float now = engine::Time::UnscaledTime();
    if (now < m_HapticsFreeAt) return;
    // With a cooldown of 0.1, a landing at 2.00 blocks haptics until 2.10, so one at 2.05 stays
    // silent.
    m_HapticsFreeAt = now + HapticsCooldown();
    if (CorvaneSDKSlim::Managers::IsInstanceNull()) return;
    if (auto* h = CorvaneSDKSlim::Managers::Instance()->HapticManager) h->Haptic(i_Complete ? CompleteHaptic() : ReceivedHaptic());
}

void RewardSender::Complete() {
    m_IsSending = false;
    // The state is cleared and the callback moved out before it runs, so it can start a new send
    // whose own callback is not wiped afterwards.
    Callback done = std::move(m_SendCompleteCallback);
    m_SendCompleteCallback = nullptr;
    if (done) done();
}

void RewardSender::Flush() {
    if (!m_IsSending) return;
    // Launching stops first, so no further icon leaves while the others are recalled.
    if (m_Routine) StopRoutine(m_Routine);
    m_Routine = {};
    std::vector<RewardIcon*> flying;
    // The loop walks a local list, so changes to m_Flying during Abort cannot disturb it. The
    // second swap hands the reserved buffer back.
    flying.swap(m_Flying);
    for (RewardIcon* icon : flying) icon->Abort();
    flying.clear();
    m_Flying.swap(flying);
    // Covers shares in the air and shares never launched: with 3 of 10 received, 7 are credited in
    // one step. It goes straight to the ledger, so neither haptics nor completion follow.
    const int rest = m_CollectableAmount - m_ReceivedCollectableAmount;
    m_IsSending = false;
    m_SendCompleteCallback = nullptr;
    m_SentCollectableAmount = m_CollectableAmount;
    if (rest > 0) {
        CollectableManager::Instance()->Ledger().Credit(Account(), rest);
        m_ReceivedCollectableAmount = m_CollectableAmount;
    }
}
