/*
 * Takes tweens through their whole life: start, delay, loops, callbacks, pausing, jumping,
 * restarting, completion and killing. Tweens with the manual update kind advance through
 * StepManual, while the others advance with the application's frames and follow engine time. They
 * can be controlled through the returned handle, or through the shared TweenEngine by id or
 * target. Setters and callbacks capture test variables by reference, so a tween must not advance
 * once those variables are gone.
 */
#include <cmath>
#include <limits>

#include "TweenFixture.h"
#include "engine/scene/Transform.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::TweenEngine;
using engine::Tweens;
using engine::TweenUpdate;
using engine::Vec3;
using tweentest::CallbackLog;
using tweentest::TweenFixture;

class TweenTest : public TweenFixture {};

TEST_F(TweenTest, MovesTransformToItsEndAndDies) {
    engine::Transform& t = NewTransform();
    t.SetLocalPosition({1, 0, 0});
    Tween tween = Tweens::LocalMove(t, {3, 0, 0}, 1.0f).SetEase(Ease::Linear);
    EXPECT_EQ(tween.Target(), &t);
    EXPECT_EQ(TweenEngine::Get().ActiveCount(), 1u);
    App().StepFrame(0.25f);
    App().StepFrame(0.25f);
    // Half of the 1 s has passed: 1 + (3 - 1) * 0.5 = 2.
    EXPECT_NEAR(t.LocalPosition().x, 2.0f, 1e-5f);
    // Three more frames bring the total to 1.25 s, past the end; the position must stop exactly on
    // 3. The handle can still be asked about the tween after it has died.
    App().StepFrames(3, 0.25f);
    EXPECT_EQ(t.LocalPosition(), Vec3(3, 0, 0));
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(TweenEngine::Get().ActiveCount(), 0u);
}

// One run of a tween from 0 to 10 that takes 1 s per loop, so the time also counts loops. A loop
// count of -1 never ends, and 0 plays once.
struct LoopCase {
    LoopType type;
    int loops;
    float at;
    float expected;
    bool active;
};

TEST_F(TweenTest, LoopsOfEachKind) {
    // Yoyo at 1.25 is a quarter into the way back: 10 - 2.5 = 7.5. Yoyo at 10.5 has done ten loops
    // and is halfway forward again, giving 5. Incremental at 1.5 adds half a loop to the first: 10
    // + 5 = 15. An even number of yoyo loops ends on the start value.
    const LoopCase cases[] = {
        {LoopType::Restart, 3, 1.5f, 5, true},   {LoopType::Restart, 3, 2.75f, 7.5f, true},
        {LoopType::Restart, 3, 3.0f, 10, false}, {LoopType::Yoyo, 3, 1.25f, 7.5f, true},
        {LoopType::Yoyo, 3, 2.5f, 5, true},      {LoopType::Yoyo, 3, 3.0f, 10, false},
        {LoopType::Yoyo, 2, 2.0f, 0, false},     {LoopType::Incremental, 3, 1.5f, 15, true},
        {LoopType::Incremental, 3, 3.0f, 30, false}, {LoopType::Yoyo, -1, 10.5f, 5, true},
        {LoopType::Restart, 0, 1.0f, 10, false},
    };
    for (const LoopCase& c : cases) {
        float value = 0;
        int steps = 0, completes = 0;
        Tween tween = ManualFloat(&value, 10, 1.0f)
                          .SetLoops(c.loops, c.type)
                          .OnStepComplete([&] { ++steps; })
                          .OnComplete([&] { ++completes; });
        // The whole time is given in a single step, so one update may have to cross several loop
        // ends.
        StepManual(c.at);
        const std::string label = std::string(engine::EnumName(c.type)) + " x" + std::to_string(c.loops) + " at " +
                                  std::to_string(c.at);
        EXPECT_NEAR(value, c.expected, 1e-4f) << label;
        EXPECT_EQ(tween.IsActive(), c.active) << label;
        // The cast drops the fraction: at 2.75 two loops are finished, at 3.0 three, and the
        // callback must have run once for each.
        EXPECT_EQ(steps, static_cast<int>(c.at)) << label;
        EXPECT_EQ(completes, c.active ? 0 : 1) << label;
        // The unfinished cases would otherwise keep writing to a value that goes out of scope with
        // this iteration.
        tween.Kill();
    }
}

