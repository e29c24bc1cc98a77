// The small building blocks behind the tween pool.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <memory>

#include "engine/core/Random.h"
#include "engine/tween/SmallFunction.h"
#include "engine/tween/TweenLinkIndex.h"

namespace {

using engine::SmallFunction;
using engine::TweenLinkIndex;

// Runs the same random operations on the index and on a std::map, which serves as the reference
// answer. The fixed seed makes a failure repeatable.
TEST(TweenLinkIndex, AgreesWithAMapUnderRandomInsertAndErase) {
    // Few distinct keys packed closely, so probe runs collide and wrap and deletions must shift.
    std::array<char, 300> objects{};
    TweenLinkIndex index;
    std::map<const void*, uint32_t> reference;
    engine::Random::Seed(3);
    for (int i = 0; i < 20000; ++i) {
        const void* key = &objects[static_cast<size_t>(engine::Random::Range(0, 300))];
        if (engine::Random::Value() < 0.55f) {
            // The step number is the value, so an entry left over from an earlier insert cannot
            // match the reference.
            const uint32_t head = static_cast<uint32_t>(i);
            index.Set(key, head);
            reference[key] = head;
        } else {
            index.Erase(key);
            reference.erase(key);
        }
        // Looks up all 300 keys, absent ones included, so both lost entries and erased ones that
        // linger are caught. Checking every 97th step keeps the run short.
        if (i % 97 == 0)
            for (const char& o : objects) {
                auto it = reference.find(&o);
                ASSERT_EQ(index.Find(&o), it == reference.end() ? TweenLinkIndex::kNone : it->second) << i;
            }
    }
    EXPECT_EQ(index.Size(), reference.size());
    EXPECT_EQ(index.Find(nullptr), TweenLinkIndex::kNone);
}

TEST(SmallFunction, SmallCapturesStayInlineLargeOnesStillWork) {
    int hits = 0;
    int* p = &hits;
    auto small = [p] { ++*p; };
    EXPECT_TRUE(SmallFunction<void()>::StoresInline<decltype(small)>());
    EXPECT_TRUE(SmallFunction<void()>::StoresInline<std::function<void()>>());
    std::array<int, 16> big{};
    big[15] = 5;
    // A pointer plus sixteen ints is too large for the inline buffer.
    auto large = [p, big] { *p += big[15]; };
    EXPECT_FALSE(SmallFunction<void()>::StoresInline<decltype(large)>());

    SmallFunction<void()> a = small, b = large;
    SmallFunction<void()> c = b;  // copies the heap-held callable
    a();
    b();
    c();
    // 1 from the small callable and 5 from each of the two large ones; the moved one later adds 5
    // more.
    EXPECT_EQ(hits, 11);
    SmallFunction<void()> moved = std::move(b);
    EXPECT_FALSE(b);
    moved();
    EXPECT_EQ(hits, 16);
}

TEST(SmallFunction, EmptySourcesStayEmptyAndCapturesAreReleased) {
    // An empty source must convert to an empty wrapper, otherwise the bool test would pass and the
    // call would hit nothing callable.
    void (*none)() = nullptr;
    EXPECT_FALSE(SmallFunction<void()>(none));
    EXPECT_FALSE(SmallFunction<void()>(std::function<void()>()));
    EXPECT_TRUE(SmallFunction<void()>([] {}));
    auto shared = std::make_shared<int>(1);
    {
        SmallFunction<int()> f = [shared] { return *shared; };
        SmallFunction<int()> g = f;
        // The local pointer, the capture in f and the separate copy in g.
        EXPECT_EQ(shared.use_count(), 3);
        f = nullptr;
        EXPECT_EQ(g(), 1);
    }
    EXPECT_EQ(shared.use_count(), 1);
}

}  // namespace
