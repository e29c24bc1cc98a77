// Consent on the real game: the mediation network has the player's consent only once the player
// accepts on the consent screen; until then it starts, and videos are requested, without it. A
// consent given in an earlier session holds from the network's start.
#include <gtest/gtest.h>

#include "engine/platform/MediationLocalClient.h"
#include "engine/ui/UiTestDriver.h"
#include "harness/GameHarness.h"
#include "services/MAXMediation.h"
#include "services/StorageManager.h"
#include "ui/MenuManager.h"

using namespace CorvaneSDKSlim;

namespace {

class ConsentTest : public ::testing::Test {
protected:
    // The network the adapter talks to, once the ads manager has started it.
    engine::MediationLocalClient* Network() {
        MAXMediation* max = m_Game.Scene().FindComponent<MAXMediation>(true);
        return max ? dynamic_cast<engine::MediationLocalClient*>(max->Client().get()) : nullptr;
    }
    // Until the network started and the first video was asked for.
    bool UntilVideosRequested() {
        return m_Game.App().StepUntil([&] { return Network() && Network()->IsInitialized() && Network()->LoadRequests() > 0; },
                                      60 * 40);
    }

    testing_harness::GameHarness m_Game;
};

TEST_F(ConsentTest, VideosAreRequestedWithoutConsentUntilThePlayerAccepts) {
    ASSERT_FALSE(StorageManager::Instance()->IsGDPRConsentGiven());
    ASSERT_TRUE(UntilVideosRequested());
    EXPECT_FALSE(Network()->HasUserConsent());

    MenuManager::Instance()->OpenMenuScreen("Screen_GDPR");
    m_Game.Seconds(0.5f);
    EXPECT_FALSE(Network()->HasUserConsent()) << "showing the screen is no answer";
    ASSERT_TRUE(engine::UiTestDriver::Tap("AcceptButton"));
    m_Game.Frames(engine::UiTestDriver::FramesFor(0));
    EXPECT_TRUE(Network()->HasUserConsent());
    EXPECT_TRUE(StorageManager::Instance()->IsGDPRConsentGiven());
}

TEST_F(ConsentTest, AConsentStoredEarlierHoldsFromTheNetworksStart) {
    StorageManager::Instance()->SetIsGDPRConsentGiven(true);
    ASSERT_TRUE(UntilVideosRequested());
    EXPECT_TRUE(Network()->HasUserConsent());
}

}  // namespace
