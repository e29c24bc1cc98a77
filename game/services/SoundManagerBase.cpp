/*
 * Plays music, game effects and interface clicks on three audio sources and keeps their mute state
 * in step with the stored switches. The switches live in StorageManager and are read there on
 * every query; no copy is held here. The play methods do not test them: silence comes from the
 * mute that UpdateAudioSourcesMuteState puts on the sources. A source that is unset is skipped.
 */
#include "services/SoundManagerBase.h"

#include "engine/assets/Reflector.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "framework/GameManagerBase.h"
#include "services/SoundManager.h"
#include "services/StorageManager.h"

namespace CorvaneSDKSlim {

using GameManagerV1::GameManagerBase;

void SoundManagerBase::Reflect(engine::Reflector& r) {
    Singleton<SoundManager>::Reflect(r);
    engine::ReflectClip(r, "UIClickSFX", UIClickSFX);
}

bool SoundManagerBase::IsMusicMuted() const { return StorageManager::Instance()->IsMusicMuted(); }
// Only stores the switch; SetMusicMute also applies it to the source.
void SoundManagerBase::SetIsMusicMuted(bool i_Value) { StorageManager::Instance()->SetIsMusicMuted(i_Value); }
bool SoundManagerBase::IsSFXMuted() const { return StorageManager::Instance()->IsSFXMuted(); }
void SoundManagerBase::SetIsSFXMuted(bool i_Value) { StorageManager::Instance()->SetIsSFXMuted(i_Value); }

void SoundManagerBase::OnAwakeEvent() {
    Singleton<SoundManager>::OnAwakeEvent();
    // The stored switches hold from the first frame.
    UpdateAudioSourcesMuteState();
}

void SoundManagerBase::OnEnable() {
    Singleton<SoundManager>::OnEnable();
    // The handler is virtual, so a subclass that overrides it is reached through this same
    // subscription. OnDisable must name the same pair to undo it.
    GameManagerBase::OnGameReset.Subscribe(this, &SoundManagerBase::OnGameReset);
}

void SoundManagerBase::OnDisable() {
    Singleton<SoundManager>::OnDisable();
    GameManagerBase::OnGameReset.Unsubscribe(this, &SoundManagerBase::OnGameReset);
}

void SoundManagerBase::OnGameReset() {}

void SoundManagerBase::PlayUIClickSound() {
    if (SFXUIAudioSource) SFXUIAudioSource->PlayOneShot(UIClickSFX, 1.0f);
}

void SoundManagerBase::PlaySFX(engine::AudioClipPtr i_AudioClip, float i_VolumeScale) {
    if (i_VolumeScale > 0.0f && SFXGameAudioSource) SFXGameAudioSource->PlayOneShot(std::move(i_AudioClip), i_VolumeScale);
}

void SoundManagerBase::PlayMusic(engine::AudioClipPtr i_AudioClip) {
    // The clip has to be in place before Play starts it; without a source both steps do nothing.
    if (MusicSource) MusicSource->SetClip(std::move(i_AudioClip));
    PlayMusic();
}

void SoundManagerBase::PlayMusic() {
    if (MusicSource) MusicSource->Play();
}

void SoundManagerBase::ToggleMusicMute() { SetMusicMute(!IsMusicMuted()); }

void SoundManagerBase::SetMusicMute(bool i_IsMute) {
    SetIsMusicMuted(i_IsMute);
    // Comes after the store, because the update reads the switch back from there.
    UpdateAudioSourcesMuteState();
}

void SoundManagerBase::ToggleSFXMute() { SetSFXMute(!IsSFXMuted()); }

void SoundManagerBase::SetSFXMute(bool i_IsMute) {
    SetIsSFXMuted(i_IsMute);
    UpdateAudioSourcesMuteState();
}

void SoundManagerBase::UpdateAudioSourcesMuteState() {
    if (MusicSource) MusicSource->SetMute(IsMusicMuted());
    // One read serves both effect sources, so they cannot end up in different states.
    const bool sfxMuted = IsSFXMuted();
    if (SFXGameAudioSource) SFXGameAudioSource->SetMute(sfxMuted);
    if (SFXUIAudioSource) SFXUIAudioSource->SetMute(sfxMuted);
}

}  // namespace CorvaneSDKSlim