TEST_F(TweenTest, DelayHoldsTheStartAndCarriesTheRemainder) {
    float value = 0;
    CallbackLog log;
    Tween tween = ManualFloat(&value, 1, 1.0f).SetDelay(0.5f);
    log.Watch(tween);
    // Stops one step short of the delay, so neither the value nor the callbacks may have moved.
    StepManual(0.5f - tweentest::kStep);
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(log.entries.empty());
    // The first 1/64 s uses up the rest of the delay, and the remaining 0.25 s must go to the
    // tween within the same update.
    TweenEngine::Get().Update(TweenUpdate::Manual, 0.25f + tweentest::kStep, 0);
    EXPECT_NEAR(value, 0.25f, 1e-5f);
    EXPECT_EQ(log.Joined(), "start play");
    // The delay is not part of the elapsed time.
    EXPECT_NEAR(tween.Elapsed(), 0.25f, 1e-5f);
}

TEST_F(TweenTest, UnscaledTweenKeepsMovingWhileTimeStands) {
    float scaled = 0, unscaled = 0;
    Tweens::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1, 1.0f).SetEase(Ease::Linear);
    // Passing true to SetUpdate makes the tween ignore the time scale; it is not an update kind.
    Tweens::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    engine::Time::SetTimeScale(0);
    App().StepFrames(2, 0.25f);
    EXPECT_EQ(scaled, 0);
    EXPECT_NEAR(unscaled, 0.5f, 1e-5f);
    engine::Time::SetTimeScale(0.5f);
    App().StepFrame(0.25f);
    // At half speed a frame of 0.25 s adds 0.125 to the scaled tween and the full 0.25 to the
    // other, on top of its 0.5.
    EXPECT_NEAR(scaled, 0.125f, 1e-5f);
    EXPECT_NEAR(unscaled, 0.75f, 1e-5f);
}

TEST_F(TweenTest, EachUpdateKindMovesInItsOwnLoop) {
    struct Case {
        TweenUpdate kind;
        bool movesWithFrames;
    };
    for (const Case c : {Case{TweenUpdate::Normal, true}, Case{TweenUpdate::Late, true},
                         Case{TweenUpdate::Fixed, true}, Case{TweenUpdate::Manual, false}}) {
        float value = 0;
        Tween tween = Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1, 1.0f)
                          .SetEase(Ease::Linear)
                          .SetUpdate(c.kind);
        // Five frames make 0.5 s. The threshold of 0.4 leaves room for fixed steps that lag a
        // little behind the frame time.
        App().StepFrames(5, 0.1f);
        EXPECT_EQ(value > 0.4f, c.movesWithFrames) << engine::EnumName(c.kind) << " " << value;
        tween.Kill();
    }
    // A fixed tween sees the fixed step's time: three frames of 1/8 s are 24 steps of 1/64 s.
    engine::Time::SetFixedDeltaTime(tweentest::kStep);
    float fixed = 0;
    int updates = 0;
    Tweens::To([&] { return fixed; }, [&](float v) { fixed = v; }, 1, 1.0f)
        .SetEase(Ease::Linear)
        .SetUpdate(TweenUpdate::Fixed)
        .OnUpdate([&] { ++updates; });
    App().StepFrames(3, 0.125f);
    // Eight fixed steps fit in each frame, and the tween must be updated in each of them, not once
    // per frame with their sum.
    EXPECT_EQ(updates, 24);
    EXPECT_NEAR(fixed, 0.375f, 1e-5f);
}

