#pragma once
// A stable sort that allocates nothing for the short ranges the frame loop sorts (components woken
// together, calls falling due together): an insertion sort up to kShortRange elements, the
// standard stable sort (which takes a temporary buffer from the heap) beyond. Same order as
// std::stable_sort for the same comparison.
#include <algorithm>
#include <iterator>
#include <utility>

namespace engine {

template <class It, class Less>
void StableSort(It i_First, It i_Last, Less i_Less) {
    constexpr std::ptrdiff_t kShortRange = 64;
    if (i_Last - i_First > kShortRange) {
        std::stable_sort(i_First, i_Last, i_Less);
        return;
    }
    for (It i = i_First; i != i_Last; ++i) {
        if (i == i_First || !i_Less(*i, *std::prev(i))) continue;
        auto moving = std::move(*i);
        It hole = i;
        do {
            *hole = std::move(*std::prev(hole));
            --hole;
        } while (hole != i_First && i_Less(moving, *std::prev(hole)));
        *hole = std::move(moving);
    }
}

}  // namespace engine
