// Match-making in the real game: the opponent list starts from its far end and spins through its
// panels before it comes to rest, so the opponent it lands on is not always the first panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnap.h"
#include "framework/GameManager.h"
#include "harness/GameHarness.h"
#include "screens/HUDManager.h"
#include "screens/MatchMaking.h"
#include "screens/MatchMakingItem.h"

namespace {

// Index of the panel the list came to rest on, how far its content travelled while spinning, and
// the distance from one panel to the next.
struct Spin {
    int landed = -1;
    float travelled = 0;
    float pitch = 0;
};

Spin SpinOnce(uint64_t i_Seed) {
    testing_harness::GameHarness game(i_Seed);
    game.Frames(3);
    MatchMaking& panel = *HUDManager::Instance()->GetMatchMaking();
    CorvaneSDKSlim::GameManager::Instance()->StartGame();
    game.Frames(1);
    engine::RectTransform* content = panel.Scroll()->GetComponent<engine::ScrollRect>()->Content();
    float lo = content->AnchoredPosition().x, hi = lo;
    Spin spin;
    const bool rested = game.Until(
        [&] {
            lo = std::min(lo, content->AnchoredPosition().x);
            hi = std::max(hi, content->AnchoredPosition().x);
            return panel.SelectedItem() != nullptr;
        },
        10);
    EXPECT_TRUE(rested) << "seed " << i_Seed;
    spin.travelled = hi - lo;
    const auto& items = panel.Items();
    if (items.size() >= 2)
        spin.pitch = items[1]->GetSceneObject().GetComponent<engine::RectTransform>()->WorldCenter().x -
                     items[0]->GetSceneObject().GetComponent<engine::RectTransform>()->WorldCenter().x;
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] == panel.SelectedItem()) spin.landed = static_cast<int>(i);
    return spin;
}

TEST(MatchMakingSpin, TheListRunsThroughSeveralPanelsAndLandsOnDifferentOnes) {
    std::set<int> landed;
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        const Spin spin = SpinOnce(seed);
        EXPECT_GT(spin.travelled, 3 * spin.pitch) << "seed " << seed << ": the list barely moved";
        landed.insert(spin.landed);
    }
    EXPECT_GT(landed.size(), 1u);
}

}  // namespace
