/*
 * Drives sequences through the manual update list and compares the values their children write
 * with positions worked out by hand on the timeline. Children are linear tweens over fixture
 * arrays, so a value directly shows how far its child has played. Step lengths add up over a test,
 * so each group of expectations refers to the total time stepped so far. The cases cover
 * placement, delays, callback order, loops, nesting, seeking and refused edits.
 */
#include "TweenFixture.h"
#include "engine/scene/Transform.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Sequence;
using engine::Tween;
using engine::TweenEngine;
using engine::Tweens;
using engine::TweenUpdate;
using engine::Vec3;
using tweentest::CallbackLog;
using tweentest::TweenFixture;

class SequenceTest : public TweenFixture {
protected:
    // Linear tweens of v[i] from 0 to 1; writes[i] shows whether a child was touched at all.
    float v[8] = {};
    int writes[8] = {};
    // The lambdas hold pointers into the fixture's arrays. That holds up because TearDown kills
    // all tweens before the fixture's members are destroyed. Each index should serve one child at
    // a time, or two tweens would write the same value.
    Tween Child(int i, float i_Duration) {
        float* p = &v[i];
        int* w = &writes[i];
        return Tweens::To([p] { return *p; }, [p, w](float x) { *p = x; ++*w; }, 1, i_Duration).SetEase(Ease::Linear);
    }
    Sequence ManualSequence() { return Tweens::CreateSequence().SetUpdate(TweenUpdate::Manual); }
};

TEST_F(SequenceTest, AppendJoinInsertPrependPlaceChildrenOnTheTimeline) {
    std::vector<std::string> calls;
    float at = 0;
    Sequence seq = ManualSequence();
    // Times in the trailing notes are final ones, after Prepend has pushed everything placed
    // before it back by 0.5. Join shares the start of the last appended child, and Insert leaves
    // the end of the sequence alone. The callback inserted at 1.0 comes after the prepend, so it
    // is not shifted.
    seq.Append(Child(0, 1))                                   // a: 0.5 .. 1.5 after the prepend
        .Append(Child(1, 1))                                  // b: 1.5 .. 2.5
        .Join(Child(2, 0.5f))                                 // c: 1.5 .. 2.0
        .Insert(0.25f, Child(3, 0.5f))                        // d: 0.75 .. 1.25
        .Prepend(Child(4, 0.5f))                              // e: 0 .. 0.5
        .AppendInterval(0.5f)                                 // 2.5 .. 3.0
        .AppendCallback([&] { calls.push_back("end@" + std::to_string(at)); })
        .InsertCallback(1.0f, [&] { calls.push_back("one@" + std::to_string(at)); });
    EXPECT_FLOAT_EQ(seq.Duration(), 3.0f);
    // Same stepping as StepManual, but it advances the clock before each update, so a callback
    // records the time at the end of the step that fired it. Steps of 1/64 add up exactly, which
    // is why the strings can be compared.
    auto step = [&](float s) {
        for (float t = 0; t < s - 1e-6f; t += tweentest::kStep) {
            at += tweentest::kStep;
            TweenEngine::Get().Update(TweenUpdate::Manual, tweentest::kStep, tweentest::kStep);
        }
    };
    step(1.0f);
    EXPECT_EQ(v[4], 1);
    EXPECT_NEAR(v[0], 0.5f, 1e-5f);
    EXPECT_NEAR(v[3], 0.5f, 1e-5f);
    EXPECT_EQ(writes[1], 0);  // not reached yet: left alone
    EXPECT_EQ(writes[2], 0);
    EXPECT_EQ(calls, std::vector<std::string>{"one@1.000000"});
    step(1.0f);
    EXPECT_EQ(v[0], 1);
    EXPECT_EQ(v[3], 1);
    EXPECT_NEAR(v[1], 0.5f, 1e-5f);
    EXPECT_EQ(v[2], 1);
    step(1.0f);
    EXPECT_EQ(v[1], 1);
    EXPECT_EQ(calls.back(), "end@3.000000");
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, ChildDelaysAreSpentInsideTheSequence) {
    // Steps of a scale animation: each starts its delay after the previous one ends.
    engine::Transform& t = NewTransform();
    t.SetLocalScale(Vec3(0));
    Sequence seq = ManualSequence();
    seq.Append(Tweens::Scale(t, 1.0f, 0.5f).SetEase(Ease::Linear))
        .Append(Tweens::Scale(t, 2.0f, 0.5f).SetEase(Ease::Linear).SetDelay(0.25f));
    // 0.5 for the first step, 0.25 of delay and 0.5 for the second.
    EXPECT_FLOAT_EQ(seq.Duration(), 1.25f);
    StepManual(0.625f);
    EXPECT_EQ(t.LocalScale(), Vec3(1));  // in the second step's delay
    StepManual(0.375f);
    // At 1.0 s the second step is 0.25 into its 0.5, halfway from 1 to 2. Its start value must be
    // read when it begins to play: the scale was still 0 when the tween was created, which would
    // give 1 here.
    EXPECT_NEAR(t.LocalScale().x, 1.5f, 1e-5f);
    StepManual(0.25f);
    EXPECT_EQ(t.LocalScale(), Vec3(2));
}

