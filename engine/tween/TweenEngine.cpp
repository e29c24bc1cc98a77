/*
 * Applies control calls to groups of tweens chosen by id, by target or without a filter. The group
 * methods give Each a test and an action; Each walks the pool's top-level tweens, acts on those
 * that pass and returns the pool's total. Updates, settings and counters go straight to TweenPool,
 * where the tween state lives.
 */
#include "engine/tween/TweenEngine.h"

#include <algorithm>

#include "engine/tween/TweenPool.h"

namespace engine {
namespace {

TweenPool& Pool() { return TweenPool::Get(); }

// The flag is tested along with the number, so a tween without an id matches no id, not even 0,
// whatever its id field holds.
bool HasId(const TweenSlot& s, int i_Id) { return s.hasId && s.id == i_Id; }

template <class Match, class Act>
int Each(Match&& i_Match, Act&& i_Act) {
    TweenPool& pool = Pool();
    return pool.ForEachTopLevel([&](uint32_t i) {
        // The slot reference is used only for the test. The action gets the index and looks the
        // slot up again, so no reference is held while the pool changes it. The returned bool
        // tells the pool whether this slot was acted on.
        if (!i_Match(pool.At(i))) return false;
        i_Act(i);
        return true;
    });
}

int KillExcept(bool i_Complete, std::span<const int> i_Except) {
    return Each(
        [&](const TweenSlot& s) {
            // A tween without an id cannot be on the list, so it is killed too. With ids 1, 2 and
            // none, excluding 2 kills the first and the last.
            return !s.hasId || std::find(i_Except.begin(), i_Except.end(), s.id) == i_Except.end();
        },
        [&](uint32_t i) { Pool().Kill(i, i_Complete); });
}

}  // namespace

TweenEngine& TweenEngine::Get() {
    // Never freed, like the pool behind it.
    static TweenEngine* s_Engine = new TweenEngine();
    return *s_Engine;
}

void TweenEngine::Update(TweenUpdate i_Kind, float i_ScaledDelta, float i_UnscaledDelta) {
    // Both deltas are handed over as they come; nothing is scaled or capped here.
    Pool().Update(i_Kind, i_ScaledDelta, i_UnscaledDelta);
}

size_t TweenEngine::ActiveCount() const { return Pool().AliveTopLevel(); }
size_t TweenEngine::Capacity() const { return Pool().Capacity(); }
void TweenEngine::Reserve(size_t i_Tweens) { Pool().Reserve(i_Tweens); }
Ease TweenEngine::DefaultEase() const { return Pool().DefaultEase(); }
void TweenEngine::SetDefaultEase(Ease i_Ease) { Pool().SetDefaultEase(i_Ease); }

int TweenEngine::Kill(int i_Id, bool i_Complete) {
    return Each([&](const TweenSlot& s) { return HasId(s, i_Id); }, [&](uint32_t i) { Pool().Kill(i, i_Complete); });
}
int TweenEngine::Kill(const void* i_Target, bool i_Complete) {
    // Targets are compared by address alone, so a null target selects the tweens whose target is
    // null. A literal 0 as the argument would pick the id overload instead.
    return Each([&](const TweenSlot& s) { return s.target == i_Target; }, [&](uint32_t i) { Pool().Kill(i, i_Complete); });
}
// The empty list exempts nothing, so tweens with and without ids are killed.
int TweenEngine::KillAll(bool i_Complete) { return KillExcept(i_Complete, {}); }
int TweenEngine::KillAll(bool i_Complete, std::initializer_list<int> i_ExceptIds) {
    // The span only borrows the list's array, which outlives this call, so no copy of the ids is
    // needed.
    return KillExcept(i_Complete, std::span<const int>(i_ExceptIds.begin(), i_ExceptIds.size()));
}
int TweenEngine::KillAll(bool i_Complete, std::span<const int> i_ExceptIds) { return KillExcept(i_Complete, i_ExceptIds); }

int TweenEngine::Complete(int i_Id) {
    return Each([&](const TweenSlot& s) { return HasId(s, i_Id); }, [&](uint32_t i) { Pool().Complete(i); });
}
int TweenEngine::Complete(const void* i_Target) {
    return Each([&](const TweenSlot& s) { return s.target == i_Target; }, [&](uint32_t i) { Pool().Complete(i); });
}
int TweenEngine::CompleteAll() {
    // The test lets everything through, so paused tweens are handed to Complete as well.
    return Each([](const TweenSlot&) { return true; }, [&](uint32_t i) { Pool().Complete(i); });
}

int TweenEngine::Pause(int i_Id) {
    return Each([&](const TweenSlot& s) { return HasId(s, i_Id); }, [&](uint32_t i) { Pool().Pause(i); });
}
int TweenEngine::Pause(const void* i_Target) {
    return Each([&](const TweenSlot& s) { return s.target == i_Target; }, [&](uint32_t i) { Pool().Pause(i); });
}
int TweenEngine::PauseAll() {
    return Each([](const TweenSlot&) { return true; }, [&](uint32_t i) { Pool().Pause(i); });
}
int TweenEngine::Play(int i_Id) {
    return Each([&](const TweenSlot& s) { return HasId(s, i_Id); }, [&](uint32_t i) { Pool().Play(i); });
}
int TweenEngine::Play(const void* i_Target) {
    return Each([&](const TweenSlot& s) { return s.target == i_Target; }, [&](uint32_t i) { Pool().Play(i); });
}
int TweenEngine::PlayAll() {
    return Each([](const TweenSlot&) { return true; }, [&](uint32_t i) { Pool().Play(i); });
}

namespace {
// Decides for each tween by its own playing flag. A group with one paused and one playing tween
// therefore swaps the two instead of ending in a common state.
void Toggle(uint32_t i) {
    if (Pool().At(i).playing) Pool().Pause(i);
    else Pool().Play(i);
}
}  // namespace

int TweenEngine::TogglePause(int i_Id) {
    return Each([&](const TweenSlot& s) { return HasId(s, i_Id); }, Toggle);
}
int TweenEngine::TogglePause(const void* i_Target) {
    return Each([&](const TweenSlot& s) { return s.target == i_Target; }, Toggle);
}

int TweenEngine::Restart(int i_Id, bool i_IncludeDelay) {
    return Each([&](const TweenSlot& s) { return HasId(s, i_Id); },
                [&](uint32_t i) { Pool().Restart(i, i_IncludeDelay); });
}
int TweenEngine::Restart(const void* i_Target, bool i_IncludeDelay) {
    return Each([&](const TweenSlot& s) { return s.target == i_Target; },
                [&](uint32_t i) { Pool().Restart(i, i_IncludeDelay); });
}
int TweenEngine::Goto(int i_Id, float i_Time, bool i_AndPlay) {
    // Every match receives the same time and play flag, so a group sharing an id is moved
    // together.
    return Each([&](const TweenSlot& s) { return HasId(s, i_Id); },
                [&](uint32_t i) { Pool().Goto(i, i_Time, i_AndPlay); });
}
int TweenEngine::Goto(const void* i_Target, float i_Time, bool i_AndPlay) {
    return Each([&](const TweenSlot& s) { return s.target == i_Target; },
                [&](uint32_t i) { Pool().Goto(i, i_Time, i_AndPlay); });
}

bool TweenEngine::IsTweening(int i_Id, bool i_AlsoPlaying) const {
    // The empty action turns Each into a plain count, and one match is enough. Without
    // i_AlsoPlaying a paused or completed tween still counts as long as the walk finds it; with
    // it, the tween must be playing and not yet complete.
    return Each([&](const TweenSlot& s) { return HasId(s, i_Id) && (!i_AlsoPlaying || (s.playing && !s.complete)); },
                [](uint32_t) {}) > 0;
}
bool TweenEngine::IsTweening(const void* i_Target, bool i_AlsoPlaying) const {
    // The flag narrows the match as in the id form, and a single passing tween is enough for the
    // whole target.
    return Each([&](const TweenSlot& s) { return s.target == i_Target && (!i_AlsoPlaying || (s.playing && !s.complete)); },
                [](uint32_t) {}) > 0;
}

}  // namespace engine
