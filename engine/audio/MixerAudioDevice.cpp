/*
 * Plays clips through SDL_mixer, one mixer channel per voice. Opening the device starts SDL audio,
 * opens the output and records the format it got. Play then drops what has ended, converts the
 * clip to that format unless a converted copy is cached, picks a free channel and ties a fresh
 * voice id to it. The other calls look the id up again and do nothing once its channel has gone to
 * another voice. Converted bytes must outlive the chunks that point into them, and chunks are
 * freed before the mixer closes.
 */
#include "engine/audio/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/platform/DeviceError.h"

namespace engine {
namespace {

[[noreturn]] void Fail(const std::string& i_Message) { throw DeviceError(DeviceError::Device::Audio, i_Message); }

// Gives " (text)" to append to a message, or nothing when the error is null or empty.
std::string Reason(const char* i_Error) {
    return i_Error && *i_Error ? std::string(" (") + i_Error + ")" : std::string();
}

bool PlaysNowhere(const char* i_Driver) {
    return i_Driver && (std::strcmp(i_Driver, "dummy") == 0 || std::strcmp(i_Driver, "disk") == 0);
}

// The sound libraries below SDL write their own diagnostics straight to stderr while they probe
// for outputs (a machine without a sound card gets a screen of them). The failure is reported in
// one line from SDL's error instead; a diagnosis run (logging on) keeps the raw lines.
class QuietStderr {
public:
    QuietStderr() {
        if (log::IsEnabled()) return;
        // Text already buffered must reach the real stderr before the descriptor is swapped. The
        // swap affects the whole process, so other threads' stderr output is dropped too while
        // this object lives.
        std::fflush(stderr);
        m_Saved = ::dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (m_Saved < 0 || null < 0 || ::dup2(null, STDERR_FILENO) < 0) Restore();
        if (null >= 0) ::close(null);
    }
    ~QuietStderr() { Restore(); }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    void Restore() {
        if (m_Saved < 0) return;
        // Whatever was buffered during the quiet spell goes to /dev/null here, not to the restored
        // stderr.
        std::fflush(stderr);
        ::dup2(m_Saved, STDERR_FILENO);
        ::close(m_Saved);
        // Marks the descriptor as given back, so a second Restore, as from the destructor after a
        // failed setup, does nothing.
        m_Saved = -1;
    }
    int m_Saved = -1;
};

// Maps a gain to the mixer's integer scale of 0 to 128: 0.5 gives 64, 0.3 gives 38, and anything
// above 1 gives 128.
int Volume(float i_Gain) { return static_cast<int>(std::lround(std::clamp(i_Gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

struct MixerAudioDevice::Impl {
    // A clip in the output format. The mixer reads the bytes in place, so they live as long as
    // the chunk.
    struct Converted {
        // Holding the clip keeps its address from being reused, which matters because that address
        // is the cache key.
        AudioClipPtr clip;
        std::vector<Uint8> bytes;
        Mix_Chunk* chunk = nullptr;
    };
    struct Voice {
        int channel;
        const AudioClip* clip;
    };

    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    std::unordered_map<const AudioClip*, Converted> converted;
    std::unordered_map<VoiceId, Voice> voices;
    // The latest voice started on each channel, 0 after a Stop. An entry stays when its sound
    // simply ends.
    std::vector<VoiceId> channelVoice = std::vector<VoiceId>(kVoices, 0);

    // A channel is reused once its sound ends, so the id must match on both sides. If voice 7
    // ended on channel 3 and voice 9 started there, channelVoice[3] is 9 and looking up 7 gives
    // null.
    const Voice* Find(VoiceId i_Voice) const {
        auto it = voices.find(i_Voice);
        if (it == voices.end() || channelVoice[static_cast<size_t>(it->second.channel)] != i_Voice) return nullptr;
        return &it->second;
    }
    bool Active(VoiceId i_Voice) const {
        const Voice* v = Find(i_Voice);
        return v && Mix_Playing(v->channel) != 0;
    }

    Mix_Chunk* ChunkFor(const AudioClipPtr& i_Clip) {
        auto it = converted.find(i_Clip.get());
        if (it != converted.end()) return it->second.chunk;
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, static_cast<Uint8>(i_Clip->Channels()), i_Clip->SampleRate(), format,
                              static_cast<Uint8>(channels), rate) < 0)
            return nullptr;
        Converted c;
        c.clip = i_Clip;
        const std::vector<float>& samples = i_Clip->Samples();
        const size_t bytes = samples.size() * sizeof(float);
        // SDL converts in place, so the buffer needs room for the largest intermediate size. For
        // example, 2205 mono float samples at 22050 Hz take 8820 bytes, but become 17640 as 16-bit
        // stereo at 44100 Hz.
        c.bytes.resize(bytes * static_cast<size_t>(std::max(cvt.len_mult, 1)));
        for (size_t i = 0; i < samples.size(); ++i) {
            const float s = std::clamp(samples[i], -1.0f, 1.0f);
            std::memcpy(c.bytes.data() + i * sizeof(float), &s, sizeof(float));
        }
        cvt.buf = c.bytes.data();
        cvt.len = static_cast<int>(bytes);
        if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) return nullptr;
        const Uint32 length = static_cast<Uint32>(cvt.needed ? cvt.len_cvt : cvt.len);
        // The chunk points into c.bytes without copying. Moving c into the map keeps the vector's
        // heap block, so the pointer stays valid.
        c.chunk = Mix_QuickLoad_RAW(c.bytes.data(), length);
        if (!c.chunk) return nullptr;
        return converted.emplace(i_Clip.get(), std::move(c)).first->second.chunk;
    }

    // Voices that ended are forgotten, and so are the converted clips nobody else holds and
    // nothing plays, so a long run keeps only what is in use.
    void Prune() {
        // Ended voices go first, since a leftover one would keep its clip's conversion in the
        // cache below.
        std::erase_if(voices, [&](const auto& v) { return !Active(v.first); });
        std::erase_if(converted, [&](auto& entry) {
            // A count of 1 means the cache is the sole owner left.
            if (entry.second.clip.use_count() > 1) return false;
            for (const auto& [id, v] : voices)
                if (v.clip == entry.first) return false;
            Mix_FreeChunk(entry.second.chunk);  // halts any channel still on it
            return true;
        });
    }
};

// The destructor does not run when a constructor throws, so each failure after SDL audio has
// started shuts it down before calling Fail.
MixerAudioDevice::MixerAudioDevice() : m_Impl(std::make_unique<Impl>()) {
    const bool asked = std::getenv("SDL_AUDIODRIVER") != nullptr;
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) Fail("no audio output" + Reason(SDL_GetError()));
    const char* driver = SDL_GetCurrentAudioDriver();
    if (!asked && PlaysNowhere(driver)) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        Fail(std::string("no audio output (only the \"") + driver + "\" driver)");
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        // Copied before the shutdown, which could change SDL's error text.
        const std::string reason = Reason(Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        Fail("no audio output device" + reason);
    }
    // The output may differ from what was requested, so conversions use the format actually
    // opened.
    Mix_QuerySpec(&m_Impl->rate, &m_Impl->format, &m_Impl->channels);
    Mix_AllocateChannels(kVoices);
}

std::unique_ptr<AudioDevice> MixerAudioDevice::OpenOrSilent(std::string& o_Missing) {
    o_Missing.clear();
    try {
        return std::make_unique<MixerAudioDevice>();
    } catch (const DeviceError& e) {
        o_Missing = e.what();
        return std::make_unique<NullAudioDevice>();
    }
}

MixerAudioDevice::~MixerAudioDevice() {
    Mix_HaltChannel(-1);
    // Chunks must be freed while the mixer is still open, and their bytes released after that.
    for (auto& [clip, c] : m_Impl->converted) Mix_FreeChunk(c.chunk);
    m_Impl->converted.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

VoiceId MixerAudioDevice::Play(AudioClipPtr i_Clip, float i_Gain, bool i_Loop) {
    if (!i_Clip || i_Clip->FrameCount() == 0) return 0;
    // The clip about to play survives this, because i_Clip is a second owner beside the cache.
    m_Impl->Prune();
    Mix_Chunk* chunk = m_Impl->ChunkFor(i_Clip);
    if (!chunk) return 0;
    // Volume before the start, so not one sample goes out at the old channel's level.
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0) return 0;
    Mix_Volume(channel, Volume(i_Gain));
    // The loop count is the number of repeats: -1 repeats without end, 0 plays once.
    if (Mix_PlayChannel(channel, chunk, i_Loop ? -1 : 0) < 0) return 0;
    Mix_Resume(channel);  // a channel paused before it was halted starts paused otherwise
    const VoiceId id = NextVoiceId();
    m_Impl->channelVoice[static_cast<size_t>(channel)] = id;
    m_Impl->voices[id] = Impl::Voice{channel, i_Clip.get()};
    return id;
}

void MixerAudioDevice::Stop(VoiceId i_Voice) {
    if (const Impl::Voice* v = m_Impl->Find(i_Voice)) {
        Mix_HaltChannel(v->channel);
        m_Impl->channelVoice[static_cast<size_t>(v->channel)] = 0;
    }
    // Erased last because v points into this map. Ids that no longer own a channel are dropped
    // here as well.
    m_Impl->voices.erase(i_Voice);
}

void MixerAudioDevice::SetPaused(VoiceId i_Voice, bool i_Paused) {
    // Active implies that Find succeeds, so the next line can dereference its result.
    if (!m_Impl->Active(i_Voice)) return;
    const int channel = m_Impl->Find(i_Voice)->channel;
    if (i_Paused) Mix_Pause(channel);
    else Mix_Resume(channel);
}

void MixerAudioDevice::SetGain(VoiceId i_Voice, float i_Gain) {
    if (const Impl::Voice* v = m_Impl->Find(i_Voice)) Mix_Volume(v->channel, Volume(i_Gain));
}

bool MixerAudioDevice::IsActive(VoiceId i_Voice) const { return m_Impl->Active(i_Voice); }

const char* MixerAudioDevice::DriverName() const { return SDL_GetCurrentAudioDriver(); }

int MixerAudioDevice::OutputRate() const { return m_Impl->rate; }

}  // namespace engine