TEST_F(SequenceTest, CallbacksOfSequenceAndChildrenFireInOrder) {
    CallbackLog log;
    Sequence seq = ManualSequence();
    Tween a = Child(0, 0.5f);
    Tween b = Child(1, 0.5f);
    log.Watch(a, "a");
    log.Watch(b, "b");
    log.Watch(seq, "seq");
    seq.Append(a).AppendCallback([&] { log.entries.push_back("mid"); }).Append(b);
    StepManual(1.0f);
    // Pins the order: a callback between two children fires after the first completes and before
    // the second starts, the sequence completes after its children, and the children are killed
    // before it. Children raise no play callback of their own.
    EXPECT_EQ(log.Joined(),
              "seq.start seq.play a.start a.step a.complete mid b.start b.step b.complete seq.step seq.complete "
              "a.kill b.kill seq.kill");
}

TEST_F(SequenceTest, LoopsRestartAndYoyoTheWholeTimeline) {
    int callbacks = 0;
    Sequence restart = ManualSequence();
    restart.Append(Child(0, 0.5f)).Append(Child(1, 0.5f)).InsertCallback(0, [&] { ++callbacks; }).SetLoops(2);
    // One loop lasts 1 s, so 1.25 s is 0.25 into the second: child 0 is halfway again and child 1
    // is back at its start. The callback at time 0 has fired once per loop.
    StepManual(1.25f);
    EXPECT_NEAR(v[0], 0.5f, 1e-5f);
    EXPECT_EQ(v[1], 0);  // rewound with the new loop
    EXPECT_EQ(callbacks, 2);
    StepManual(0.75f);
    EXPECT_EQ(v[0], 1);
    EXPECT_EQ(v[1], 1);
    EXPECT_FALSE(restart.IsActive());

    Sequence yoyo = ManualSequence();
    yoyo.Append(Child(2, 0.5f)).Append(Child(3, 0.5f)).SetLoops(2, LoopType::Yoyo);
    // The way back mirrors the timeline: 1.25 s stands at position 0.75, where child 3 is halfway
    // and child 2 still finished. At 1.75 s the position is 0.25, and at 2 s it is 0.
    StepManual(1.25f);
    EXPECT_EQ(v[2], 1);
    EXPECT_NEAR(v[3], 0.5f, 1e-5f);
    StepManual(0.5f);
    EXPECT_NEAR(v[2], 0.5f, 1e-5f);
    EXPECT_EQ(v[3], 0);
    StepManual(0.25f);
    EXPECT_EQ(v[2], 0);
    EXPECT_FALSE(yoyo.IsActive());
}

