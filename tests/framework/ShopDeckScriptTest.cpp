// The shop-deck scenario, played as the executable plays it: through the welcome screen's shop
// button, the shop tour's slot and deck taps and the close button; the level after it deals from
// the edited deck.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "framework/ScenarioRunner.h"
#include "framework/ScenarioScript.h"
#include "harness/GameHarness.h"
#include "screens/TutorialManager.h"
#include "services/StorageManager.h"

namespace {

TEST(ShopDeckScript, TheLevelAfterTheShopDealsFromTheEditedDeck) {
    testing_harness::GameHarness game;
    CorvaneSDKSlim::StorageManager::Instance()->SetCurrentLevel(5);  // as --first-level 5 does
    const auto script = CorvaneSDKSlim::ScenarioScript::Load(std::string(DUEL_TEST_DATA_DIR) + "/scripts/shop-deck.scn");
    std::ostringstream out, err;
    ASSERT_EQ(CorvaneSDKSlim::ScenarioRunner(game.Game(), out, err).Run(script), 0) << err.str();

    std::vector<nlohmann::json> states;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) states.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(states.size(), 3u);
    EXPECT_EQ(states[0]["deck"][2], "TNT");
    EXPECT_EQ(states[1]["deck"][2], "Football");
    const nlohmann::json& last = states[2];
    EXPECT_EQ(last["gameState"], "Playing");
    EXPECT_FALSE(TutorialManager::Instance()->IsTutorialActive());  // the tour ended with the shop
    std::vector<std::string> deck;
    for (const auto& d : last["deck"])
        if (d.is_string()) deck.push_back(d);
    EXPECT_EQ(std::count(deck.begin(), deck.end(), "TNT"), 0);
    ASSERT_FALSE(last["bar"].empty());
    for (const auto& card : last["bar"]) EXPECT_NE(std::find(deck.begin(), deck.end(), card), deck.end()) << card;
}

}  // namespace
