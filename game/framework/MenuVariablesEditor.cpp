/*
 * Binds the menu settings to their data keys, the shared ones in the base class and the turn
 * banner's in the derived class. The key strings are separate from the member names, so renaming a
 * member alone does not change the data format.
 */
#include "framework/MenuVariablesEditor.h"

#include "engine/assets/Reflector.h"

namespace CorvaneSDKSlim {

void MenuVariablesEditorBase::Reflect(engine::Reflector& r) {
    r("UseScreenSettings", UseScreenSettings);
    r("OpenLevelFailedScreenAfterReviveScreen", OpenLevelFailedScreenAfterReviveScreen);
    r("TimeToShowNoThanks", TimeToShowNoThanks);
    r("ShowNoThanksDuration", ShowNoThanksDuration);
    r("ShowNoThanksEase", ShowNoThanksEase);
    r("RV_NeedleRotationDuration", RV_NeedleRotationDuration);
    r("RV_NeedleRotationEase", RV_NeedleRotationEase);
    r("RV_ButtonBlockDuration", RV_ButtonBlockDuration);
    r("ExtendedButtonCanDoScaleAnim", ExtendedButtonCanDoScaleAnim);
    r("ExtendedButtonCanDoHaptics", ExtendedButtonCanDoHaptics);
    r("ExtendedButtonScaleAnimType", ExtendedButtonScaleAnimType);
    r("ExtendedButtonPunchScale", ExtendedButtonPunchScale);
    r("ExtendedButtonPunchScaleDuration", ExtendedButtonPunchScaleDuration);
    r("ExtendedButtonPunchScaleVibrato", ExtendedButtonPunchScaleVibrato);
    r("ExtendedButtonPunchScaleElasticity", ExtendedButtonPunchScaleElasticity);
    r("ExtendedButtonPunchScaleEaseIn", ExtendedButtonPunchScaleEaseIn);
    r("ExtendedButtonPunchScaleEaseOut", ExtendedButtonPunchScaleEaseOut);
    r("TimeToAllowRevive", TimeToAllowRevive);
    r("GDPR", GDPR);
    r("ScreenFadeInDuration", ScreenFadeInDuration);
    r("ScreenFadeOutDuration", ScreenFadeOutDuration);
}

void MenuVariablesEditor::Reflect(engine::Reflector& r) {
    // Reflect is not virtual, so the derived version must call the base one itself. Calling it
    // through a base reference would handle the shared settings only and leave out
    // PopUpTextParameters.
    MenuVariablesEditorBase::Reflect(r);
    r("PopUpTextParameters", PopUpTextParameters);
}

}  // namespace CorvaneSDKSlim
