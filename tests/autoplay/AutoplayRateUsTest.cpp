// The rate-us popup covers the game when a listed level is won; the bot answers it with a tap as
// a person would, so the next duel is played, not cut off behind the popup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "autoplay/AutoplaySession.h"
#include "engine/storage/PlayerPrefs.h"
#include "screens/RateUsPopUp.h"

TEST(AutoplayRateUs, TheBotAnswersThePopupAndPlaysOn) {
    AutoplayOptions o;
    o.Seed = 3;  // wins level 6
    o.Levels = 2;
    o.FirstLevel = 6;
    AutoplaySession session(o);
    std::vector<DuelResult> duels;
    std::string blackList;
    const auto outcome = session.Run([&](const DuelResult& d) {
        duels.push_back(d);
        blackList = engine::PlayerPrefs::GetString(CorvaneSDKSlim::RateUsPopUp::k_BlackListKey);
    });
    EXPECT_EQ(outcome, AutoplaySession::eOutcome::Completed) << session.Problem();
    ASSERT_EQ(duels.size(), 2u);
    ASSERT_EQ(duels[0].Winner, DuelResult::eWinner::Player) << duels[0].ToJsonLine();
    EXPECT_EQ(blackList, "_6_") << "level 6 asked";
    EXPECT_FALSE(duels[1].TimedOut) << duels[1].ToJsonLine();
    EXPECT_NE(duels[1].Winner, DuelResult::eWinner::None);
}
