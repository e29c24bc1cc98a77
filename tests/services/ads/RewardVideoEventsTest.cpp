/*
 * Covers the record that holds a reward video's callbacks, and the error passed to its failure
 * event. A record is filled by ResetCallbacks or InjectCallBacks, and its On... methods then call
 * the subscribers in order with the record's own placement id.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/IAdNetworkError.h"
#include "services/RewardVideoEvents.h"

namespace {

using CorvaneSDKSlim::IAdNetworkError;
using CorvaneSDKSlim::RewardVideoEvents;

// A request record starts from copies of the global subscribers, then the request's own.
TEST(RewardVideoEvents, ResetPutsGlobalSubscribersFirstAndForgetsThePreviousRequest) {
    std::vector<std::string> seen;
    RewardVideoEvents global;
    global.CloseEvent.Add([&](const std::string& p, bool ok) { seen.push_back("global:" + p + (ok ? ":1" : ":0")); });
    RewardVideoEvents record;

    record.ResetCallbacks(global, {}, {}, [&](const std::string& p, bool) { seen.push_back("old:" + p); }, {}, "Revive");
    // The second reset drops the "old" subscriber before anything was raised, so it never shows
    // up. The global subscriber is copied in afresh and appears once, not twice.
    record.ResetCallbacks(global, {}, {}, [&](const std::string& p, bool) { seen.push_back("new:" + p); }, {}, "Unlock Skin");
    record.OnClosed(true);
    // Without callbacks of its own, the request still reaches the global subscriber, now with
    // placement "None".
    record.ResetCallbacks(global, {}, {}, {}, {}, "None");
    record.OnClosed(false);

    EXPECT_EQ(seen, (std::vector<std::string>{"global:Unlock Skin:1", "new:Unlock Skin", "global:Unlock Skin:0"}));
    EXPECT_EQ(global.CloseEvent.Count(), 1u);  // the global record is only read
}

TEST(RewardVideoEvents, InjectAppendsOrReplaces) {
    std::vector<std::string> seen;
    RewardVideoEvents a, b;
    a.PlacementId = "A";
    a.FailEvent.Add([&](const std::string& p, const IAdNetworkError& e) { seen.push_back("a:" + p + e.getDescription()); });
    b.FailEvent.Add([&](const std::string& p, const IAdNetworkError& e) { seen.push_back("b:" + p + e.getDescription()); });

    // True appends, so both subscribers hear the first failure; false replaces, which leaves only
    // b's for the second. Both report "A", because the placement comes from the record that raises
    // the event.
    a.InjectCallBacks(b, true);
    a.OnFailed(IAdNetworkError(7, "!"));
    a.InjectCallBacks(b, false);
    a.OnFailed(IAdNetworkError(7, "?"));

    EXPECT_EQ(seen, (std::vector<std::string>{"a:A!", "b:A!", "b:A?"}));
}

TEST(IAdNetworkError, TextCodesAreReadAsNumbers) {
    struct Case {
        const char* text;
        int code;
    } cases[] = {{"204", 204}, {"-5", -5}, {"", 0}, {"12x", 0}, {"no fill", 0}};
    // Text counts only if all of it is a number: "12x" gives 0 rather than 12, the same result as
    // "no fill".
    for (const Case& c : cases) {
        IAdNetworkError e(std::string(c.text), "unit");
        EXPECT_EQ(e.getCode(), c.code) << c.text;
        EXPECT_EQ(e.getErrorCode(), c.code) << c.text;
        EXPECT_EQ(e.getDescription(), "unit");
    }
}

}  // namespace
