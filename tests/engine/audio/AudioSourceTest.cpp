// Sound sources over the null device: what is asked to play, mute, pause, the end of a clip.
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/Reflector.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace {

// Builds a silent mono clip, since these tests look at requests and timing, not at sound. At 1000
// samples a second, 0.5 s becomes 500 samples.
engine::AudioClipPtr MakeClip(const std::string& i_Name, float i_Seconds) {
    const int rate = 1000;
    return std::make_shared<engine::AudioClip>(i_Name, std::vector<float>(static_cast<size_t>(i_Seconds * rate), 0.0f), 1, rate);
}

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        auto device = std::make_unique<engine::NullAudioDevice>();
        // The raw pointer is taken before the move, because the unique_ptr is empty afterwards and
        // the tests still need the null device's own methods, such as Played and Gain.
        m_Device = device.get();
        engine::AudioDevice::Install(std::move(device));
        m_Scene = std::make_unique<engine::Scene>();
        m_App = std::make_unique<engine::Application>(*m_Scene);
    }
    void TearDown() override {
        // The order matters: the application was built on a reference to the scene, so it goes
        // first, and the scene's sources go while a device is still installed. The clip library is
        // static and would otherwise carry clips into the next test.
        m_App.reset();
        m_Scene.reset();
        engine::AudioDevice::Install(nullptr);
        engine::AudioClipLibrary::Clear();
    }
    // A source created without playing on wake, so each test starts silent.
    engine::AudioSource* MakeSource() {
        engine::SceneObject* o = m_Scene->CreateObject("source");
        // The batch holds back waking until Close, so SetPlayOnAwake(false) takes effect in time.
        // Set after Close, it would come too late to stop a play on wake.
        engine::SceneBatch batch(*m_Scene);
        auto* s = o->AddComponent<engine::AudioSource>();
        s->SetPlayOnAwake(false);
        batch.Close();
        return s;
    }

    // Not owned: ownership went to AudioDevice::Install in SetUp, so this pointer must not be used
    // once TearDown has replaced the device.
    engine::NullAudioDevice* m_Device = nullptr;
    std::unique_ptr<engine::Scene> m_Scene;
    std::unique_ptr<engine::Application> m_App;
};

// Both clips last 0.5 s. After 0.4 s the single play is still going; after 0.6 s in total it has
// ended, while the looped one carries on.
TEST_F(AudioSourceTest, ClipPlaysForItsLengthUnlessItLoops) {
    auto* once = MakeSource();
    once->SetClip(MakeClip("hit", 0.5f));
    auto* looped = MakeSource();
    looped->SetClip(MakeClip("music", 0.5f));
    looped->SetLoop(true);
    once->Play();
    looped->Play();
    ASSERT_EQ(m_Device->Played().size(), 2u);
    EXPECT_EQ(m_Device->Played()[0].clip, "hit");
    EXPECT_TRUE(m_Device->Played()[1].loop);
    m_App->StepSeconds(0.4f);
    EXPECT_TRUE(once->IsPlaying());
    m_App->StepSeconds(0.2f);
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_TRUE(looped->IsPlaying());
}

TEST_F(AudioSourceTest, TheDeviceKeepsOnlyTheLatestRecordsOfAnEndlessRun) {
    auto* source = MakeSource();
    source->SetClip(MakeClip("tick", 0.01f));
    // Three times the limit plus 7 forces old records out repeatedly and does not finish on a
    // multiple of the limit. The bounds below accept anything from half the limit to the limit, so
    // the device may drop old records in blocks.
    const size_t plays = engine::NullAudioDevice::kMaxRecords * 3 + 7;
    for (size_t i = 0; i < plays; ++i) source->Play();
    const auto& played = m_Device->Played();
    EXPECT_LE(played.size(), engine::NullAudioDevice::kMaxRecords);
    EXPECT_GE(played.size(), engine::NullAudioDevice::kMaxRecords / 2);
    // The newest request is still the last record, voices numbered in order before it.
    for (size_t i = 1; i < played.size(); ++i) ASSERT_LT(played[i - 1].voice, played[i].voice);
    EXPECT_EQ(played.back().clip, "tick");
}

TEST_F(AudioSourceTest, PausedTimeDoesNotCountTowardsTheEnd) {
    auto* s = MakeSource();
    s->SetClip(MakeClip("hit", 0.5f));
    s->Play();
    m_App->StepSeconds(0.3f);
    s->Pause();
    EXPECT_FALSE(s->IsPlaying());
    // The clip has played 0.3 s of its 0.5 s. If this paused second counted, it would be over
    // before UnPause; as it does not, the last 0.3 s step brings the played time to 0.6 s and ends
    // it.
    m_App->StepSeconds(1.0f);
    s->UnPause();
    EXPECT_TRUE(s->IsPlaying());
    m_App->StepSeconds(0.3f);
    EXPECT_FALSE(s->IsPlaying());
}

