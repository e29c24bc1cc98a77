#pragma once
// Owns the game's three sound sources (music, game effects, interface effects) and keeps the
// music and effects mute switches in the preference store, applied to the sources from creation.
#include "engine/audio/AudioClip.h"
#include "framework/ExecutionOrder.h"
#include "framework/Singleton.h"

namespace engine {
class AudioSource;
}

namespace CorvaneSDKSlim {

class SoundManager;

class SoundManagerBase : public Singleton<SoundManager> {
    EXECUTION_ORDER(eExecutionOrder::SoundManager)
public:
    // Set by whoever builds the scene; each may be missing.
    engine::AudioSource* MusicSource = nullptr;
    engine::AudioSource* SFXGameAudioSource = nullptr;
    engine::AudioSource* SFXUIAudioSource = nullptr;
    engine::AudioClipPtr UIClickSFX;

    void Reflect(engine::Reflector& r) override;

    // Stored through the storage manager on every access; absent reads false.
    bool IsMusicMuted() const;
    void SetIsMusicMuted(bool i_Value);
    bool IsSFXMuted() const;
    void SetIsSFXMuted(bool i_Value);

    virtual void OnGameReset();
    // The click, once on the interface source, when that source is set.
    virtual void PlayUIClickSound();
    // Once on the game-effects source; a volume scale of 0 or below plays nothing.
    virtual void PlaySFX(engine::AudioClipPtr i_AudioClip, float i_VolumeScale);
    virtual void PlayMusic(engine::AudioClipPtr i_AudioClip);
    virtual void PlayMusic();
    virtual void ToggleMusicMute();
    virtual void SetMusicMute(bool i_IsMute);
    virtual void ToggleSFXMute();
    virtual void SetSFXMute(bool i_IsMute);

protected:
    void OnAwakeEvent() override;
    void OnEnable() override;
    void OnDisable() override;

    // The music source takes the music switch, both effect sources the effects switch.
    void UpdateAudioSourcesMuteState();
};

}  // namespace CorvaneSDKSlim
