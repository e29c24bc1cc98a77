// Playback: starting, stepping, rendering timelines, and the jumps (complete, goto, restart).
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Oscillation.h"
#include "engine/tween/TweenPool.h"

namespace engine {
namespace {

// Loops passed in one step beyond this are dropped rather than replayed one by one.
constexpr int kMaxLoopsPerStep = 1024;

// The quaternion constructor takes w first, while the Vec4 form keeps it last, so conversions go
// through this pair.
Quat ToQuat(const Vec4& v) { return Quat(v.w, v.x, v.y, v.z); }
Vec4 FromQuat(const Quat& q) { return Vec4(q.x, q.y, q.z, q.w); }
bool IsRotation(TweenValue v) { return v == TweenValue::Rotation || v == TweenValue::LocalRotation; }

// Per-axis shortest turn from one set of Euler angles to another.
Vec3 ShortestTurn(const Vec3& i_From, const Vec3& i_To) {
    // Going from 350 to 10 degrees gives 20, not -340.
    return {math::DeltaAngle(i_From.x, i_To.x), math::DeltaAngle(i_From.y, i_To.y), math::DeltaAngle(i_From.z, i_To.z)};
}

}  // namespace

// --- callbacks ---

bool TweenPool::Fire(uint32_t i_Index, TweenCallback TweenSlot::*i_Callback) {
    // Answers whether the slot still holds the same tween. A callback may kill its tween and the
    // slot may be reused, so callers must stop on false. The reference is used again after the
    // call, so slots must keep their address while callbacks start new tweens.
    TweenSlot& s = At(i_Index);
    const uint32_t generation = s.generation;
    if (s.*i_Callback) {
        // Called from a local, so the callback may replace itself or kill its tween safely.
        TweenCallback call = std::move(s.*i_Callback);
        call();
        // The callback goes back only if nothing replaced it meanwhile. While it runs its place is
        // empty, so an OnUpdate that calls Goto on its own tween does not call itself again.
        if (s.generation == generation && !(s.*i_Callback)) s.*i_Callback = std::move(call);
    }
    return s.generation == generation;
}

// Works like Fire for the action of a delayed call or sequence callback, which sits in the same
// variant that holds the accessors of value tweens.
bool TweenPool::FirePayload(uint32_t i_Index) {
    TweenSlot& s = At(i_Index);
    const uint32_t generation = s.generation;
    auto* payload = std::get_if<TweenCallback>(&s.access);
    if (payload && *payload) {
        TweenCallback call = std::move(*payload);
        call();
        if (s.generation == generation) {
            auto* again = std::get_if<TweenCallback>(&s.access);
            if (again && !*again) *again = std::move(call);
        }
    }
    return s.generation == generation;
}

// --- values ---

Vec4 TweenPool::Read(TweenSlot& s) {
    // Every kind of value is packed into a Vec4, so start, end and change share one set of
    // arithmetic. Without a getter the value reads as zero, or white for colours.
    switch (s.value) {
        case TweenValue::Float: {
            auto& a = std::get<FloatAccess>(s.access);
            return a.get ? Vec4(a.get(), 0, 0, 0) : Vec4(0);
        }
        case TweenValue::Vec2: {
            auto& a = std::get<Vec2Access>(s.access);
            return a.get ? Vec4(a.get(), 0, 0) : Vec4(0);
        }
        case TweenValue::Vec3: {
            auto& a = std::get<Vec3Access>(s.access);
            return a.get ? Vec4(a.get(), 0) : Vec4(0);
        }
        case TweenValue::Color:
        case TweenValue::Alpha: {
            auto& a = std::get<ColorAccess>(s.access);
            const Color c = a.get ? a.get() : Color::White();
            return s.value == TweenValue::Alpha ? Vec4(c.a, 0, 0, 0) : Vec4(c.r, c.g, c.b, c.a);
        }
        case TweenValue::Position: return Vec4(s.transform->Position(), 0);
        case TweenValue::LocalPosition: return Vec4(s.transform->LocalPosition(), 0);
        case TweenValue::LocalScale: return Vec4(s.transform->LocalScale(), 0);
        case TweenValue::Rotation: return FromQuat(s.transform->Rotation());
        case TweenValue::LocalRotation: return FromQuat(s.transform->LocalRotation());
        case TweenValue::None: break;
    }
    return Vec4(0);
}

void TweenPool::Write(TweenSlot& s, const Vec4& v) {
    switch (s.value) {
        case TweenValue::Float: {
            auto& a = std::get<FloatAccess>(s.access);
            if (a.set) a.set(v.x);
            break;
        }
        case TweenValue::Vec2: {
            auto& a = std::get<Vec2Access>(s.access);
            if (a.set) a.set(Vec2(v));
            break;
        }
        case TweenValue::Vec3: {
            auto& a = std::get<Vec3Access>(s.access);
            if (a.set) a.set(Vec3(v));
            break;
        }
        case TweenValue::Color: {
            auto& a = std::get<ColorAccess>(s.access);
            if (a.set) a.set(Color{v.x, v.y, v.z, v.w});
            break;
        }
        case TweenValue::Alpha: {
            auto& a = std::get<ColorAccess>(s.access);
            if (!a.set) break;
            // The colour is read anew on each write, so changes made elsewhere to red, green and
            // blue survive an alpha tween.
            Color c = a.get ? a.get() : Color::White();
            c.a = v.x;
            a.set(c);
            break;
        }
        case TweenValue::Position: s.transform->SetPosition(Vec3(v)); break;
        case TweenValue::LocalPosition: s.transform->SetLocalPosition(Vec3(v)); break;
        case TweenValue::LocalScale: s.transform->SetLocalScale(Vec3(v)); break;
        case TweenValue::Rotation: s.transform->SetRotation(glm::normalize(ToQuat(v))); break;
        case TweenValue::LocalRotation: s.transform->SetLocalRotation(ToQuat(v)); break;
        case TweenValue::None: break;
    }
}

// The result may leave the range 0 to 1, as with an overshooting ease. Parameters the caller left
// out arrive as NaN from TweenOptions.
float TweenPool::EaseAt(TweenSlot& s, float i_Time) {
    return s.customEase ? s.customEase(i_Time) : ease::Evaluate(s.ease, i_Time, s.easeParam1, s.easeParam2);
}

// Runs once, after the delay, so the start value is the one the target has at that moment and not
// when the tween was made. Restart does not run it again, so a replay begins from the same start.
void TweenPool::Startup(TweenSlot& s) {
    s.started = true;
    if (s.kind == TweenKind::Sequence) {
        s.seqTime = 0;
        // Lets callbacks placed at time 0 fire, although the playhead does not cross 0 but begins
        // on it.
        s.fresh = true;
        return;
    }
    if (s.kind != TweenKind::Tween || s.startFixed) return;
    const Vec4 current = Read(s);
    // Punch and shake need only the resting value, around which Apply adds its offsets.
    if (s.shape != TweenShape::Lerp) {
        s.start = current;
        return;
    }
    if (!IsRotation(s.value)) {
        s.start = current;
        // With a current value of 3 and a relative end of 2, the end becomes 5 and the change 2.
        if (s.relative) s.end = current + s.end;
        s.change = s.end - s.start;
        return;
    }
    const Quat q = ToQuat(current);
    if (s.quatTarget) {
        const Quat target = ToQuat(s.end);
        // Multiplying on the right turns about the object's own axes.
        const Quat end = s.relative ? q * target : target;
        if (s.loopType == LoopType::Incremental) {
            // Adding the change once per loop needs it as angles.
            s.rotation = RotationStyle::Euler;
            s.start = Vec4(math::ToEuler(q), 0);
            s.change = Vec4(ShortestTurn(math::ToEuler(q), math::ToEuler(end)), 0);
        } else {
            s.rotation = RotationStyle::Slerp;
            s.start = FromQuat(q);
            s.end = FromQuat(end);
        }
        return;
    }
    const Vec3 angles(s.end);
    switch (s.rotateMode) {
        case RotateMode::Fast:
            // A slerp joins two orientations and cannot hold a running sum of angles, so relative
            // and incremental turns are kept as Euler angles. Relative angles are used as given,
            // without shortening.
            if (s.relative || s.loopType == LoopType::Incremental) {
                s.rotation = RotationStyle::Euler;
                const Vec3 from = math::ToEuler(q);
                s.start = Vec4(from, 0);
                s.change = Vec4(s.relative ? angles : ShortestTurn(from, angles), 0);
            } else {
                s.rotation = RotationStyle::Slerp;
                s.start = FromQuat(q);
                s.end = FromQuat(math::Euler(angles));
            }
            break;
        case RotateMode::FastBeyond360: {
            s.rotation = RotationStyle::Euler;
            const Vec3 from = math::ToEuler(q);
            s.start = Vec4(from, 0);
            // From 30 degrees to 720 the change is 690, so the whole spins are kept; a relative
            // 720 changes by exactly 720.
            s.change = Vec4(s.relative ? angles : angles - from, 0);
            break;
        }
        case RotateMode::LocalAxisAdd:
        case RotateMode::WorldAxisAdd:
            // The angles are kept apart from the start orientation, so Apply can scale them by
            // progress and turns beyond 360 degrees are still seen.
            s.rotation = s.rotateMode == RotateMode::LocalAxisAdd ? RotationStyle::LocalAdd : RotationStyle::WorldAdd;
            s.start = FromQuat(q);
            s.change = Vec4(angles, 0);
            break;
    }
}

// Swaps the ends: the given value becomes the start and the current value the end. With the target
// at 10 and a given value of 4, it plays from 4 to 10; when relative, from 14 back to 10.
void TweenPool::From(uint32_t i_Index, bool i_Relative) {
    TweenSlot& s = At(i_Index);
    if (s.kind != TweenKind::Tween || s.shape != TweenShape::Lerp || s.started || s.startFixed) {
        log::Warn("tween {}: From() applies only to a value tween that has not started", i_Index);
        return;
    }
    const Vec4 current = Read(s);
    if (!IsRotation(s.value)) {
        s.start = i_Relative ? current + s.end : s.end;
        s.end = current;
        s.change = s.end - s.start;
    } else {
        const Quat q = ToQuat(current);
        const Vec3 angles(s.end);
        if (s.quatTarget) {
            const Quat target = ToQuat(s.end);
            s.rotation = RotationStyle::Slerp;
            s.start = FromQuat(i_Relative ? q * target : target);
            s.end = FromQuat(q);
        } else if (s.rotateMode == RotateMode::Fast) {
            s.rotation = RotationStyle::Slerp;
            s.start = FromQuat(i_Relative ? q * math::Euler(angles) : math::Euler(angles));
            s.end = FromQuat(q);
        } else if (s.rotateMode == RotateMode::FastBeyond360) {
            const Vec3 now = math::ToEuler(q);
            const Vec3 from = i_Relative ? now + angles : angles;
            s.rotation = RotationStyle::Euler;
            s.start = Vec4(from, 0);
            s.change = Vec4(now - from, 0);
        } else {
            // Start turned by the angles about the chosen axes, then straight back.
            const Quat turned = s.rotateMode == RotateMode::LocalAxisAdd ? q * math::Euler(angles) : math::Euler(angles) * q;
            s.rotation = RotationStyle::Slerp;
            s.start = FromQuat(turned);
            s.end = FromQuat(q);
        }
    }
    // Keeps Startup from reading the target again, which by then shows the start value.
    s.startFixed = true;
    // The target shows the start at once, during any delay.
    s.started = true;
    s.loopIndex = 0;
    s.position = 0;
    Apply(s);
    // Apply ignores a tween that has not started, so the flag was raised only for that one write.
    // Lowering it again lets a delay still be set after From.
    s.started = false;
}

// The value comes only from loopIndex and position, never from the value written before, so jumps
// and backward moves land exactly where normal play would.
void TweenPool::Apply(TweenSlot& s) {
    if (s.kind != TweenKind::Tween || !s.started) return;
    // A tween without duration has no progress to divide, so zeroAtEnd picks its start or its end.
    float t = s.duration > 0 ? s.position / s.duration : (s.zeroAtEnd ? 1.0f : 0.0f);
    // Odd yoyo loops are mirrored before easing, so the way back retraces the same curve: a
    // quarter into loop 1 gives 0.75.
    if (s.loopType == LoopType::Yoyo && (s.loopIndex & 1)) t = 1.0f - t;
    const float e = EaseAt(s, t);
    if (s.shape != TweenShape::Lerp) {
        // Eases that overshoot are clamped, since the offsets are computed for progress within 0
        // to 1.
        const float u = math::Clamp01(e);
        const Vec3 offset =
            s.shape == TweenShape::Punch
                ? oscillation::Punch(s.strength, s.vibrato, s.shapeParam, s.duration, u)
                : oscillation::Shake(s.strength, s.vibrato, s.shapeParam, s.fadeOut, s.duration, s.seed, u);
        if (IsRotation(s.value)) Write(s, FromQuat(ToQuat(s.start) * math::Euler(offset)));
        else Write(s, s.start + Vec4(offset, 0));
        return;
    }
    // Incremental loops add one whole change per finished loop: with start 0, change 5, index 2
    // and ease 0.5 the factor is 2.5 and the value 12.5.
    const float f = (s.loopType == LoopType::Incremental ? static_cast<float>(s.loopIndex) : 0.0f) + e;
    if (!IsRotation(s.value)) {
        Write(s, s.start + s.change * f);
        return;
    }
    Quat q;
    switch (s.rotation) {
        case RotationStyle::Slerp: q = glm::slerp(ToQuat(s.start), ToQuat(s.end), e); break;
        case RotationStyle::Euler: q = math::Euler(Vec3(s.start) + Vec3(s.change) * f); break;
        // The order of the product picks the axes: the turn on the right is about the object's own
        // axes, on the left about the world's.
        case RotationStyle::LocalAdd: q = ToQuat(s.start) * math::Euler(Vec3(s.change) * f); break;
        case RotationStyle::WorldAdd: q = math::Euler(Vec3(s.change) * f) * ToQuat(s.start); break;
    }
    Write(s, FromQuat(q));
}

// Maps a position within a loop to a time on the timeline, easing the playhead as a whole. With a
// duration of 4 and a linear ease, position 1 of an odd yoyo loop gives 3, and position 4 gives 0.
// An ease that dips can move the playhead backwards within a loop.
float TweenPool::SequenceTime(TweenSlot& s, int i_Loop, float i_Position) {
    const float d = s.duration;
    if (d <= 0) return 0;
    const float raw = (s.loopType == LoopType::Yoyo && (i_Loop & 1)) ? d - i_Position : i_Position;
    return d * EaseAt(s, raw / d);
}

// --- stepping ---

void TweenPool::Advance(uint32_t i_Index, float i_Delta) {
    TweenSlot& s = At(i_Index);
    if (!s.playing || s.complete) return;
    if (!s.delayDone) {
        s.delayElapsed += i_Delta;
        if (s.delayElapsed < s.delay) return;
        // The part of the step beyond the delay is played at once.
        i_Delta = s.delayElapsed - s.delay;
        s.delayElapsed = s.delay;
        s.delayDone = true;
    }
    if (!s.started) Startup(s);
    if (!s.playedOnce) {
        s.playedOnce = true;
        // Complete, Goto and Restart each raise jumps. A changed count after a callback means the
        // tween was moved, and the rest of this step no longer applies to it. The same test guards
        // the other callback calls below.
        const uint32_t jumps = s.jumps;
        if (!Fire(i_Index, &TweenSlot::onStart) || !Fire(i_Index, &TweenSlot::onPlay)) return;
        if (!s.playing || s.jumps != jumps) return;
    }
    if (s.kind == TweenKind::Sequence) AdvanceSequence(i_Index, i_Delta);
    else AdvanceTween(i_Index, i_Delta);
}

void TweenPool::AdvanceTween(uint32_t i_Index, float i_Delta) {
    TweenSlot& s = At(i_Index);
    const uint32_t jumps = s.jumps;
    int crossed = 0;
    bool finished = false;
    const float dur = s.duration;
    // Without duration the tween ends on its first step, even with infinite loops. The loops in
    // between are skipped without their own OnStepComplete, and zeroAtEnd makes Apply write the
    // end value.
    if (dur <= 0) {
        finished = true;
        if (s.loops > 0) s.loopIndex = s.loops - 1;
        s.position = 0;
        s.zeroAtEnd = true;
    } else {
        double pos = static_cast<double>(s.position) + i_Delta;
        if (pos >= dur) {
            const double boundaries = std::floor(pos / dur);
            // Counts the loop ends that may be passed before the last loop. With duration 1, three
            // loops and position 0.5 in the first, a step of 2.7 reaches 3.2: three boundaries
            // against two remaining, so two are crossed, the position stops at 1 and the tween
            // finishes. Finish reports the third loop.
            const double remaining = s.loops < 0 ? 1e18 : std::max(0, s.loops - 1 - s.loopIndex);
            if (boundaries > remaining) {
                crossed = static_cast<int>(remaining);
                s.loopIndex = s.loops - 1;
                pos = dur;
                finished = true;
            } else {
                // The first cap keeps the count within an int. The second limits only the
                // callbacks replayed below, so loopIndex still moves by the full number of loops.
                const double step = std::min(boundaries, 1e9);
                crossed = static_cast<int>(std::min(step, static_cast<double>(kMaxLoopsPerStep)));
                s.loopIndex += static_cast<int>(step);
                pos = std::clamp(pos - step * dur, 0.0, static_cast<double>(dur));
            }
        }
        s.position = static_cast<float>(pos);
    }
    // The value is written once, before the callbacks, so they all see the final position of this
    // step.
    Apply(s);
    if (!Fire(i_Index, &TweenSlot::onUpdate) || s.jumps != jumps) return;
    for (int c = 0; c < crossed; ++c) {
        // A repeating call runs its action once for each loop end passed; the last loop's action
        // is left to Finish.
        if (s.kind == TweenKind::Call && !FirePayload(i_Index)) return;
        if (!Fire(i_Index, &TweenSlot::onStepComplete) || s.jumps != jumps) return;
    }
    if (finished) Finish(i_Index);
}

void TweenPool::AdvanceSequence(uint32_t i_Index, float i_Delta) {
    TweenSlot& s = At(i_Index);
    const uint32_t generation = s.generation, jumps = s.jumps;
    // Rendering runs the callbacks of children, which may kill this sequence or move it, so this
    // is checked after each render.
    auto interrupted = [&] { return !Alive(i_Index, generation) || s.jumps != jumps; };
    const float d = s.duration;
    bool finished = false;
    if (d <= 0) {
        // Callbacks at time 0 still fire in a sequence that has no length.
        RenderTimeline(i_Index, 0, true);
        if (interrupted()) return;
        if (s.loops > 0) s.loopIndex = s.loops - 1;
        finished = true;
    } else {
        float remaining = i_Delta;
        for (int loops = 0;; ++loops) {
            // Loops are walked one at a time, because the children must be brought to each loop's
            // end before the next begins. With duration 2, position 1.5 and a step of 1, it
            // renders to 2 and carries 0.5 into the next loop.
            const float room = d - s.position;
            if (remaining < room) {
                s.position += remaining;
                RenderTimeline(i_Index, SequenceTime(s, s.loopIndex, s.position), true);
                if (interrupted()) return;
                break;
            }
            s.position = d;
            RenderTimeline(i_Index, SequenceTime(s, s.loopIndex, d), true);
            if (interrupted()) return;
            remaining -= room;
            if (s.loops >= 0 && s.loopIndex + 1 >= s.loops) {
                finished = true;
                break;
            }
            if (!Fire(i_Index, &TweenSlot::onStepComplete) || s.jumps != jumps) return;
            ++s.loopIndex;
            s.position = 0;
            // A yoyo sequence turns round where it stands, so it needs no rewind.
            if (s.loopType != LoopType::Yoyo) {
                // Rewind silently; the new pass fires the callbacks at its start again.
                RenderTimeline(i_Index, SequenceTime(s, s.loopIndex, 0), false);
                if (interrupted()) return;
                s.fresh = true;
            }
            // The time still left over is discarded, which bounds the work of one huge step.
            if (loops >= kMaxLoopsPerStep) break;
        }
    }
    // Raised once per step, however many loops went by.
    if (!Fire(i_Index, &TweenSlot::onUpdate) || s.jumps != jumps) return;
    if (finished) Finish(i_Index);
}

void TweenPool::Finish(uint32_t i_Index) {
    TweenSlot& s = At(i_Index);
    // Marked first, so a callback that completes or kills-with-completion does not recurse.
    s.complete = true;
    s.playing = false;
    s.finishing = true;
    // A callback that restarts or moves the tween changes jumps, so the steps below are abandoned
    // and the tween is not destroyed.
    const uint32_t jumps = s.jumps;
    if (s.kind == TweenKind::Call && (!FirePayload(i_Index) || s.jumps != jumps)) return;
    if (!Fire(i_Index, &TweenSlot::onStepComplete) || s.jumps != jumps) return;
    if (!Fire(i_Index, &TweenSlot::onComplete) || s.jumps != jumps) return;
    s.finishing = false;
    // killWhenFinished removes the tween here even when auto-kill is off.
    if (s.autoKill || s.killWhenFinished) Destroy(i_Index);
}

// --- timelines ---

void TweenPool::RenderTimeline(uint32_t i_Sequence, float i_To, bool i_Callbacks) {
    // Moves the playhead from its last time to the new one and updates each child that the stretch
    // between them touches. The new time is stored before any child runs, so a callback that moves
    // the sequence starts from there.
    TweenSlot& q = At(i_Sequence);
    const uint32_t generation = q.generation, jumps = q.jumps;
    const float from = q.seqTime;
    const bool forward = i_To >= from;
    const bool fresh = q.fresh;
    // Only a forward pass uses up the flag; a backward one leaves it for the next forward pass.
    if (forward) q.fresh = false;
    q.seqTime = i_To;
    // Forward passes go in timeline order, backward ones in reverse, so where children overlap
    // the one that comes later in the direction of play has the last word.
    uint32_t c = forward ? q.firstChild : q.lastChild;
    while (c != kNoSlot) {
        TweenSlot& ch = At(c);
        // Taken before the child runs, because its callbacks may remove it from the chain.
        const uint32_t next = forward ? ch.nextSibling : ch.prevSibling;
        if (ch.state == TweenSlotState::Alive && ch.parent == i_Sequence) {
            const float cs = ch.seqStart, ce = cs + ch.seqSpan;
            if (ch.kind == TweenKind::SequenceCallback) {
                // The starting time is left out and the new time included, so a callback on a step
                // boundary fires once. One at time 1 fires on the step from 0.5 to 1 but not on
                // the next from 1 to 1.5, nor when play turns back at 1.
                const bool crossed = forward ? ((cs > from || (fresh && cs == from)) && cs <= i_To)
                                             : (cs < from && cs >= i_To);
                if (i_Callbacks && crossed) FirePayload(c);
            } else if (forward ? (ce >= from && cs <= i_To) : (cs <= from && ce >= i_To)) {
                // The clamp brings a child that was passed to its exact end: spanning 1 to 3, on a
                // step from 2.8 to 3.5 it gets local time 2, not 2.5.
                RenderChild(c, std::clamp(i_To - cs, 0.0f, ch.seqSpan), i_Callbacks, forward);
            }
            if (!Alive(i_Sequence, generation) || q.jumps != jumps) return;
        }
        c = next;
    }
}

void TweenPool::RenderChild(uint32_t i_Child, float i_Local, bool i_Callbacks, bool i_Forward) {
    TweenSlot& ch = At(i_Child);
    const uint32_t generation = ch.generation;
    // Sets the child from its absolute local time instead of adding a step. The delay is part of
    // its span, so local time 0.7 with a delay of 0.5 is 0.2 of play.
    float tau = i_Local - std::max(0.0f, ch.delay);
    const bool reached = tau >= 0;
    if (!reached) {
        if (!ch.started) return;  // still in its delay: untouched, its start not yet read
        // Played backwards into its delay, a started child is held at its start value.
        tau = 0;
    }
    if (!ch.started) Startup(ch);
    if (i_Callbacks && i_Forward && reached && !ch.playedOnce) {
        ch.playedOnce = true;
        if (!Fire(i_Child, &TweenSlot::onStart)) return;
    }
    // An endless loop would have no end on the timeline, so inside a sequence it plays once.
    const int n = ch.loops < 0 ? 1 : std::max(1, ch.loops);
    const float dur = ch.duration;
    int loop = 0;
    float pos = 0;
    bool atEnd = false;
    if (dur <= 0) {
        loop = n - 1;
        // Going forward, a child without duration is at its end as soon as it is reached. Going
        // backward, arriving exactly at its time already returns it to its start.
        atEnd = i_Forward ? reached : tau > 0;
        ch.zeroAtEnd = atEnd;
    } else if (tau >= dur * static_cast<float>(n)) {
        loop = n - 1;
        pos = dur;
        atEnd = true;
    } else {
        // With duration 2 and three loops, 4.5 gives loop 2 at position 0.5, and exactly 2 gives
        // loop 1 at position 0. The limit guards against rounding in the division.
        loop = std::min(static_cast<int>(tau / dur), n - 1);
        pos = std::clamp(tau - static_cast<float>(loop) * dur, 0.0f, dur);
    }
    // Read before the child moves, since the loops passed are counted from it below.
    const int prevLoop = ch.loopIndex;
    if (ch.kind == TweenKind::Sequence) {
        MoveNestedSequence(i_Child, loop, pos, i_Callbacks, i_Forward);
        if (!Alive(i_Child, generation)) return;
    } else {
        ch.loopIndex = loop;
        ch.position = pos;
        Apply(ch);
    }
    if (i_Callbacks && !Fire(i_Child, &TweenSlot::onUpdate)) return;
    if (i_Callbacks && i_Forward)
        for (int k = prevLoop; k < loop; ++k) {
            // Covers only the loops before the current one; the last loop is reported below, when
            // the child reaches its end.
            if (ch.kind == TweenKind::Call && !FirePayload(i_Child)) return;
            if (!Fire(i_Child, &TweenSlot::onStepComplete)) return;
        }
    if (!atEnd) {
        // Moving off the end, even silently, lets the child complete again on the next pass.
        ch.complete = false;
        return;
    }
    // The span test includes both ends, so a child can be visited again right after ending; this
    // keeps its completion from firing twice.
    if (ch.complete) return;
    ch.complete = true;
    // A silent or backward pass still records completion but raises nothing.
    if (!i_Callbacks || !i_Forward) return;
    if (ch.kind == TweenKind::Call && !FirePayload(i_Child)) return;
    if (!Fire(i_Child, &TweenSlot::onStepComplete)) return;
    Fire(i_Child, &TweenSlot::onComplete);
}

void TweenPool::MoveNestedSequence(uint32_t i_Child, int i_Loop, float i_Position, bool i_Callbacks, bool i_Forward) {
    TweenSlot& ch = At(i_Child);
    const uint32_t generation = ch.generation;
    const float d = ch.duration;
    if (i_Forward && i_Loop > ch.loopIndex) {
        // Play out each loop passed, as a top-level sequence would.
        for (int k = ch.loopIndex; k < i_Loop; ++k) {
            ch.position = d;
            RenderTimeline(i_Child, SequenceTime(ch, k, d), i_Callbacks);
            if (!Alive(i_Child, generation)) return;
            ch.loopIndex = k + 1;
            ch.position = 0;
            if (ch.loopType != LoopType::Yoyo) {
                // As in AdvanceSequence, the rewind is silent and the fresh flag then lets
                // callbacks at time 0 fire in the new loop.
                RenderTimeline(i_Child, SequenceTime(ch, k + 1, 0), false);
                if (!Alive(i_Child, generation)) return;
                ch.fresh = true;
            }
        }
    }
    // A backward move goes straight from the current timeline time to the new one, without playing
    // through the loops between.
    ch.loopIndex = i_Loop;
    ch.position = i_Position;
    RenderTimeline(i_Child, SequenceTime(ch, i_Loop, i_Position), i_Callbacks);
}

// --- jumps ---

void TweenPool::Complete(uint32_t i_Index, bool i_InternalCallbacks) {
    TweenSlot& s = At(i_Index);
    // A nested tween is placed by its sequence, so the jumps in this section leave it alone.
    if (s.state != TweenSlotState::Alive || s.parent != kNoSlot || s.complete) return;
    BusyScope busy(*this);
    const uint32_t generation = s.generation;
    // Tells any step or jump further up the call stack that its position is out of date, so it
    // stops when control returns to it.
    const uint32_t jumps = ++s.jumps;
    auto interrupted = [&] { return !Alive(i_Index, generation) || s.jumps != jumps; };
    if (!s.started) Startup(s);
    s.delayDone = true;
    s.delayElapsed = s.delay;
    // Four loops end on index 3, while infinite loops end with the current one.
    const int last = s.loops < 0 ? s.loopIndex : std::max(0, s.loops - 1);
    if (s.kind == TweenKind::Sequence) {
        // What the current loop still had to do happens now; further loops are skipped over.
        RenderTimeline(i_Index, SequenceTime(s, s.loopIndex, s.duration), i_InternalCallbacks);
        if (interrupted()) return;
        if (last != s.loopIndex) {
            // The last loop may leave the children elsewhere: with two yoyo loops the first ends
            // at the full duration and the second at 0. This render places them there without
            // callbacks.
            RenderTimeline(i_Index, SequenceTime(s, last, s.duration), false);
            if (interrupted()) return;
        }
        s.loopIndex = last;
        s.position = s.duration;
    } else {
        s.loopIndex = last;
        s.position = s.duration;
        s.zeroAtEnd = true;
        Apply(s);
    }
    if (!Fire(i_Index, &TweenSlot::onUpdate) || s.jumps != jumps || s.complete) return;
    Finish(i_Index);
}

void TweenPool::Goto(uint32_t i_Index, float i_Time, bool i_AndPlay) {
    TweenSlot& s = At(i_Index);
    if (s.state != TweenSlotState::Alive || s.parent != kNoSlot) return;
    const float t = std::max(0.0f, i_Time);
    // Infinite loops have an infinite full duration, so this branch is not taken for them at a
    // finite time.
    if (t >= FullDuration(s)) {
        // The false silences the children only; the tween's own OnUpdate, OnStepComplete and
        // OnComplete still fire.
        Complete(i_Index, false);  // nothing to do when already complete
        return;
    }
    BusyScope busy(*this);
    const uint32_t generation = s.generation;
    const uint32_t jumps = ++s.jumps;
    // A jump made from a completion callback brings the tween back to life, so a kill waiting for
    // the end of those callbacks is dropped.
    s.finishing = false;
    s.killWhenFinished = false;
    if (!s.started) Startup(s);
    s.delayDone = true;
    s.delayElapsed = s.delay;
    const float d = s.duration;
    // With a 2 second loop, time 5 gives loop 2 at position 1.
    const int loop = d > 0 ? static_cast<int>(std::floor(t / d)) : 0;
    const float pos = std::clamp(t - static_cast<float>(loop) * d, 0.0f, std::max(d, 0.0f));
    if (s.kind == TweenKind::Sequence) {
        RenderTimeline(i_Index, SequenceTime(s, loop, pos), false);
        if (!Alive(i_Index, generation) || s.jumps != jumps) return;
    }
    s.loopIndex = loop;
    s.position = pos;
    // Must be cleared before Play, which ignores completed tweens.
    s.complete = false;
    s.zeroAtEnd = false;
    Apply(s);
    if (!Fire(i_Index, &TweenSlot::onUpdate) || s.jumps != jumps) return;
    if (i_AndPlay) Play(i_Index);
    else s.playing = false;
}

void TweenPool::Restart(uint32_t i_Index, bool i_IncludeDelay) {
    TweenSlot& s = At(i_Index);
    if (s.state != TweenSlotState::Alive || s.parent != kNoSlot) return;
    BusyScope busy(*this);
    const uint32_t generation = s.generation;
    const uint32_t jumps = ++s.jumps;
    s.finishing = false;
    s.killWhenFinished = false;
    // A tween that has not started has no start value to return to, so only its counters are
    // reset.
    if (s.started) {
        if (s.kind == TweenKind::Sequence) {
            RenderTimeline(i_Index, SequenceTime(s, 0, 0), false);
            if (!Alive(i_Index, generation) || s.jumps != jumps) return;
            s.fresh = true;
        }
        s.loopIndex = 0;
        s.position = 0;
        s.zeroAtEnd = false;
        // The target returns to its start at once, even when the delay is about to run again.
        Apply(s);
    }
    s.loopIndex = 0;
    s.position = 0;
    s.complete = false;
    // playedOnce is left set, so a replay does not raise OnStart again.
    s.delayDone = !i_IncludeDelay || s.delay <= 0;
    s.delayElapsed = i_IncludeDelay ? 0 : s.delay;
    Play(i_Index);
}

void TweenPool::Pause(uint32_t i_Index) {
    TweenSlot& s = At(i_Index);
    if (s.state != TweenSlotState::Alive || s.parent != kNoSlot) return;
    // Position and elapsed delay are kept, so Play goes on from the same point. jumps is not
    // raised, so pausing from OnUpdate lets the current step finish.
    s.playing = false;
}

void TweenPool::Play(uint32_t i_Index) {
    TweenSlot& s = At(i_Index);
    if (s.state != TweenSlotState::Alive || s.parent != kNoSlot || s.playing || s.complete) return;
    s.playing = true;
    // Before the first play Advance raises OnPlay itself once the delay is over; raising it here
    // as well would fire it twice.
    if (s.playedOnce && s.delayDone) {
        BusyScope busy(*this);
        Fire(i_Index, &TweenSlot::onPlay);
    }
}

}  // namespace engine
