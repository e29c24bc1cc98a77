// The haptics gate: the registry's master switch and the player's vibration setting, in that order.
#include <gtest/gtest.h>

#include "engine/platform/Haptics.h"
#include "framework/Managers.h"
#include "services/HapticManager.h"
#include "services/ServicesFixture.h"
#include "services/StorageManager.h"

namespace {

using CorvaneSDKSlim::HapticManager;
using CorvaneSDKSlim::Managers;
using CorvaneSDKSlim::StorageManager;
using engine::Haptics;
using engine::PlayerPrefs;

// Checks when a request gets through HapticManager to the engine's haptics, and what it carries
// when it does. The storage and registry objects are created before the haptic call, because the
// gate consults both. Results are read from static counters and the last recorded request, so the
// table test resets them on every round.
class HapticManagerTest : public services_test::ServicesFixture {};

TEST_F(HapticManagerTest, PlaysOnlyWithTheRegistrySwitchAndTheVibrationSettingOn) {
    struct Case {
        bool registry;  // a manager registry exists
        bool enabled;   // its IsHapticEnabled
        int vibration;  // stored IsVibrationOn, -1: absent
        bool plays;
    };
    // A stored 2 counts as off and an absent setting counts as on, so only a stored 1 or no entry
    // at all plays, and then only with the registry present and enabled.
    const Case cases[] = {
        {false, false, -1, false}, {false, true, 1, false},  {true, false, -1, false}, {true, false, 1, false},
        {true, true, 0, false},    {true, true, 2, false},   {true, true, 1, true},    {true, true, -1, true},
    };
    for (const Case& c : cases) {
        // Relaunch removes the last round's registry with its scene but keeps the preference
        // store, so the store has to be emptied separately.
        Relaunch();
        PlayerPrefs::DeleteAll();
        Haptics::ResetCounters();
        Create<StorageManager>("Storage");
        if (c.vibration >= 0) PlayerPrefs::SetInt("IsVibrationOn", c.vibration);
        if (c.registry) Create<Managers>("Managers")->IsHapticEnabled = c.enabled;
        HapticManager* h = Create<HapticManager>("Haptics");
        h->Haptic(HapticTypes::HeavyImpact, false, true);
        EXPECT_EQ(Haptics::PatternRequests(), c.plays ? 1u : 0u)
            << "registry " << c.registry << " enabled " << c.enabled << " vibration " << c.vibration;
        EXPECT_TRUE(Managers::IsInstanceNull() != c.registry) << "the gate must not create the registry";
    }
}

TEST_F(HapticManagerTest, PassesThePatternAndFlagsAndMapsUnknownTypesToSuccess) {
    Create<StorageManager>("Storage");
    Create<Managers>("Managers")->IsHapticEnabled = true;
    HapticManager* h = Create<HapticManager>("Haptics");

    h->Haptic(HapticTypes::Warning, true, false);
    EXPECT_EQ(Haptics::LastRequest().type, static_cast<int>(HapticTypes::Warning));
    EXPECT_TRUE(Haptics::LastRequest().defaultToRegularVibrate);
    EXPECT_FALSE(Haptics::LastRequest().allowVibrationOnLegacyDevices);

    // These calls leave the flags out, and the expected defaults are the opposite of those passed
    // with Warning, so values left over from that request would show.
    for (int type : {9, -1, 7}) {
        h->Haptic(static_cast<HapticTypes>(type));
        EXPECT_EQ(Haptics::LastRequest().type, static_cast<int>(HapticTypes::Success)) << type;
        EXPECT_FALSE(Haptics::LastRequest().defaultToRegularVibrate);
        EXPECT_TRUE(Haptics::LastRequest().allowVibrationOnLegacyDevices);
    }
    h->Haptic(HapticTypes::Selection);
    EXPECT_EQ(Haptics::LastRequest().type, static_cast<int>(HapticTypes::Selection));
    // Only the three mapped values count as Success; the Selection request keeps its own type.
    EXPECT_EQ(Haptics::PatternRequests(static_cast<int>(HapticTypes::Success)), 3u);

    // Plain vibrations have their own counter, which the pattern requests above must have left at
    // zero.
    h->DummyFunction();
    EXPECT_EQ(Haptics::VibrationRequests(), 1u);
}

}  // namespace
