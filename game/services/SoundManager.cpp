/*
 * Finds the scene's audio sources, plays the click sound on button clicks and maps game events to
 * effect clips. The sources are resolved on waking, and the click subscription lasts while the
 * component is enabled. Playback goes through the base class, which holds the sources and their
 * mute state.
 */
#include "services/SoundManager.h"

#include "engine/assets/Reflector.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

ENGINE_REGISTER_COMPONENT(CorvaneSDKSlim::SoundManager)

namespace CorvaneSDKSlim {

void SoundManager::Reflect(engine::Reflector& r) {
    SoundManagerBase::Reflect(r);
    engine::ReflectClip(r, "ThrowSFX", ThrowSFX);
    engine::ReflectClip(r, "HitSFX", HitSFX);
    engine::ReflectClip(r, "BlastSFX", BlastSFX);
}

void SoundManager::SetRefs() {
    auto child = [this](engine::AudioSource*& io_Source, const char* i_Name) {
        // A source that is already set wins, so a repeated call changes nothing there; a missing
        // child leaves the source null, which the base skips.
        if (io_Source) return;
        if (engine::SceneObject* o = GetSceneObject().FindDeep(i_Name)) io_Source = o->GetComponent<engine::AudioSource>();
    };
    child(MusicSource, "Music");
    child(SFXGameAudioSource, "SFX Game");
    child(SFXUIAudioSource, "SFX UI");
}

void SoundManager::OnAwakeEvent() {
    // Must precede the base's step, which applies the stored mute switches: a source found later
    // would miss them.
    SetRefs();
    SoundManagerBase::OnAwakeEvent();
}

void SoundManager::OnEnable() {
    SoundManagerBase::OnEnable();
    engine::Button::OnAnyClick.Subscribe(this, &SoundManager::OnAnyButtonClick);
}

void SoundManager::OnDisable() {
    SoundManagerBase::OnDisable();
    // Pairs with OnEnable; a subscription left behind would still refer to this manager after it
    // is gone.
    engine::Button::OnAnyClick.Unsubscribe(this, &SoundManager::OnAnyButtonClick);
}

void SoundManager::OnAnyButtonClick(engine::Button&) { PlayUIClickSound(); }

void SoundManager::PlayGameSound(eGameSound i_Sound) {
    // Any value other than Throw and Hit falls to BlastSFX, so a new effect needs its own branch
    // here.
    const engine::AudioClipPtr& clip = i_Sound == eGameSound::Throw ? ThrowSFX : i_Sound == eGameSound::Hit ? HitSFX : BlastSFX;
    if (clip) PlaySFX(clip, 1.0f);
}

void SoundManager::PlayIfPresent(eGameSound i_Sound) {
    if (!IsInstanceNull()) Instance()->PlayGameSound(i_Sound);
}

}  // namespace CorvaneSDKSlim