TEST_F(TweenTest, KillWithoutCompletingFiresOnlyOnKill) {
    float value = 0;
    CallbackLog log;
    Tween tween = ManualFloat(&value, 10, 1.0f);
    log.Watch(tween);
    StepManual(0.25f);
    tween.Kill();
    EXPECT_EQ(log.Joined(), "start play kill");
    // The value stays where the last step left it: a quarter of 10.
    EXPECT_NEAR(value, 2.5f, 1e-5f);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, KillWithCompletingJumpsToTheEndFirst) {
    float value = 0;
    CallbackLog log;
    Tween tween = ManualFloat(&value, 10, 1.0f).SetLoops(3, LoopType::Yoyo);
    log.Watch(tween);
    StepManual(0.25f);
    tween.Kill(true);
    // The jump covers the rest of all three loops, yet step is logged once.
    EXPECT_EQ(log.Joined(), "start play step complete kill");
    EXPECT_EQ(value, 10);  // three yoyo loops end on the end value
    // Completing a tween that never started does not raise OnStart.
    float other = 0;
    CallbackLog log2;
    Tween fresh = ManualFloat(&other, 4, 1.0f).SetDelay(2);
    log2.Watch(fresh);
    // Completing skips the 2 s delay as well, so play is missing from the log along with start.
    fresh.Complete();
    EXPECT_EQ(log2.Joined(), "step complete kill");
    EXPECT_EQ(other, 4);
}

TEST_F(TweenTest, KillByIdAndTarget) {
    float a = 0, b = 0, c = 0;
    int targetToken = 0;
    ManualFloat(&a, 1, 1).SetId(7);
    ManualFloat(&b, 1, 1).SetId(7);
    // A target is matched by address, so any variable can serve as one.
    ManualFloat(&c, 1, 1).SetTarget(&targetToken);
    EXPECT_TRUE(TweenEngine::Get().IsTweening(7));
    EXPECT_TRUE(TweenEngine::Get().IsTweening(&targetToken));
    EXPECT_FALSE(TweenEngine::Get().IsTweening(8));
    // The result is the number of tweens killed. Passing true completes them first, which is why a
    // and b reach 1 without a step, while c below stays at 0.
    EXPECT_EQ(TweenEngine::Get().Kill(7, true), 2);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(TweenEngine::Get().Kill(&targetToken), 1);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(TweenEngine::Get().ActiveCount(), 0u);
}

TEST_F(TweenTest, KillAllSparesTheExcludedIdsWithoutCompletingTheRest) {
    const std::vector<int> survivors{-100, -90, 1};
    float values[5] = {};
    int completes = 0;
    // The last entry only labels a failure message; that tween is never given an id.
    const int ids[5] = {-100, -90, 1, -80, 0};
    std::vector<Tween> tweens;
    for (int i = 0; i < 5; ++i) {
        Tween t = ManualFloat(&values[i], 1, 1).OnComplete([&] { ++completes; });
        if (i < 4) t.SetId(ids[i]);  // the last has no id at all
        tweens.push_back(t);
    }
    StepManual(0.5f);
    // Two tweens go: the one with id -80, which is not in the list, and the one without an id,
    // which no list can spare.
    EXPECT_EQ(TweenEngine::Get().KillAll(false, survivors), 2);
    EXPECT_EQ(completes, 0);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(tweens[i].IsActive(), i < 3) << ids[i];
    EXPECT_NEAR(values[3], 0.5f, 1e-5f);  // killed where it stood
    // The survivors were halfway through, so another 0.5 s completes all three.
    StepManual(0.5f);
    EXPECT_EQ(completes, 3);
}

TEST_F(TweenTest, GotoJumpsAndPausesOrPlays) {
    float value = 0;
    int completes = 0;
    Tween tween = ManualFloat(&value, 10, 1.0f).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++completes; });
    // The time given to Goto spans all loops: 1.25 is a quarter into the second, backward loop, so
    // 10 - 2.5 = 7.5. Without a second argument the tween is left paused, so the next step changes
    // nothing.
    tween.Goto(1.25f);
    EXPECT_NEAR(value, 7.5f, 1e-5f);
    EXPECT_FALSE(tween.IsPlaying());
    StepManual(0.25f);
    EXPECT_NEAR(value, 7.5f, 1e-5f);
    // Jumps back into the forward loop and keeps playing: 0.5 + 0.25 = 0.75 again gives 7.5, this
    // time on the way up.
    tween.Goto(0.5f, true);
    StepManual(0.25f);
    EXPECT_NEAR(value, 7.5f, 1e-5f);
    // A time past the end is limited to the full 2 s. The second yoyo loop ends on 0, and the
    // tween completes and dies as it would by stepping.
    tween.Goto(5.0f);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, RestartRunsTheDelayAgain) {
    float value = 0;
    int starts = 0;
    // Without SetAutoKill(false) the tween would die on completion and there would be nothing left
    // to restart.
    Tween tween = ManualFloat(&value, 1, 1.0f).SetDelay(0.25f).SetAutoKill(false).OnStart([&] { ++starts; });
    StepManual(1.5f);
    EXPECT_EQ(value, 1);
    EXPECT_TRUE(tween.IsComplete());
    // The value returns to the start at once, before any step. The next 0.25 s is then spent
    // entirely on the delay.
    tween.Restart();
    EXPECT_EQ(value, 0);
    StepManual(0.25f);
    EXPECT_EQ(value, 0);
    StepManual(0.5f);
    EXPECT_NEAR(value, 0.5f, 1e-5f);
    // OnStart belongs to the first run and does not fire again on a restart.
    EXPECT_EQ(starts, 1);
    // Passing false leaves out the delay, so 0.25 s of stepping moves the value by 0.25.
    tween.Restart(false);
    StepManual(0.25f);
    EXPECT_NEAR(value, 0.25f, 1e-5f);
}

