/*
 * Checks when tweens die and what may still be done with them afterwards. One half ties tweens to
 * scene objects, directly or through a link, and destroys the objects or the whole scene while
 * tweens are running. The other half works on handles and callbacks: stale handles, and callbacks
 * that kill or replace tweens in the middle of an update. Tests using the App rely on its frames
 * to advance normal tweens, while the rest step the engine directly.
 */
#include "TweenFixture.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace {

using engine::Ease;
using engine::Sequence;
using engine::Tween;
using engine::TweenEngine;
using engine::Tweens;
using engine::TweenUpdate;
using engine::Vec3;
using tweentest::CallbackLog;
using tweentest::TweenFixture;

class TweenLifetimeTest : public TweenFixture {};

TEST_F(TweenLifetimeTest, TweenDiesWithTheObjectOfItsTransform) {
    engine::SceneObject* parent = GetScene().CreateObject("Parent");
    engine::SceneObject* child = GetScene().CreateObject("Child", parent);
    CallbackLog log;
    Tween onChild = Tweens::LocalMove(child->GetTransform(), {5, 0, 0}, 1);
    log.Watch(onChild);
    int other = 0;
    Tween unrelated = Tweens::Scale(GetScene().CreateObject("Other")->GetTransform(), 2.0f, 1).OnKill([&] { ++other; });
    App().StepFrame();
    // Destroying the parent takes the child along, so the child's tween must die although its own
    // object was not named.
    GetScene().Destroy(*parent);
    App().StepFrame();  // the object is released at the end of this frame
    EXPECT_FALSE(onChild.IsActive());
    // Killed partway, so neither step nor complete may appear.
    EXPECT_EQ(log.Joined(), "start play kill");
    EXPECT_TRUE(unrelated.IsActive());
    // More frames must not touch the freed transform (the sanitizer build checks this).
    App().StepFrames(10);
    EXPECT_EQ(other, 0);
    unrelated.Kill();
    EXPECT_EQ(other, 1);
}

TEST_F(TweenLifetimeTest, LinkedValueTweenDiesWithItsObject) {
    engine::SceneObject* panel = GetScene().CreateObject("Panel");
    float alpha = 0;
    // A getter and setter reveal no object, so SetLink is what ties this tween's life to the
    // panel.
    Tween fade = Tweens::To([&] { return alpha; }, [&](float a) { alpha = a; }, 1, 1).SetLink(*panel);
    GetScene().DestroyImmediate(*panel);
    App().StepFrame();
    EXPECT_FALSE(fade.IsActive());
}

TEST_F(TweenLifetimeTest, NestedTweenOfADestroyedObjectLeavesTheSequenceWhichPlaysOn) {
    engine::SceneObject* icon = GetScene().CreateObject("Icon");
    engine::SceneObject* counter = GetScene().CreateObject("Counter");
    bool landed = false;
    Sequence seq = Tweens::CreateSequence();
    seq.Append(Tweens::LocalMove(icon->GetTransform(), {1, 0, 0}, 0.5f))
        .Join(Tweens::Scale(counter->GetTransform(), 2.0f, 0.5f).SetEase(Ease::Linear))
        .AppendCallback([&] { landed = true; });
    App().StepFrame(0.125f);
    GetScene().Destroy(*icon);
    App().StepFrame(0.125f);
    EXPECT_TRUE(seq.IsActive());
    // Brings the total to 0.625 s, past the callback at 0.5. Losing the icon's tween must neither
    // end the sequence nor shift what follows.
    App().StepFrames(3, 0.125f);
    EXPECT_TRUE(landed);
    EXPECT_EQ(counter->GetTransform().LocalScale(), Vec3(2));
}

TEST_F(TweenLifetimeTest, ScenesComingAndGoing) {
    for (int round = 0; round < 20; ++round) {
        auto scene = std::make_unique<engine::Scene>();
        engine::SceneObject* o = scene->CreateObject("Thing");
        Tween t = Tweens::LocalMove(o->GetTransform(), {1, 1, 1}, 5);
        Tween left = Tweens::Scale(scene->CreateObject("Left")->GetTransform(), 3.0f, 5);
        TweenEngine::Get().Update(TweenUpdate::Normal, 0.1f, 0.1f);
        if (round % 2 == 0) {
            // Destroying one object kills its tween only.
            scene->Destroy(*o);
            scene->EndOfFrame();
            EXPECT_FALSE(t.IsActive()) << round;
            EXPECT_TRUE(left.IsActive()) << round;
        }
        scene.reset();  // the whole scene goes with tweens still running on it
        EXPECT_FALSE(t.IsActive()) << round;
        EXPECT_FALSE(left.IsActive()) << round;
        // Had a tween outlived its scene, this update would write to a freed transform.
        TweenEngine::Get().Update(TweenUpdate::Normal, 0.1f, 0.1f);
    }
    EXPECT_EQ(TweenEngine::Get().ActiveCount(), 0u);
}

