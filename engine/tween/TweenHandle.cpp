/*
 * Implements the tween handle as a thin front over the shared pool: a handle holds only an index
 * and a generation, while the tween's state lives in a pool slot. Each call first asks the pool to
 * resolve the handle, and a null answer turns queries into false, zero or null and makes controls
 * and settings do nothing. Queries and simple settings then touch the slot directly. Playback
 * control, linking, From and the update kind go through the pool by index.
 */
#include "engine/tween/TweenHandle.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/TweenPool.h"

namespace engine {
namespace {
TweenPool& HandlePool() { return TweenPool::Get(); }
}  // namespace

// --- queries ---

bool TweenHandle::IsActive() const { return HandlePool().Resolve(*this) != nullptr; }

// The playing flag alone is not enough: a completed tween answers false even if its flag is still
// set.
bool TweenHandle::IsPlaying() const {
    const TweenSlot* s = HandlePool().Resolve(*this);
    return s && s->playing && !s->complete;
}

bool TweenHandle::IsComplete() const {
    const TweenSlot* s = HandlePool().Resolve(*this);
    return s && s->complete;
}

bool TweenHandle::IsNested() const {
    const TweenSlot* s = HandlePool().Resolve(*this);
    return s && s->parent != kNoSlot;
}

bool TweenHandle::IsSequence() const {
    const TweenSlot* s = HandlePool().Resolve(*this);
    return s && s->kind == TweenKind::Sequence;
}

float TweenHandle::Duration(bool i_IncludeLoops) const {
    const TweenSlot* s = HandlePool().Resolve(*this);
    if (!s) return 0;
    return i_IncludeLoops ? HandlePool().FullDuration(*s) : s->duration;
}

// With loops, whole loops already played are added to the position in the current one: loop index
// 2, duration 0.5 and position 0.2 give 1.2.
float TweenHandle::Elapsed(bool i_IncludeLoops) const {
    const TweenSlot* s = HandlePool().Resolve(*this);
    if (!s) return 0;
    return i_IncludeLoops ? static_cast<float>(s->loopIndex) * s->duration + s->position : s->position;
}

int TweenHandle::CompletedLoops() const {
    const TweenSlot* s = HandlePool().Resolve(*this);
    if (!s) return 0;
    // The loop index counts from zero, so the loop a completed tween ended on is added: index 2
    // gives 2 while running and 3 once complete.
    return s->complete ? s->loopIndex + 1 : s->loopIndex;
}

int TweenHandle::Loops() const {
    const TweenSlot* s = HandlePool().Resolve(*this);
    return s ? s->loops : 0;
}

bool TweenHandle::HasId() const {
    const TweenSlot* s = HandlePool().Resolve(*this);
    return s && s->hasId;
}

// Zero can also be a real id; HasId tells the two apart.
int TweenHandle::Id() const {
    const TweenSlot* s = HandlePool().Resolve(*this);
    return s && s->hasId ? s->id : 0;
}

const void* TweenHandle::Target() const {
    const TweenSlot* s = HandlePool().Resolve(*this);
    return s ? s->target : nullptr;
}

// --- control ---

void TweenHandle::Kill(bool i_Complete) {
    // The pool's call takes a bare index, without the generation. Resolving first keeps a stale
    // handle from acting on a later tween that reuses the slot; the controls below do the same.
    if (HandlePool().Resolve(*this)) HandlePool().Kill(m_Index, i_Complete);
}
void TweenHandle::Complete() {
    if (HandlePool().Resolve(*this)) HandlePool().Complete(m_Index);
}
void TweenHandle::Pause() {
    if (HandlePool().Resolve(*this)) HandlePool().Pause(m_Index);
}
void TweenHandle::Play() {
    if (HandlePool().Resolve(*this)) HandlePool().Play(m_Index);
}
void TweenHandle::TogglePause() {
    if (const TweenSlot* s = HandlePool().Resolve(*this)) {
        // Tests the raw flag rather than IsPlaying, so completion plays no part in the choice.
        if (s->playing) HandlePool().Pause(m_Index);
        else HandlePool().Play(m_Index);
    }
}
void TweenHandle::Restart(bool i_IncludeDelay) {
    if (HandlePool().Resolve(*this)) HandlePool().Restart(m_Index, i_IncludeDelay);
}
void TweenHandle::Goto(float i_Time, bool i_AndPlay) {
    if (HandlePool().Resolve(*this)) HandlePool().Goto(m_Index, i_Time, i_AndPlay);
}

// --- settings ---

void TweenHandle::ApplyEase(Ease i_Ease, float i_Param1, float i_Param2) const {
    if (TweenSlot* s = HandlePool().Resolve(*this)) {
        s->ease = i_Ease;
        s->easeParam1 = i_Param1;
        s->easeParam2 = i_Param2;
        // Drops a curve set earlier, so the last SetEase call decides.
        s->customEase = nullptr;
    }
}

void TweenHandle::ApplyEase(EaseFunction i_Curve) const {
    if (TweenSlot* s = HandlePool().Resolve(*this)) s->customEase = std::move(i_Curve);
}

void TweenHandle::ApplyDelay(float i_Seconds) const {
    TweenSlot* s = HandlePool().Resolve(*this);
    if (!s) return;
    if (s->parent != kNoSlot || s->started) {
        log::Warn("tween {}: a delay must be set before it starts or joins a sequence", m_Index);
        return;
    }
    // Negative delays become zero: -1 gives 0. So does NaN, because the comparison inside std::max
    // is false and the first argument is returned.
    s->delay = std::max(0.0f, i_Seconds);
    // Marks the delay as still to be run, even when it is zero.
    s->delayDone = false;
}

void TweenHandle::ApplyLoops(int i_Loops, LoopType i_Type) const {
    TweenSlot* s = HandlePool().Resolve(*this);
    if (!s) return;
    // Only nesting is refused here; unlike a delay, loops can still change after the tween has
    // started.
    if (s->parent != kNoSlot) {
        log::Warn("tween {}: loops must be set before it joins a sequence", m_Index);
        return;
    }
    // Any negative count is stored as -1 and zero as one loop: -5 gives -1, 0 gives 1, 3 stays 3.
    s->loops = i_Loops < 0 ? -1 : std::max(1, i_Loops);
    // A timeline has no single value to add each loop.
    s->loopType = (s->kind == TweenKind::Sequence && i_Type == LoopType::Incremental) ? LoopType::Restart : i_Type;
}

void TweenHandle::ApplyId(int i_Id) const {
    if (TweenSlot* s = HandlePool().Resolve(*this)) {
        s->id = i_Id;
        // A separate flag is needed because every int, zero and negatives included, is a usable
        // id.
        s->hasId = true;
    }
}

void TweenHandle::ApplyTarget(const void* i_Target) const {
    if (TweenSlot* s = HandlePool().Resolve(*this)) s->target = i_Target;
}

void TweenHandle::ApplyLink(SceneObject& i_Object) const {
    if (HandlePool().Resolve(*this)) HandlePool().SetLink(m_Index, &i_Object);
}

void TweenHandle::ApplyUpdate(TweenUpdate i_Kind, bool i_Unscaled) const {
    if (TweenSlot* s = HandlePool().Resolve(*this)) {
        s->unscaled = i_Unscaled;
        HandlePool().SetUpdate(m_Index, i_Kind);
    }
}

void TweenHandle::ApplyUnscaled(bool i_Unscaled) const {
    if (TweenSlot* s = HandlePool().Resolve(*this)) s->unscaled = i_Unscaled;
}

void TweenHandle::ApplyRelative(bool i_Relative) const {
    TweenSlot* s = HandlePool().Resolve(*this);
    if (!s) return;
    // Refused once the start value is fixed, even if the tween has not yet started.
    if (s->started || s->startFixed) {
        log::Warn("tween {}: relative must be set before it starts", m_Index);
        return;
    }
    s->relative = i_Relative;
}

void TweenHandle::ApplyFrom(bool i_Relative) const {
    if (HandlePool().Resolve(*this)) HandlePool().From(m_Index, i_Relative);
}

void TweenHandle::ApplyAutoKill(bool i_AutoKill) const {
    if (TweenSlot* s = HandlePool().Resolve(*this)) s->autoKill = i_AutoKill;
}

// Each kind has one place in the slot, so a later callback replaces the earlier one. On a stale
// handle the callback is discarded without being called, OnKill included.
void TweenHandle::ApplyCallback(CallbackKind i_Kind, TweenCallback i_Callback) const {
    TweenSlot* s = HandlePool().Resolve(*this);
    if (!s) return;
    switch (i_Kind) {
        case CallbackKind::Start: s->onStart = std::move(i_Callback); break;
        case CallbackKind::Play: s->onPlay = std::move(i_Callback); break;
        case CallbackKind::Update: s->onUpdate = std::move(i_Callback); break;
        case CallbackKind::StepComplete: s->onStepComplete = std::move(i_Callback); break;
        case CallbackKind::Complete: s->onComplete = std::move(i_Callback); break;
        case CallbackKind::Kill: s->onKill = std::move(i_Callback); break;
    }
}

}  // namespace engine