TEST_F(TweenTest, PauseAndPlayByHandleIdAndTarget) {
    float a = 0, b = 0;
    int token = 0, plays = 0;
    Tween ta = ManualFloat(&a, 1, 1).SetId(3).OnPlay([&] { ++plays; });
    ManualFloat(&b, 1, 1).SetTarget(&token);
    StepManual(0.25f);
    EXPECT_EQ(plays, 1);
    ta.Pause();
    TweenEngine::Get().Pause(&token);
    StepManual(0.25f);
    EXPECT_NEAR(a, 0.25f, 1e-5f);
    EXPECT_NEAR(b, 0.25f, 1e-5f);
    EXPECT_TRUE(TweenEngine::Get().IsTweening(3));
    // A paused tween still counts as tweening unless the second argument limits the question to
    // those playing.
    EXPECT_FALSE(TweenEngine::Get().IsTweening(3, true));
    // Toggling by id returns how many tweens it affected, and resuming raises OnPlay a second
    // time.
    EXPECT_EQ(TweenEngine::Get().TogglePause(3), 1);
    EXPECT_EQ(plays, 2);
    TweenEngine::Get().Play(&token);
    StepManual(0.25f);
    EXPECT_NEAR(a, 0.5f, 1e-5f);
    EXPECT_NEAR(b, 0.5f, 1e-5f);
    ta.TogglePause();
    StepManual(0.25f);
    EXPECT_NEAR(a, 0.5f, 1e-5f);
}

TEST_F(TweenTest, ZeroDurationCompletesAtTheNextStepNotAtOnce) {
    float alpha = 0;
    bool done = false;
    Tweens::To([&] { return alpha; }, [&](float v) { alpha = v; }, 1, 0).OnComplete([&] { done = true; });
    EXPECT_FALSE(done);
    EXPECT_EQ(alpha, 0);
    // Completion waits for an update even with no duration, which leaves the caller time to attach
    // callbacks such as the one above.
    App().StepFrame();
    EXPECT_TRUE(done);
    EXPECT_EQ(alpha, 1);
}

TEST_F(TweenTest, FromJumpsToTheGivenValueAndReturns) {
    engine::Transform& t = NewTransform();
    t.SetLocalScale(Vec3(1));
    // From swaps the ends: the scale jumps to 0 at once and then grows to the value it had when
    // From was called. The original scale must therefore be set first.
    Tweens::Scale(t, 0.0f, 0.5f).From().SetEase(Ease::Linear);
    EXPECT_EQ(t.LocalScale(), Vec3(0));
    App().StepFrame(0.25f);
    EXPECT_NEAR(t.LocalScale().x, 0.5f, 1e-5f);
    App().StepFrame(0.25f);
    EXPECT_EQ(t.LocalScale(), Vec3(1));

    float v = 2;
    // With true the given value is an offset: the start becomes 2 + 3 = 5 and the tween runs back
    // to 2.
    ManualFloat(&v, 3, 1).From(true);
    EXPECT_EQ(v, 5);
    StepManual(1);
    EXPECT_EQ(v, 2);
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
    engine::Transform& t = NewTransform();
    t.SetLocalPosition({2, 0, 0});
    Tweens::LocalMove(t, {1, 0, 0}, 0.5f).SetRelative();
    t.SetLocalPosition({5, 0, 0});  // the start is read when the tween starts
    App().StepFrames(3, 0.25f);
    // The offset is added to the later position, 5 + 1 = 6, not to the 2 that held when the tween
    // was made.
    EXPECT_EQ(t.LocalPosition(), Vec3(6, 0, 0));
}