TEST_F(TweenLifetimeTest, StaleHandleIsHarmless) {
    float a = 0, b = 0;
    Tween first = ManualFloat(&a, 1, 1);
    // The slot is free from here on, while first and its copies still refer to it.
    first.Kill();
    // The pool hands the same slot to the next tween; the old handle must not reach it.
    Tween second = ManualFloat(&b, 1, 1).SetId(11);
    Tween copyOfFirst = first;
    copyOfFirst.Kill(true);
    copyOfFirst.Pause();
    copyOfFirst.Goto(0.9f);
    // Setters on a stale handle must still return something that can be chained.
    copyOfFirst.SetId(12).SetDelay(3).OnComplete([] { FAIL() << "stale handle reached a live tween"; });
    EXPECT_FALSE(copyOfFirst.IsActive());
    EXPECT_FALSE(copyOfFirst.IsPlaying());
    EXPECT_EQ(copyOfFirst.Duration(), 0);
    EXPECT_TRUE(second.IsActive());
    EXPECT_EQ(second.Id(), 11);
    // Reaching 1 after exactly one second shows that the delay of 3, the pause and the seek did
    // not land on the second tween.
    StepManual(1);
    EXPECT_EQ(b, 1);
    EXPECT_FALSE(Tween().IsActive());
    Tween().Kill();
}

TEST_F(TweenLifetimeTest, CallbackKillsItsOwnTween) {
    float v = 0;
    int updates = 0;
    Tween t;
    bool killed = false;
    // The callback captures t by reference, so t must be declared before it is assigned and must
    // outlive the tween.
    t = ManualFloat(&v, 1, 1).OnUpdate([&] {
        ++updates;
        if (updates == 3) t.Kill();
    }).OnKill([&] { killed = true; }).OnComplete([] { FAIL() << "completed after being killed"; });
    StepManual(1);
    EXPECT_EQ(updates, 3);
    EXPECT_TRUE(killed);
}

TEST_F(TweenLifetimeTest, KillWithCompletionFromItsOwnStepCallback) {
    float v = 0;
    int completes = 0, kills = 0;
    Tween t;
    // With endless loops only this kill can end the tween. Completing from inside the step
    // callback must not run the callback chain twice, hence exactly one complete and one kill.
    t = ManualFloat(&v, 1, 0.25f).SetLoops(-1).OnStepComplete([&] { t.Kill(true); });
    t.OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    StepManual(1);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(v, 1);
}

TEST_F(TweenLifetimeTest, CallbackReplacesItselfAndStartsNewTweens) {
    float v = 0, w = 0;
    int chained = 0;
    Tween t = ManualFloat(&v, 1, 0.25f);
    // The lambda keeps its own copy of the handle and is mutable because OnUpdate is called on
    // that copy.
    t.OnUpdate([&, t]() mutable {
        // Replacing the running callback is safe: it runs from a copy.
        t.OnUpdate([&] { ++chained; });
    });
    t.OnComplete([&] { ManualFloat(&w, 2, 0.25f); });
    StepManual(0.25f);
    EXPECT_GT(chained, 0);
    // The finished tween is gone and the one started in its complete callback is the only one
    // left.
    EXPECT_EQ(TweenEngine::Get().ActiveCount(), 1u);
    StepManual(0.25f);
    EXPECT_EQ(w, 2);
}

TEST_F(TweenLifetimeTest, CallbackKillsOthersInTheSameStep) {
    float a = 0, b = 0, c = 0;
    Tween tb = ManualFloat(&b, 1, 1);
    Tween tc = ManualFloat(&c, 1, 1);
    // a comes after b and c in the update list; killing them mid-pass and then all tweens
    // (itself included) must leave nothing half-done.
    ManualFloat(&a, 1, 1).OnUpdate([&] {
        tb.Kill();
        tc.Kill(true);
        TweenEngine::Get().KillAll();
    });
    StepManual(0.25f);
    EXPECT_EQ(TweenEngine::Get().ActiveCount(), 0u);
    EXPECT_EQ(c, 1);
    // b was updated once before a's callback killed it, so it holds a single step, 1/64. c was
    // killed with completion and jumped to 1.
    EXPECT_NEAR(b, tweentest::kStep, 1e-6f);
}

TEST_F(TweenLifetimeTest, CallbackInsideASequenceKillsTheSequenceOrASibling) {
    float v[3] = {};
    auto child = [&](int i) {
        float* p = &v[i];
        return Tweens::To([p] { return *p; }, [p](float x) { *p = x; }, 1, 0.5f).SetEase(Ease::Linear);
    };
    Tween sibling = child(2);
    Sequence seq = Tweens::CreateSequence().SetUpdate(TweenUpdate::Manual);
    // The first child completes at 0.5, just where the sibling would start, so the sibling must be
    // dropped before it writes anything.
    seq.Append(child(0).OnComplete([&] { sibling.Kill(); })).Join(child(1)).Append(sibling);
    Tween second = child(1);
    Sequence other = Tweens::CreateSequence().SetUpdate(TweenUpdate::Manual);
    // Here the child kills its own parent during the first update. The appended tween has not
    // started yet but must die with the sequence.
    other.Append(child(0).OnUpdate([&] { other.Kill(); })).Append(second);
    StepManual(1);
    EXPECT_FALSE(sibling.IsActive());
    EXPECT_EQ(v[2], 0);
    EXPECT_EQ(v[1], 1);  // joined child still finished
    EXPECT_FALSE(seq.IsActive());
    EXPECT_FALSE(other.IsActive());
    EXPECT_FALSE(second.IsActive());
}

}  // namespace
