// The sound manager: stored mute switches applied to its sources, effects and music playing.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "framework/GameManagerBase.h"
#include "services/ServicesFixture.h"
#include "services/SoundManager.h"
#include "services/StorageManager.h"

namespace {

using CorvaneSDKSlim::SoundManager;
using CorvaneSDKSlim::StorageManager;
using engine::PlayerPrefs;

// The samples are silent because these tests tell clips apart by name in m_Audio->Played() and
// never look at their content.
engine::AudioClipPtr Clip(const char* i_Name) {
    return std::make_shared<engine::AudioClip>(i_Name, std::vector<float>(4000, 0.0f), 1, 1000);
}

// Launch can run more than once in a test: Relaunch takes the old scene down and a second Launch
// builds a new manager over the same preferences. A SoundManager pointer from before a Relaunch
// must not be used after it.
class SoundManagerTest : public services_test::ServicesFixture {
protected:
    // The storage manager, then a sound manager with its three sources, as the game scene holds them.
    SoundManager* Launch() {
        Create<StorageManager>("Storage");
        engine::SceneObject* root = m_Scene->CreateObject("SoundManager");
        // Components added inside a batch wake when it closes. Without it the manager would wake
        // at AddComponent, before its child sources exist and its fields are set.
        engine::SceneBatch batch(*m_Scene);
        auto source = [&](const char* i_Name) {
            auto* s = m_Scene->CreateObject(i_Name, root)->AddComponent<engine::AudioSource>();
            // Keeps the sources from starting by themselves, so Played() holds only what a test
            // asked for.
            s->SetPlayOnAwake(false);
            return s;
        };
        auto* m = root->AddComponent<SoundManager>();
        m->MusicSource = source("Music");
        m->SFXGameAudioSource = source("SFX Game");
        m->SFXUIAudioSource = source("SFX UI");
        m->UIClickSFX = Clip("click");
        batch.Close();
        return m;
    }
};

// Each case writes the two preference keys before the manager exists, then reads the mute state of
// the sources straight after creation, with no call to a setter in between.
TEST_F(SoundManagerTest, StoredSwitchesAreAppliedWhenTheManagerIsCreated) {
    struct Case {
        int music, sfx;  // stored values, -1: absent
        bool musicMuted, sfxMuted;
    };
    // Only a stored 1 mutes. The last case stores 2 for music and 0 for effects, and both read as
    // not muted, just as absent keys do.
    for (const Case& c : {Case{-1, -1, false, false}, Case{1, -1, true, false}, Case{-1, 1, false, true},
                          Case{1, 1, true, true}, Case{2, 0, false, false}}) {
        Relaunch();
        // Preferences outlive a Relaunch, so the values of the previous case have to be wiped or
        // an absent key would still be found.
        PlayerPrefs::DeleteAll();
        if (c.music >= 0) PlayerPrefs::SetInt("IsMusicMuted", c.music);
        if (c.sfx >= 0) PlayerPrefs::SetInt("IsSFXMuted", c.sfx);
        SoundManager* m = Launch();
        EXPECT_EQ(m->MusicSource->Mute(), c.musicMuted) << c.music << "/" << c.sfx;
        EXPECT_EQ(m->SFXGameAudioSource->Mute(), c.sfxMuted) << c.music << "/" << c.sfx;
        // The one effects switch governs both effect sources, so they share an expected value.
        EXPECT_EQ(m->SFXUIAudioSource->Mute(), c.sfxMuted) << c.music << "/" << c.sfx;
    }
}

TEST_F(SoundManagerTest, EachSwitchLeavesTheOtherSourcesAsTheyWereAndSurvivesARestart) {
    SoundManager* m = Launch();
    m->SetMusicMute(true);
    EXPECT_TRUE(m->MusicSource->Mute());
    EXPECT_FALSE(m->SFXGameAudioSource->Mute());
    EXPECT_FALSE(m->SFXUIAudioSource->Mute());
    // Music goes from muted back to audible while effects go from audible to muted, so each toggle
    // is seen working from a different starting state.
    m->ToggleMusicMute();
    m->ToggleSFXMute();
    EXPECT_FALSE(m->MusicSource->Mute());
    EXPECT_TRUE(m->SFXGameAudioSource->Mute());
    EXPECT_TRUE(m->SFXUIAudioSource->Mute());
    // The default of -1 tells a key that was never written from a stored 0, which is what unmuting
    // music must leave behind.
    EXPECT_EQ(PlayerPrefs::GetInt("IsSFXMuted", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("IsMusicMuted", -1), 0);

    // The new manager has nothing but the preferences to go by: effects stored as 1 come back
    // muted, music stored as 0 does not.
    Relaunch();
    m = Launch();
    EXPECT_FALSE(m->MusicSource->Mute());
    EXPECT_TRUE(m->SFXGameAudioSource->Mute());
    EXPECT_TRUE(m->IsSFXMuted());
}

TEST_F(SoundManagerTest, EffectsPlayOnlyAtAPositiveVolumeScale) {
    SoundManager* m = Launch();
    // Zero and negative scales are dropped before the audio device, so nothing is recorded at all.
    // A muted source differs: its sound is still recorded, with gain 0.
    for (float scale : {0.0f, -0.5f}) m->PlaySFX(Clip("hit"), scale);
    EXPECT_TRUE(m_Audio->Played().empty());
    m->PlaySFX(Clip("hit"), 0.5f);
    ASSERT_EQ(m_Audio->Played().size(), 1u);
    EXPECT_EQ(m_Audio->Played()[0].clip, "hit");
    EXPECT_FLOAT_EQ(m_Audio->Played()[0].gain, 0.5f);
    EXPECT_FALSE(m_Audio->Played()[0].loop);
}

TEST_F(SoundManagerTest, ClickPlaysOnceOnTheInterfaceSourceAndNeedsThatSource) {
    SoundManager* m = Launch();
    m->SetSFXMute(true);
    m->PlayUIClickSound();
    ASSERT_EQ(m_Audio->Played().size(), 1u);
    EXPECT_EQ(m_Audio->Played()[0].clip, "click");
    EXPECT_EQ(m_Audio->Played()[0].gain, 0.0f);  // muted: plays silently
    // A missing interface source makes the click a no-op; it does not fall back to another source,
    // so the count stays at 1.
    m->SFXUIAudioSource = nullptr;
    m->PlayUIClickSound();
    EXPECT_EQ(m_Audio->Played().size(), 1u);
}

TEST_F(SoundManagerTest, PlayMusicMakesTheClipTheMusicSourcesClip) {
    SoundManager* m = Launch();
    // The loop flag is set on the source by the test. PlayMusic plays through the source's own
    // clip, so the flag reaches the played sound, whereas PlaySFX gives a sound that does not
    // loop.
    m->MusicSource->SetLoop(true);
    m->PlayMusic(Clip("theme"));
    EXPECT_EQ(m->MusicSource->Clip()->Name(), "theme");
    EXPECT_TRUE(m->MusicSource->IsPlaying());
    ASSERT_EQ(m_Audio->Played().size(), 1u);
    EXPECT_TRUE(m_Audio->Played()[0].loop);
}

TEST_F(SoundManagerTest, ListensToGameResetOnlyWhileEnabled) {
    using CorvaneSDKSlim::GameManagerV1::GameManagerBase;
    // The event is static and may already have listeners, so the test compares against this count
    // rather than against zero.
    const size_t before = GameManagerBase::OnGameReset.Count();
    SoundManager* m = Launch();
    EXPECT_EQ(GameManagerBase::OnGameReset.Count(), before + 1);
    GameManagerBase::OnGameReset.InvokeSafe();
    m->SetEnabled(false);
    EXPECT_EQ(GameManagerBase::OnGameReset.Count(), before);
    // Subscribes again first; otherwise the count after the teardown would already be back at its
    // start and prove nothing.
    m->SetEnabled(true);
    Relaunch();  // tearing the scene down unsubscribes too
    EXPECT_EQ(GameManagerBase::OnGameReset.Count(), before);
    // Raised once more with the manager gone: a subscription left behind would call into a
    // destroyed object here.
    GameManagerBase::OnGameReset.InvokeSafe();
}

// The game scene names the sources as children; a manager built that way finds them itself, and
// every button's click sounds through it while it is enabled.
TEST_F(SoundManagerTest, FindsItsNamedSourcesAndClicksForEveryButtonWhileEnabled) {
    Create<StorageManager>("Storage");
    engine::SceneObject* root = m_Scene->CreateObject("SoundManager");
    SoundManager* m = nullptr;
    {
        engine::SceneBatch batch(*m_Scene);
        for (const char* name : {"Music", "SFX Game", "SFX UI"})
            m_Scene->CreateObject(name, root)->AddComponent<engine::AudioSource>()->SetPlayOnAwake(false);
        m = root->AddComponent<SoundManager>();
        // Only the sources are found by name; the clips still have to be assigned.
        m->UIClickSFX = Clip("click");
        m->HitSFX = Clip("hit");
        batch.Close();
    }
    // The test never sets the source fields, so a value here can only come from the manager's own
    // search.
    ASSERT_NE(m->MusicSource, nullptr);
    EXPECT_EQ(&m->MusicSource->GetSceneObject(), root->FindDeep("Music"));
    EXPECT_EQ(&m->SFXGameAudioSource->GetSceneObject(), root->FindDeep("SFX Game"));
    EXPECT_EQ(&m->SFXUIAudioSource->GetSceneObject(), root->FindDeep("SFX UI"));

    // The button is created after the manager woke, so the click sound must also reach buttons
    // that did not exist at that time.
    auto* button = m_Scene->CreateObject("Play")->AddComponent<engine::Button>();
    button->Press();
    m->PlayGameSound(SoundManager::eGameSound::Hit);
    m->PlayGameSound(SoundManager::eGameSound::Blast);  // no clip: nothing
    ASSERT_EQ(m_Audio->Played().size(), 2u);
    EXPECT_EQ(m_Audio->Played()[0].clip, "click");
    EXPECT_EQ(m_Audio->Played()[1].clip, "hit");
    m->SetEnabled(false);
    button->Press();
    EXPECT_EQ(m_Audio->Played().size(), 2u);
}

// The static call must not bring a manager into being as a side effect, hence the check that there
// is still no instance.
TEST_F(SoundManagerTest, GameSoundsWithoutAManagerCreateNone) {
    SoundManager::PlayIfPresent(SoundManager::eGameSound::Throw);
    EXPECT_TRUE(SoundManager::IsInstanceNull());
    EXPECT_TRUE(m_Audio->Played().empty());
}

}  // namespace
