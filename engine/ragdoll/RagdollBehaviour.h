#pragma once
// Balance of a ragdoll rig. One line per state:
//   Puppet   - balanced: pinned to the animation, muscles at full strength; a big enough push or
//              hit loses balance.
//   Unpinned - knocked loose: no pin, weak muscles, the body falls and tumbles; the animated
//              target follows it along the ground. Once it lies still (and may get up) it gets up.
//   GetUp    - blends back to standing: plays "GetUpFront" (lying face down) or "GetUpBack",
//              ramps the pin up and glides the hips from where they lie to the animated stand.
// Losing balance raises OnLoseBalance and plays the lose-balance animator events.
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/EnumNames.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/ragdoll/RagdollAnimatorEvent.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

class Ragdoll;

enum class BehaviourState { Puppet, Unpinned, GetUp };

class RagdollBehaviour : public Component {
    ENGINE_COMPONENT(RagdollBehaviour)
public:
    // Plays an animator state on the rig's target (the animator's owner binds this).
    using AnimationCallback = std::function<void(const RagdollAnimatorEvent& i_Event)>;

    static constexpr const char* kGetUpFront = "GetUpFront";
    static constexpr const char* kGetUpBack = "GetUpBack";

    BehaviourState State() const { return m_State; }
    // Unpinned from a balanced state loses balance (events, animation); GetUp starts getting up;
    // Puppet pins the rig again at once.
    void SetState(BehaviourState i_State);
    bool CanGetUp() const { return m_CanGetUp; }
    void SetCanGetUp(bool i_Can) { m_CanGetUp = i_Can; }
    const std::vector<RagdollAnimatorEvent>& LoseBalanceEvents() const { return m_LoseBalanceEvents; }
    void SetLoseBalanceEvents(std::vector<RagdollAnimatorEvent> i_Events) { m_LoseBalanceEvents = std::move(i_Events); }
    void SetAnimationCallback(AnimationCallback i_Play) { m_Play = std::move(i_Play); }
    // The get-up state chosen last ("GetUpFront" or "GetUpBack").
    const std::string& LastGetUpState() const { return m_LastGetUp; }
    // Pin lost to hits, 0 (none) .. 1 (all); it grows back over time.
    float PinLoss() const { return m_PinLoss; }

    Event<> OnLoseBalance;
    Event<> OnGetUp;          // getting up begins
    Event<> OnRegainBalance;  // balanced again after getting up

    Ragdoll* Rig() const { return m_Rig; }
    void Reflect(Reflector& r) override;

    // Driven by the rig, every physics step before its muscles act.
    void Step(float i_Delta);
    // A hit on a muscle loosened the pin by i_Unpin units.
    void OnMuscleHit(int i_Muscle, float i_Unpin);
    // Balanced at once, without events (the rig was placed on its animation).
    void ResetBalance();
    // The rig died: loose for good (until it is alive again).
    void OnDeath();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    friend class Ragdoll;
    void LoseBalance();
    void StartGetUp();
    bool FindGround(const Vec3& i_From, float& o_Height) const;
    // Where along the duel line to stand up, and the floor's height there.
    bool FindStand(const Vec3& i_Hips, float& o_Z, float& o_Height) const;

    // Tuning.
    float m_GetUpDelay = 1.0f;       // least time lying before getting up (s)
    float m_GetUpMaxSpeed = 0.6f;    // the hips must be slower than this (m/s) ...
    float m_GetUpStillTime = 0.3f;   // ... for this long (s)
    float m_GetUpBlendTime = 1.0f;   // glide of the hips to the stand (s)
    float m_PinRampTime = 0.3f;      // pin and muscles back to full (s)
    float m_GetUpCrossFade = 0.05f;  // cross-fade into the get-up animation (s)
    float m_UnpinnedStrength = 0.05f;
    float m_LoseBalanceDistance = 0.4f;  // hips this far (m) from where the animation has them ...
    float m_LoseBalanceAngle = 60.0f;    // ... or turned this far (degrees) lose balance
    float m_UnpinPerUnit = 0.1f;         // pin lost per unit of a hit's unpin amount
    float m_KnockOutPinLoss = 0.8f;      // pin loss at which balance is lost
    float m_PinRegainSpeed = 1.0f;       // pin loss recovered per second
    float m_GroundProbe = 2.0f;          // how far below the hips a floor to stand on is looked for (m)

    bool m_CanGetUp = true;
    std::vector<RagdollAnimatorEvent> m_LoseBalanceEvents;

    BehaviourState m_State = BehaviourState::Puppet;
    AnimationCallback m_Play;
    Ragdoll* m_Rig = nullptr;
    float m_PinLoss = 0;
    float m_Timer = 0;
    float m_StillTimer = 0;
    Vec3 m_StartPos{0};
    Quat m_StartRot{1, 0, 0, 0};
    std::string m_LastGetUp;
    float m_StandHeight = 0;  // target root above the floor when standing
    bool m_HasStandHeight = false;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::BehaviourState, Puppet, Unpinned, GetUp)
