#pragma once
// How the shop screen presents the catalogue: locked-item silhouettes, what a click on the
// selected item does, the slots' appearing and random-unlock rhythm, and the punch of each click.
#include "engine/tween/Ease.h"
#include "weapons/RandomRangeValue.h"

namespace engine {
class Reflector;
}

class ShopSettings {
public:
    struct PunchSettings {
        float Power = 0.2f;
        float Duration = 0.25f;
        int Vibration = 7;
        float Elasticity = 0.66f;
        void Reflect(engine::Reflector& r);
    };
    struct GeneralSettings {
        bool IsShowLockedItemSilhouettes = true;
        // Clicking the already selected item closes the shop (the selection is still stored).
        bool IsCloseShopOnClickingSelectedItem = true;
        void Reflect(engine::Reflector& r);
    };
    struct AppearSettings {
        float AppearDuration = 0.25f;
        engine::Ease AppearEase = engine::Ease::OutBack;
        RandomRangeValue AppearDelay;  // each slot waits a random time in this range
        void Reflect(engine::Reflector& r);
    };
    struct RandomUnlockSettings {
        int SequenceLength = 0;  // slots lit in turn before the unlocked one is revealed
        RandomRangeValue Delay;
        void Reflect(engine::Reflector& r);
    };
    struct TweenSettings {
        PunchSettings PunchOnSelect;
        PunchSettings PunchOnUnlockSelect;
        PunchSettings PunchOnUnlock;
        void Reflect(engine::Reflector& r);
    };

    GeneralSettings General;
    AppearSettings Appear;
    RandomUnlockSettings RandomUnlock;
    TweenSettings Tweens;

    void Reflect(engine::Reflector& r);
};
