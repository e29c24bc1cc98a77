#pragma once
// Base of the small components that animate one property of their object through a tween.
// Owners call StartAnimation / StopAnimation / ResetValues; with PlayOnEnable an animator runs
// whenever its object is shown. While enabled it listens to the game reset, which puts the
// property back to its initial value unless the tween carries one of the base survival ids.
//
// Life: idle -> playing (StartAnimation) -> idle (StopAnimation completes the tween, so the
// property sits at its end value until ResetValues writes the initial one back).
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenEnums.h"

namespace CorvaneSDKSlim {

class AnimatorBase : public engine::Component {
public:
    static constexpr int k_NoId = -9999;

    engine::Tween Tween;
    bool PlayOnEnable = false;
    bool RandomStartTime = false;
    float StartTime = 0;  // fraction of Duration a new tween starts at (only strictly inside 0..1)
    bool UseReservedTweenID = false;
    int Id = k_NoId;
    int ReservedTweenID = -80;
    float Duration = 1;
    engine::Ease Ease = engine::Ease::Linear;
    bool IsRelative = false;
    engine::TweenUpdate UpdateType = engine::TweenUpdate::Normal;
    bool UpdateFrameIndependant = false;
    int LoopCount = 0;
    engine::LoopType LoopType = engine::LoopType::Restart;

    void Reflect(engine::Reflector& r) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void SetRestartAction() {}
    virtual void OnGameReset();
    virtual void ResetValues();
    virtual void StartAnimation();
    virtual void StopAnimation();
    virtual void RestartAnimation();
    virtual void PauseAnimation();
    void ContinueAnimation();
    // Tags the tween with FinalID (unless that is k_NoId).
    virtual void SetId(engine::Tween& i_Tween);

    int FinalID() const { return UseReservedTweenID ? ReservedTweenID : Id; }
    bool IsPlaying() const { return m_IsPlaying; }

protected:
    // The common tail of every start: settings in the order ease, relative (when i_Relative),
    // loops, update (when i_Update), then the id and the start time.
    void Finish(engine::Tween i_Tween, bool i_Relative, bool i_Update);

    bool m_IsPlaying = false;
};

}  // namespace CorvaneSDKSlim
