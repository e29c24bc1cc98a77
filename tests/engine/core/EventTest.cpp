/*
 * Checks the subscriber list of an event and the seeded random stream. Subscriptions are keyed by
 * an owner's address, and the list must hold up when changed during a raise or from several
 * threads. The random stream is static, so its tests seed it before drawing.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Event.h"
#include "engine/core/Random.h"

namespace {
struct Listener {
    int calls = 0;
    int last = 0;
    void On(int v) {
        ++calls;
        last = v;
    }
};
}  // namespace

TEST(Event, StartsWithOneEmptySubscriberAndRaisesWithoutOthers) {
    engine::Event<int> e;
    EXPECT_EQ(e.Count(), 1u);
    e.InvokeSafe(3);  // nothing to check beyond not failing
}

TEST(Event, MemberSubscriptionIsRemovedByOwnerAndMethod) {
    engine::Event<int> e;
    Listener a, b;
    e.Subscribe(&a, &Listener::On);
    e.Subscribe(&b, &Listener::On);
    e.InvokeSafe(5);
    e.Unsubscribe(&a, &Listener::On);
    e.InvokeSafe(7);
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(b.calls, 2);
    EXPECT_EQ(b.last, 7);
}

TEST(Event, SubscriberMayUnsubscribeItselfWhileRaised) {
    engine::Event<> e;
    int calls = 0;
    int token = 0;
    // The address of token is the key for removal; its value does not matter.
    e.Subscribe(&token, [&] {
        ++calls;
        e.Unsubscribe(&token);
    });
    e.InvokeSafe();
    e.InvokeSafe();
    EXPECT_EQ(calls, 1);
}

TEST(Event, ConcurrentSubscribersAreAllKept) {
    engine::Event<> e;
    // Sized once before the threads start, so the addresses used as owners stay put and differ.
    std::vector<int> owners(400);
    auto work = [&](int from) {
        for (int i = from; i < from + 100; ++i) e.Subscribe(&owners[i], [] {});
    };
    std::thread t1(work, 0), t2(work, 100), t3(work, 200), t4(work, 300);
    t1.join(), t2.join(), t3.join(), t4.join();
    // Four threads add 100 each, plus the one subscriber a new event starts with.
    EXPECT_EQ(e.Count(), 401u);
}

TEST(Random, SameSeedSameStream) {
    engine::Random::Seed(42);
    std::vector<float> a;
    for (int i = 0; i < 5; ++i) a.push_back(engine::Random::Range(0.0f, 10.0f));
    engine::Random::Seed(42);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(a[i], engine::Random::Range(0.0f, 10.0f));
}

TEST(Random, IntRangeExcludesMaxAndHandlesEmptyRange) {
    engine::Random::Seed(7);
    for (int i = 0; i < 1000; ++i) {
        int v = engine::Random::Range(2, 5);
        ASSERT_GE(v, 2);
        ASSERT_LT(v, 5);
    }
    // An empty range gives back its minimum.
    EXPECT_EQ(engine::Random::Range(3, 3), 3);
}
