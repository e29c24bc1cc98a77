// The sound output of window runs, through SDL's "disk" driver so the test reads back exactly
// what was mixed: a voice is heard at its gain, stops, pauses, loops, and a missing output is a
// device error.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>
#include <unistd.h>

#include "engine/audio/MixerAudioDevice.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/platform/DeviceError.h"
#include "harness/ScopedEnv.h"

namespace {

using testing_harness::ScopedEnv;

// A mono 440 Hz sine whose peak is i_Level, so the expected output peak can be worked out from
// level and gain.
engine::AudioClipPtr Tone(float i_Seconds, float i_Level = 0.5f) {
    const int rate = 22050;
    std::vector<float> s(static_cast<size_t>(i_Seconds * rate));
    for (size_t i = 0; i < s.size(); ++i) s[i] = i_Level * std::sin(2.0f * 3.14159265f * 440.0f * float(i) / rate);
    return std::make_shared<engine::AudioClip>("tone", std::move(s), 1, rate);
}

class MixerAudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time from writing to one file.
        m_File = std::filesystem::temp_directory_path() / ("duel-mix-" + std::to_string(::getpid()) + ".raw");
        // SDL reads these variables when audio is opened, so they must be set before a test
        // constructs its device. The optionals let the overrides start here and end in TearDown.
        m_Driver.emplace("SDL_AUDIODRIVER", "disk");
        m_Out.emplace("SDL_DISKAUDIOFILE", m_File.c_str());
    }
    void TearDown() override {
        m_Out.reset();
        m_Driver.reset();
        std::filesystem::remove(m_File);
    }
    // Largest sample the output received (16-bit stereo at the device's rate).
    int Peak() const {
        std::ifstream in(m_File, std::ios::binary);
        int peak = 0;
        // Samples are widened to int before abs, so -32768 gives 32768 without overflow. An empty
        // or unreadable file gives a peak of 0.
        int16_t s;
        while (in.read(reinterpret_cast<char*>(&s), sizeof(s))) peak = std::max(peak, std::abs(int(s)));
        return peak;
    }
    // Polls every 5 ms and returns true once the voice has ended, or false if it is still active
    // after i_Seconds. The steady clock keeps the limit correct if the system time changes.
    static bool WaitWhileActive(engine::MixerAudioDevice& i_Device, engine::VoiceId i_Voice, double i_Seconds) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(i_Seconds);
        while (i_Device.IsActive(i_Voice)) {
            if (std::chrono::steady_clock::now() > until) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    std::filesystem::path m_File;
    std::optional<ScopedEnv> m_Driver, m_Out;
};

TEST_F(MixerAudioDeviceTest, AVoiceIsMixedAtItsGainAndEndsWithItsClip) {
    {
        // The inner block destroys the device before Peak runs, so the output file is closed and
        // complete when it is read.
        engine::MixerAudioDevice device;
        EXPECT_STREQ(device.DriverName(), "disk");
        const engine::VoiceId voice = device.Play(Tone(0.15f), 0.5f, false);
        ASSERT_NE(voice, 0u);
        EXPECT_TRUE(device.IsActive(voice));
        EXPECT_TRUE(WaitWhileActive(device, voice, 3.0));
    }
    // A 0.5 tone at gain 0.5 through 16 bits: about 8200, whatever the mixer's own headroom.
    const int peak = Peak();
    // The range is wide enough for the mixer's own scaling but still catches a lost gain: at full
    // gain the 0.5 tone would peak near 16400, above the upper bound.
    EXPECT_GT(peak, 4000);
    EXPECT_LT(peak, 12000);
}

TEST_F(MixerAudioDeviceTest, ASilentVoiceMixesNothingAndStopPauseAndLoopHold) {
    {
        engine::MixerAudioDevice device;
        // Gain 0 is not treated as a refusal: the voice gets a real id and runs to the end of its
        // clip.
        const engine::VoiceId muted = device.Play(Tone(0.1f), 0.0f, false);
        ASSERT_NE(muted, 0u);
        EXPECT_TRUE(WaitWhileActive(device, muted, 3.0));

        const engine::VoiceId loop = device.Play(Tone(0.02f), 0.0f, true);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_TRUE(device.IsActive(loop));  // five lengths later, still going
        device.SetPaused(loop, true);
        // A paused voice still counts as active, so IsActive alone cannot tell pausing from
        // playing.
        EXPECT_TRUE(device.IsActive(loop));
        device.SetPaused(loop, false);
        device.Stop(loop);
        EXPECT_FALSE(device.IsActive(loop));
        device.Stop(loop);  // twice is harmless
        EXPECT_FALSE(device.IsActive(12345));
    }
    // Both voices used a non-silent tone at gain 0, so a single nonzero sample would mean the gain
    // was ignored somewhere, for instance on resuming.
    EXPECT_EQ(Peak(), 0);
}

TEST_F(MixerAudioDeviceTest, EveryVoiceBusyPlaysNothingAndGivesNoVoice) {
    engine::MixerAudioDevice device;
    // Two seconds is long enough that no voice ends while the loop fills the rest, so the extra
    // Play finds none free and returns 0, the id that means no voice.
    const auto clip = Tone(2.0f);
    for (int i = 0; i < engine::MixerAudioDevice::kVoices; ++i) ASSERT_NE(device.Play(clip, 0.0f, false), 0u);
    EXPECT_EQ(device.Play(clip, 0.0f, false), 0u);
}

TEST(MixerAudioDevice, NoUsableOutputIsAnAudioDeviceError) {
    // SDL finds no driver of this name, so opening audio fails and the constructor must throw.
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    try {
        engine::MixerAudioDevice device;
        ADD_FAILURE() << "opened without an output";
    } catch (const engine::DeviceError& e) {
        EXPECT_EQ(e.GetDevice(), engine::DeviceError::Device::Audio);
        EXPECT_NE(std::string(e.what()).find("no audio output"), std::string::npos) << e.what();
        // The message has to stay on one line, even though it may carry a reason from SDL.
        EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos);
    }
}

TEST(MixerAudioDevice, WithoutAnOutputTheGameGetsTheSilentDeviceAndOneLineWhy) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    // Starts with text in it to prove that OpenOrSilent replaces the string instead of appending
    // to it.
    std::string missing = "stale";
    const std::unique_ptr<engine::AudioDevice> device = engine::MixerAudioDevice::OpenOrSilent(missing);
    // The fallback is a real device object, not null, so the caller can use it without a special
    // case; the cast shows which kind it is.
    ASSERT_NE(dynamic_cast<engine::NullAudioDevice*>(device.get()), nullptr) << device->Name();
    // rfind with start 0 can match only at the beginning, so this checks that the message starts
    // with the phrase.
    EXPECT_EQ(missing.rfind("no audio output", 0), 0u) << missing;
    EXPECT_EQ(missing.find('\n'), std::string::npos);
}

}  // namespace
