#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/StableSort.h"

// Equal keys keep their order, as the standard stable sort keeps them, on either side of the
// short-range limit (insertion sort below it, the standard sort above).
TEST(StableSort, MatchesTheStandardStableSort) {
    for (int size : {0, 1, 2, 3, 17, 64, 65, 300}) {
        SCOPED_TRACE(size);
        std::vector<std::pair<int, int>> items;  // (key, position)
        uint32_t state = 12345u + static_cast<uint32_t>(size);
        for (int i = 0; i < size; ++i) {
            state = state * 1664525u + 1013904223u;
            items.emplace_back(static_cast<int>(state >> 28), i);  // 16 keys: many ties
        }
        auto byKey = [](const std::pair<int, int>& a, const std::pair<int, int>& b) { return a.first < b.first; };
        std::vector<std::pair<int, int>> expected = items;
        std::stable_sort(expected.begin(), expected.end(), byKey);
        engine::StableSort(items.begin(), items.end(), byKey);
        EXPECT_EQ(items, expected);
    }
}
