#pragma once
// The common part of the reward senders: a label with the amount, and a send that splits the
// amount over pooled icons, launches them one after another to a counter, credits each share as
// it lands and calls the owner back once all of it has landed.
//
// Exactly once: the amount is pending in the reward ledger before the first icon leaves; a second
// Send while one runs is refused; when the sender is hidden or the game resets mid-flight, the
// icons still out are recalled and the rest is credited at once (without the callback); when the
// scene is torn down (quit) the pending rest is left to the next start-up. With nothing to fly
// (no icons configured, no counter) the whole amount is credited at once and the callback runs.
//
// Life: idle -> sending (icons leaving and landing) -> idle (callback ran, or flushed).
#include <functional>
#include <string>
#include <vector>

#include "economy/RewardLedger.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "services/HapticTypes.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

class RewardIcon;

class RewardSender : public engine::Component {
public:
    using Callback = std::function<void()>;
    // More icons than this are not launched for one send; the split still carries every coin.
    static constexpr int kMaxIcons = 64;

    bool m_IsDecreaseSendAmount = false;
    bool m_IsUseTextFormat = false;
    bool m_IsHideBigNumbers = true;

    void Reflect(engine::Reflector& r) override;

    // How a send splits: the number of icons (0: nothing flies) for the amount.
    static int IconCount(bool i_IsSpecificAmount, int i_SendAmount, int i_ItemCost, int i_MaxAmount, int i_Amount);
    // The share of icon i of n: amount / n, the last one also the remainder.
    static int IconValue(int i_Amount, int i_Count, int i_Index);

    // False when a send is already running (nothing changes then).
    bool Send(Callback i_OnComplete);
    // From any rectangle instead of the label's icon.
    bool Send(engine::RectTransform* i_LaunchRect, Callback i_OnComplete);
    // Recalls the icons in flight and credits the rest at once; the callback does not run.
    void Flush();

    // The landing of one of this sender's icons.
    void OnIconLanded(RewardIcon& i_Icon);

    int Amount() const { return m_CollectableAmount; }
    bool IsSending() const { return m_IsSending; }
    int SentAmount() const { return m_SentCollectableAmount; }
    int ReceivedAmount() const { return m_ReceivedCollectableAmount; }
    int FlyingIcons() const { return static_cast<int>(m_Flying.size()); }
    engine::Text* Label() const { return m_CollectableText; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Binds the label and its icon (the first name found of each pair).
    void BindLabel(const char* i_Text, const char* i_TextFallback, const char* i_Icon, const char* i_IconFallback);
    // Binds the children once; owners may set an amount before the sender's object first wakes
    // (a screen's opening hook runs before its children's).
    virtual void BindRefs() {}
    void EnsureRefs();
    // Stores the amount (never below 0) and writes the label.
    void StoreAmount(int i_Amount);
    void WriteLabel(int i_Value);
    virtual std::string PlainLabel(int i_Value) const = 0;

    // --- what the generations differ in ---
    virtual RewardLedger::Account Account() const = 0;
    virtual engine::RectTransform* Target() const = 0;
    virtual int IconCount(int i_Amount) const = 0;
    // Seconds to wait after launch i of n (0: none).
    virtual float DelayAfter(int i_Index, int i_Count) const = 0;
    // A pooled icon launched from the rectangle to the target carrying the value; null when the
    // pool gave none.
    virtual RewardIcon* Launch(engine::RectTransform& i_From, engine::RectTransform& i_Target, int i_Value) = 0;
    // Haptics on landing.
    virtual bool PlayHaptics() const = 0;
    virtual HapticTypes ReceivedHaptic() const = 0;
    virtual HapticTypes CompleteHaptic() const = 0;
    virtual float HapticsCooldown() const = 0;

    engine::Text* m_CollectableText = nullptr;
    engine::RectTransform* m_CollectableIcon = nullptr;
    engine::RectTransform* m_RectTransform = nullptr;
    std::string m_TextFormat;
    int m_CollectableAmount = 0;

private:
    engine::Routine LaunchIcons(engine::RectTransform* i_From, engine::RectTransform* i_Target, int i_Count);
    void Receive(int i_Value);
    void Haptic(bool i_Complete);
    void Complete();
    void OnGameReset() { Flush(); }

    int m_SentCollectableAmount = 0;
    int m_ReceivedCollectableAmount = 0;
    bool m_IsSending = false;
    bool m_FormatCaptured = false;
    bool m_RefsBound = false;
    float m_HapticsFreeAt = 0;
    Callback m_SendCompleteCallback;
    engine::RoutineHandle m_Routine;
    std::vector<RewardIcon*> m_Flying;
};
