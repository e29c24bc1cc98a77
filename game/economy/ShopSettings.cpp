/*
 * Reflects the shop screen's settings, one group at a time. The outer Reflect names the four
 * groups and each nested type names its own values, so a new setting must be added to its group's
 * Reflect as well as to the struct.
 */
#include "economy/ShopSettings.h"

#include "engine/assets/Reflector.h"

void ShopSettings::PunchSettings::Reflect(engine::Reflector& r) {
    r("Power", Power);
    r("Duration", Duration);
    r("Vibration", Vibration);
    r("Elasticity", Elasticity);
}

void ShopSettings::GeneralSettings::Reflect(engine::Reflector& r) {
    r("IsShowLockedItemSilhouettes", IsShowLockedItemSilhouettes);
    r("IsCloseShopOnClickingSelectedItem", IsCloseShopOnClickingSelectedItem);
}

void ShopSettings::AppearSettings::Reflect(engine::Reflector& r) {
    r("AppearDuration", AppearDuration);
    r("AppearEase", AppearEase);
    r("AppearDelay", AppearDelay);
}

void ShopSettings::RandomUnlockSettings::Reflect(engine::Reflector& r) {
    r("SequenceLength", SequenceLength);
    r("Delay", Delay);
}

// The three punches share one type and differ just by key, so each click effect is tuned
// separately.
void ShopSettings::TweenSettings::Reflect(engine::Reflector& r) {
    r("PunchOnSelect", PunchOnSelect);
    r("PunchOnUnlockSelect", PunchOnUnlockSelect);
    r("PunchOnUnlock", PunchOnUnlock);
}

void ShopSettings::Reflect(engine::Reflector& r) {
    r("General", General);
    r("Appear", Appear);
    r("RandomUnlock", RandomUnlock);
    r("Tweens", Tweens);
}
