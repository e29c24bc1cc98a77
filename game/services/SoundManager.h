#pragma once
// The game's sound manager: the base's switches and sources, plus the game's own effects. The
// sources are the children "Music", "SFX Game" and "SFX UI" when the scene leaves them unset;
// every interface button's click plays the click sound; throws, hits and blasts play their
// effects on the game-effects source.
#include "services/SoundManagerBase.h"

namespace engine {
class Button;
}

namespace CorvaneSDKSlim {

class SoundManager : public SoundManagerBase {
    ENGINE_COMPONENT(SoundManager)
public:
    enum class eGameSound { Throw, Hit, Blast };

    engine::AudioClipPtr ThrowSFX;
    engine::AudioClipPtr HitSFX;
    engine::AudioClipPtr BlastSFX;

    void Reflect(engine::Reflector& r) override;

    // The effect at full scale; nothing when the clip is unset.
    void PlayGameSound(eGameSound i_Sound);
    // For callers that may run without a sound manager (unit scenes): plays only when one exists,
    // and never creates one.
    static void PlayIfPresent(eGameSound i_Sound);

protected:
    void OnAwakeEvent() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetRefs();
    void OnAnyButtonClick(engine::Button& i_Button);
};

}  // namespace CorvaneSDKSlim