TEST_F(AudioSourceTest, MuteSilencesEverythingTheSourcePlaysWithoutStoppingIt) {
    auto* s = MakeSource();
    s->SetClip(MakeClip("music", 5.0f));
    s->SetVolume(0.8f);
    s->Play();
    s->PlayOneShot(MakeClip("click", 5.0f), 0.5f);
    // Records are in request order, so index 0 is the clip started by Play and index 1 is the
    // one-shot.
    const engine::VoiceId main = m_Device->Played()[0].voice;
    const engine::VoiceId shot = m_Device->Played()[1].voice;
    // A one-shot's gain is its own scale times the source volume: 0.5 * 0.8 = 0.4.
    EXPECT_FLOAT_EQ(m_Device->Gain(shot), 0.4f);
    s->SetMute(true);
    EXPECT_EQ(m_Device->Gain(main), 0.0f);
    EXPECT_EQ(m_Device->Gain(shot), 0.0f);
    EXPECT_TRUE(s->IsPlaying());
    // A one-shot asked for while muted is still sent to the device, but at gain 0, so the request
    // appears in the records.
    s->PlayOneShot(MakeClip("muted", 1.0f), 1.0f);
    EXPECT_EQ(m_Device->Played().back().gain, 0.0f);
    s->SetMute(false);
    // Unmuting has to bring back two different gains, 0.8 and 0.4, so a single value restored to
    // both voices would fail.
    EXPECT_FLOAT_EQ(m_Device->Gain(main), 0.8f);
    EXPECT_FLOAT_EQ(m_Device->Gain(shot), 0.4f);
}

TEST_F(AudioSourceTest, StopAndDisableEndEveryVoiceOfTheSource) {
    auto* s = MakeSource();
    s->SetClip(MakeClip("music", 5.0f));
    s->Play();
    s->PlayOneShot(MakeClip("a", 5.0f));
    s->PlayOneShot(MakeClip("b", 5.0f));
    // One main voice and two one-shots overlap; a one-shot does not replace what is already
    // playing.
    EXPECT_EQ(m_Device->ActiveCount(), 3u);
    s->Stop();
    EXPECT_EQ(m_Device->ActiveCount(), 0u);
    s->Play();
    s->PlayOneShot(MakeClip("c", 5.0f));
    // Disabling must silence the one-shot as well as the main clip, just as Stop did above.
    s->SetEnabled(false);
    EXPECT_EQ(m_Device->ActiveCount(), 0u);
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysWhenEnabledAndPlayRestarts) {
    engine::SceneObject* o = m_Scene->CreateObject("music");
    {
        engine::SceneBatch batch(*m_Scene);
        // The clip is set inside the batch because the source wakes at Close and needs something
        // to play by then. Play on wake is left at its default here, unlike in MakeSource.
        o->AddComponent<engine::AudioSource>()->SetClip(MakeClip("theme", 2.0f));
        batch.Close();
    }
    auto* s = o->GetComponent<engine::AudioSource>();
    EXPECT_TRUE(s->IsPlaying());
    ASSERT_EQ(m_Device->Played().size(), 1u);
    s->Play();
    EXPECT_EQ(m_Device->ActiveCount(), 1u);  // the first voice was replaced, not doubled
    EXPECT_EQ(m_Device->Played().size(), 2u);
}

TEST_F(AudioSourceTest, DataNamesClipsFromTheLibraryAndRejectsUnknownOnes) {
    engine::AudioClipLibrary::Add(MakeClip("ui_click", 0.1f));
    auto* s = MakeSource();
    // The data holds only a clip name, which is looked up in AudioClipLibrary, so the clip has to
    // be added before reading. The volume 0.5 is exact in a float, which allows the plain
    // comparison below.
    engine::Json good = {{"clip", "ui_click"}, {"volume", 0.5}, {"loop", true}};
    engine::ReadFromJson(good, *s, "templates/Sound.json");
    ASSERT_TRUE(s->Clip());
    EXPECT_EQ(s->Clip()->Name(), "ui_click");
    EXPECT_EQ(s->Volume(), 0.5f);
    EXPECT_TRUE(s->Loop());

    engine::Json bad = {{"clip", "no_such_clip"}};
    try {
        engine::ReadFromJson(bad, *s, "templates/Sound.json");
        // Reached only if no exception was thrown; without it, an accepted unknown clip would pass
        // unnoticed.
        ADD_FAILURE() << "unknown clip accepted";
    } catch (const engine::AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("no_such_clip"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("templates/Sound.json"), std::string::npos) << e.what();
    }
    // A volume above 1 is refused as bad data, not clamped.
    EXPECT_THROW(engine::ReadFromJson(engine::Json{{"volume", 1.5}}, *s, "templates/Sound.json"), engine::AssetError);
}

TEST(AudioClip, RejectsUnusableFormats) {
    // Three samples cannot fill whole stereo frames. The next two lines try three channels and a
    // rate of zero.
    EXPECT_THROW(engine::AudioClip("c", {0, 0, 0}, 2, 44100), std::invalid_argument);
    EXPECT_THROW(engine::AudioClip("c", {0, 0}, 3, 44100), std::invalid_argument);
    EXPECT_THROW(engine::AudioClip("c", {0, 0}, 1, 0), std::invalid_argument);
    // Length counts frames, not samples: 88200 samples / 2 channels / 44100 a second = 1 s.
    EXPECT_FLOAT_EQ(engine::AudioClip("c", std::vector<float>(44100 * 2), 2, 44100).Length(), 1.0f);
}

}  // namespace
