// Sound in the real game: headless runs play through the null device, the scene's sound manager
// has its sources and effects, and the mute switches survive a restart of the game itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "framework/DuelGame.h"
#include "harness/GameHarness.h"
#include "services/SoundManager.h"

namespace {

using CorvaneSDKSlim::SoundManager;

// Checks which clips a headless game hands to the audio device, and that the effects mute reaches
// its sources and outlasts the game object. The first test reads the null device's record of
// played clips. The second builds three games in turn over one preferences file, which carries the
// setting from each to the next. SoundManager::Instance() is asked for only while a game is alive,
// and again for each new game.
TEST(GameSound, HeadlessPlaysTheGamesEffectsThroughTheNullDevice) {
    testing_harness::GameHarness game(3);
    game.Frames(2);
    auto* device = dynamic_cast<engine::NullAudioDevice*>(&engine::AudioDevice::Current());
    ASSERT_NE(device, nullptr) << engine::AudioDevice::Current().Name();
    SoundManager* m = SoundManager::Instance();
    ASSERT_NE(m->SFXGameAudioSource, nullptr);
    ASSERT_NE(m->SFXUIAudioSource, nullptr);
    ASSERT_NE(m->MusicSource, nullptr);
    // Drops anything played during start-up, so the exact list below holds only the four sounds
    // requested here.
    device->ClearRecords();
    for (auto s : {SoundManager::eGameSound::Throw, SoundManager::eGameSound::Hit, SoundManager::eGameSound::Blast})
        SoundManager::PlayIfPresent(s);
    m->PlayUIClickSound();
    std::vector<std::string> played;
    for (const auto& p : device->Played()) played.push_back(p.clip);
    EXPECT_EQ(played, (std::vector<std::string>{"Throw", "Hit", "Blast", "UIClick"}));
}

TEST(GameSound, MuteSwitchesSurviveARestart) {
    // The process id keeps test runs going on at the same time from sharing a file.
    const auto prefs = std::filesystem::temp_directory_path() / ("duel-sound-" + std::to_string(::getpid()) + ".db");
    CorvaneSDKSlim::DuelGameOptions o;
    o.PrefsPath = prefs;
    {
        // The inner scope destroys this game before the next one opens the same file.
        CorvaneSDKSlim::DuelGame game(o);
        game.App().StepFrames(1);
        SoundManager::Instance()->SetSFXMute(true);
    }
    {
        CorvaneSDKSlim::DuelGame game(o);
        SoundManager* m = SoundManager::Instance();
        EXPECT_TRUE(m->IsSFXMuted());
        EXPECT_FALSE(m->IsMusicMuted());
        // Both effect sources must follow the one switch, while music has its own.
        EXPECT_TRUE(m->SFXGameAudioSource->Mute());
        EXPECT_TRUE(m->SFXUIAudioSource->Mute());
        EXPECT_FALSE(m->MusicSource->Mute());
        // Unmuting has to be saved too, which the third game shows.
        m->ToggleSFXMute();
    }
    {
        CorvaneSDKSlim::DuelGame game(o);
        EXPECT_FALSE(SoundManager::Instance()->SFXUIAudioSource->Mute());
    }
    // SQLite may leave -wal and -shm files beside the database; removing a file that does not
    // exist is not an error.
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(prefs.string() + suffix);
}

}  // namespace
