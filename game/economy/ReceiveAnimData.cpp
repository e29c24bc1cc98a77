/*
 * Reads and writes how a counter reacts when its amount changes. The burst record describes
 * scattered icons, and the outer record holds the modes and separate settings for increase and
 * decrease.
 */
#include "economy/ReceiveAnimData.h"

#include "engine/assets/Reflector.h"

// Rotation, scale and fade each have a switch stored beside their values, so turning one off keeps
// its target and ease for later.
void ReceiveBurstAnimData::Reflect(engine::Reflector& r) {
    r("ItemCost", ItemCost);
    r("MaxAmount", MaxAmount);
    r("DelayBetween", DelayBetween);
    r("DelayCurve", DelayCurve);
    r("BurstRadius", BurstRadius);
    r("BurstOffset", BurstOffset);
    r("RadiusThickness", RadiusThickness);
    r("IsLimitAngle", IsLimitAngle);
    r("AngleLimitMin", AngleLimitMin);
    r("AngleLimitMax", AngleLimitMax);
    r("MoveDuration", MoveDuration);
    r("MoveEase", MoveEase);
    r("IsRotate", IsRotate);
    r("RotateOffsetMax", RotateOffsetMax);
    r("RotateEase", RotateEase);
    r("IsScale", IsScale);
    r("FinalScale", FinalScale);
    r("ScaleEase", ScaleEase);
    r("IsFade", IsFade);
    r("FinalFadeValue", FinalFadeValue);
    r("FadeEase", FadeEase);
}

void ReceiveAnimData::Reflect(engine::Reflector& r) {
    r("AnimMode", AnimMode);
    r("ShowMode", ShowMode);
    r("IsPunchIconScale", IsPunchIconScale);
    r("IncreaseAnimMode", IncreaseAnimMode);
    r("DecreaseAnimMode", DecreaseAnimMode);
}
