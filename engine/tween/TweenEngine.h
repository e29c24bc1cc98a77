#pragma once
// The tweening engine: pooled tweens and sequences advanced by the application each frame, and
// control of them by id or target. Tweens are made with the Tweens factories (Tweens.h) and
// handled through their handles (Tween.h, Sequence.h). Everything runs on the main thread.
//
// Operations by id or target act on tweens that are not inside a sequence (a sequence drives its
// own) and answer how many tweens they acted on.
#include <cstddef>
#include <initializer_list>
#include <span>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenEnums.h"

namespace engine {

class TweenEngine {
public:
    static TweenEngine& Get();

    // Advances every tween of that update kind; unscaled tweens take i_UnscaledDelta. The
    // application calls Normal, Late and Fixed; Manual tweens move only when their owner calls.
    void Update(TweenUpdate i_Kind, float i_ScaledDelta, float i_UnscaledDelta);

    // Tweens and sequences alive at the top level.
    size_t ActiveCount() const;
    // Slots in the pool; Reserve warms it so starting that many tweens allocates nothing.
    size_t Capacity() const;
    void Reserve(size_t i_Tweens);

    // The ease new tweens start with (sequences and delayed calls start linear).
    Ease DefaultEase() const;
    void SetDefaultEase(Ease i_Ease);

    int Kill(int i_Id, bool i_Complete = false);
    int Kill(const void* i_Target, bool i_Complete = false);
    int KillAll(bool i_Complete = false);
    // Spares the tweens whose id is listed; tweens without an id are killed.
    int KillAll(bool i_Complete, std::initializer_list<int> i_ExceptIds);
    int KillAll(bool i_Complete, std::span<const int> i_ExceptIds);

    int Complete(int i_Id);
    int Complete(const void* i_Target);
    int CompleteAll();
    int Pause(int i_Id);
    int Pause(const void* i_Target);
    int PauseAll();
    int Play(int i_Id);
    int Play(const void* i_Target);
    int PlayAll();
    int TogglePause(int i_Id);
    int TogglePause(const void* i_Target);
    int Restart(int i_Id, bool i_IncludeDelay = true);
    int Restart(const void* i_Target, bool i_IncludeDelay = true);
    int Goto(int i_Id, float i_Time, bool i_AndPlay = false);
    int Goto(const void* i_Target, float i_Time, bool i_AndPlay = false);

    // Whether a tween with that id or target is alive (and, when asked, playing).
    bool IsTweening(int i_Id, bool i_AlsoPlaying = false) const;
    bool IsTweening(const void* i_Target, bool i_AlsoPlaying = false) const;

private:
    TweenEngine() = default;
};

}  // namespace engine