TEST_F(TweenTest, ColourAndAlpha) {
    engine::Color c = engine::Color::Rgb(1, 0, 0, 1);
    Tweens::To([&] { return c; }, [&](engine::Color v) { c = v; }, engine::Color::Rgb(0, 0, 1, 1), 1)
        .SetEase(Ease::Linear)
        .SetUpdate(TweenUpdate::Manual);
    StepManual(0.5f);
    EXPECT_NEAR(c.r, 0.5f, 1e-5f);
    EXPECT_NEAR(c.b, 0.5f, 1e-5f);
    // The first tween is only half done and would otherwise advance together with the next one.
    TweenEngine::Get().KillAll();
    engine::Color d = engine::Color::Rgb(0.2f, 0.4f, 0.6f, 1);
    Tweens::ToAlpha([&] { return d; }, [&](engine::Color v) { d = v; }, 0, 1)
        .SetEase(Ease::Linear)
        .SetUpdate(TweenUpdate::Manual);
    StepManual(0.75f);
    EXPECT_NEAR(d.a, 0.25f, 1e-5f);
    // The colour channels are compared exactly because an alpha tween must hand them back
    // unchanged.
    EXPECT_EQ(d.r, 0.2f);
    EXPECT_EQ(d.g, 0.4f);
}

TEST_F(TweenTest, VectorValuesAndAFixedStartValue) {
    engine::Vec2 size{10, 10};
    Tweens::To([&] { return size; }, [&](engine::Vec2 v) { size = v; }, engine::Vec2(20, 0), 1)
        .SetEase(Ease::Linear)
        .SetUpdate(TweenUpdate::Manual);
    // Starts outside the range 0 to 0.8, so a setter that never ran would show.
    float shown = -1;
    Tweens::Value(0, 0.8f, 2, [&](float v) { shown = v; }).SetEase(Ease::Linear).SetUpdate(TweenUpdate::Manual);
    StepManual(0.5f);
    EXPECT_NEAR(size.x, 15, 1e-4f);
    EXPECT_NEAR(size.y, 5, 1e-4f);
    // A quarter of the 2 s has passed: 0.8 * 0.25 = 0.2.
    EXPECT_NEAR(shown, 0.2f, 1e-5f);
}

TEST_F(TweenTest, CustomCurveAndDefaultEase) {
    float v = 0;
    ManualFloat(&v, 1, 1).SetEase(engine::EaseFunction([](float t) { return t * t * t; }));
    StepManual(0.5f);
    EXPECT_NEAR(v, 0.125f, 1e-5f);
    TweenEngine::Get().KillAll();
    // Set before the tween below is made, which names no ease of its own and so uses the default:
    // 0.5 squared is 0.25.
    TweenEngine::Get().SetDefaultEase(Ease::InQuad);
    float w = 0;
    Tweens::To([&] { return w; }, [&](float x) { w = x; }, 1, 1).SetUpdate(TweenUpdate::Manual);
    StepManual(0.5f);
    EXPECT_NEAR(w, 0.25f, 1e-5f);
}

TEST_F(TweenTest, DelayedCallRunsOnceUnscaledAndWhenCompleted) {
    int calls = 0;
    Tweens::DelayedCall(0.5f, [&] { ++calls; });
    // With scaled time standing still, the call can arrive only if it counts unscaled time.
    engine::Time::SetTimeScale(0);
    App().StepFrames(2, 0.25f);
    EXPECT_EQ(calls, 1);
    App().StepFrames(4, 0.25f);
    EXPECT_EQ(calls, 1);
    Tweens::DelayedCall(5, [&] { ++calls; }).SetId(42);
    // Completing by id runs the callback right away instead of waiting out the 5 s.
    TweenEngine::Get().Complete(42);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(TweenEngine::Get().IsTweening(42));
}

}  // namespace