TEST_F(SequenceTest, NestedSequencesAndChildLoops) {
    Sequence inner = Tweens::CreateSequence();
    inner.Append(Child(0, 0.25f)).Append(Child(1, 0.25f)).SetLoops(2);
    Sequence outer = ManualSequence();
    outer.AppendInterval(0.5f).Append(inner).Append(Child(2, 0.5f).SetLoops(2, LoopType::Yoyo));
    // 0.5 of interval, two inner loops of 0.5 and two child loops of 0.5. Loops of a child count
    // towards the length of its parent.
    EXPECT_FLOAT_EQ(outer.Duration(), 2.5f);
    EXPECT_TRUE(inner.IsNested());
    // Nested tweens are not counted; only the outer sequence is.
    EXPECT_EQ(TweenEngine::Get().ActiveCount(), 1u);
    StepManual(0.625f);
    EXPECT_NEAR(v[0], 0.5f, 1e-5f);
    // Now at 1.375 s, which is 0.875 into the inner sequence and so 0.375 into its second loop.
    StepManual(0.75f);
    EXPECT_NEAR(v[0], 1.0f, 1e-5f);  // second inner loop, its first tween done again
    EXPECT_NEAR(v[1], 0.5f, 1e-5f);
    // At 1.875 s the yoyo child, which starts at 1.5, has played 0.375 of its 0.5.
    StepManual(0.5f);
    EXPECT_NEAR(v[2], 0.75f, 1e-5f);
    StepManual(0.25f);
    EXPECT_NEAR(v[2], 0.75f, 1e-5f);  // on its way back
    StepManual(0.375f);
    EXPECT_EQ(v[2], 0);
    EXPECT_FALSE(outer.IsActive());
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, GotoCompleteAndRestartOfASequence) {
    int ends = 0;
    Sequence seq = ManualSequence();
    // Without SetAutoKill(false) the sequence would be gone after Complete, leaving Restart
    // nothing to act on.
    seq.Append(Child(0, 1)).Append(Child(1, 1)).AppendCallback([&] { ++ends; }).SetAutoKill(false);
    seq.Goto(1.5f);
    EXPECT_EQ(v[0], 1);
    EXPECT_NEAR(v[1], 0.5f, 1e-5f);
    // Seeking backwards must also rewind the child that had already begun, not just move the first
    // one. The end callback at 2.0 has not been crossed yet.
    seq.Goto(0.5f);
    EXPECT_NEAR(v[0], 0.5f, 1e-5f);
    EXPECT_EQ(v[1], 0);
    EXPECT_EQ(ends, 0);
    seq.Complete();
    EXPECT_EQ(v[0], 1);
    EXPECT_EQ(v[1], 1);
    EXPECT_EQ(ends, 1);  // completing plays out what was left, callbacks included
    seq.Restart();
    EXPECT_EQ(v[0], 0);
    EXPECT_EQ(v[1], 0);
    StepManual(2.0f);
    EXPECT_EQ(ends, 2);
}

TEST_F(SequenceTest, RefusesChangesOnceStartedAndBadInsertions) {
    Sequence seq = ManualSequence();
    Tween a = Child(0, 0.5f);
    seq.Append(a);
    Sequence other = ManualSequence();
    other.Append(a);     // already nested: refused
    seq.Append(seq);     // itself: refused
    other.Append(seq);   // fine: a sequence in a sequence
    seq.Append(other);   // a cycle: refused
    // Only the first append to seq counted; taking itself or the cycle would have made it longer.
    // For other, the 0.5 is the nested seq, since the refused tween adds nothing.
    EXPECT_FLOAT_EQ(seq.Duration(), 0.5f);
    EXPECT_FLOAT_EQ(other.Duration(), 0.5f);
    Sequence started = ManualSequence();
    started.Append(Child(1, 1));
    // Stepping starts the sequence, which locks its timeline: the append that follows leaves the
    // duration at 1.
    StepManual(0.25f);
    started.Append(Child(2, 1));
    EXPECT_FLOAT_EQ(started.Duration(), 1.0f);
    // A plain tween handle cannot be used as a sequence.
    Sequence notOne(Child(3, 1));
    Tween four = Child(4, 1);
    notOne.Append(four);
    EXPECT_FALSE(four.IsNested());
}

TEST_F(SequenceTest, EmptySequenceCompletesAtTheNextStep) {
    bool done = false;
    Sequence seq = ManualSequence();
    seq.OnComplete([&] { done = true; });
    EXPECT_FLOAT_EQ(seq.Duration(), 0.0f);
    EXPECT_FALSE(done);
    // A zero-length sequence waits for an update instead of finishing on creation, which leaves
    // time to attach callbacks as above.
    StepManual(tweentest::kStep);
    EXPECT_TRUE(done);
}

TEST_F(SequenceTest, IdsAndControlsActOnTheSequenceNotOnItsChildren) {
    Sequence seq = ManualSequence();
    Tween a = Child(0, 1).SetId(5);
    seq.Append(a).SetId(9);
    // Once nested, a tween is not found by its id, so killing by id cannot pull it out of its
    // sequence.
    EXPECT_FALSE(TweenEngine::Get().IsTweening(5));
    EXPECT_EQ(TweenEngine::Get().Kill(5), 0);
    // Neither call may have an effect: the parent alone drives the child, which is therefore at
    // 0.5 after half a second.
    a.Pause();
    a.Complete();
    StepManual(0.5f);
    EXPECT_NEAR(v[0], 0.5f, 1e-5f);
    EXPECT_EQ(TweenEngine::Get().Pause(9), 1);
    StepManual(0.5f);
    EXPECT_NEAR(v[0], 0.5f, 1e-5f);
    // Completing before the kill brings the child to its end value, and the child dies with the
    // sequence.
    EXPECT_EQ(TweenEngine::Get().Kill(9, true), 1);
    EXPECT_EQ(v[0], 1);
    EXPECT_FALSE(a.IsActive());
}

}  // namespace
