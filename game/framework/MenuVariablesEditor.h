#pragma once
// Screen fades, result-screen timings, extended-button feedback, the consent screen and the
// turn banner.

#include "screens/GDPRData.h"
#include "screens/PopUpTextParameters.h"
#include "ui/eButtonScaleAnim.h"
#include "engine/tween/Ease.h"

namespace CorvaneSDKSlim {

class MenuVariablesEditorBase {
public:
    bool UseScreenSettings = false;  // the welcome screen shows settings (true) or vibration
    // Declining the revive still shows the failure screen (else the game resets at once).
    bool OpenLevelFailedScreenAfterReviveScreen = false;

    float TimeToShowNoThanks = 2;
    float ShowNoThanksDuration = 1;
    engine::Ease ShowNoThanksEase = engine::Ease::InOutQuad;
    float RV_NeedleRotationDuration = 1.3f;
    engine::Ease RV_NeedleRotationEase = engine::Ease::InSine;
    float RV_ButtonBlockDuration = 3;

    bool ExtendedButtonCanDoScaleAnim = false;
    bool ExtendedButtonCanDoHaptics = false;
    eButtonScaleAnim ExtendedButtonScaleAnimType = eButtonScaleAnim::Punch;
    float ExtendedButtonPunchScale = 0.2f;
    float ExtendedButtonPunchScaleDuration = 0.25f;
    int ExtendedButtonPunchScaleVibrato = 7;
    float ExtendedButtonPunchScaleElasticity = 0.66f;
    engine::Ease ExtendedButtonPunchScaleEaseIn = engine::Ease::OutBack;
    engine::Ease ExtendedButtonPunchScaleEaseOut = engine::Ease::OutCubic;

    float TimeToAllowRevive = 10;
    GDPRData GDPR;
    float ScreenFadeInDuration = 0.25f;
    float ScreenFadeOutDuration = 0.15f;

    void Reflect(engine::Reflector& r);
};

class MenuVariablesEditor : public MenuVariablesEditorBase {
public:
    ::PopUpTextParameters PopUpTextParameters;

    void Reflect(engine::Reflector& r);
};

}  // namespace CorvaneSDKSlim
