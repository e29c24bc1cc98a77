/*
 * Stateless helpers that turn a weapon into its pool, angles into directions and back, and values
 * from one range into another. The remap functions are built from the inverse lerps: a value
 * becomes a fraction of the input range, which is then blended over the output range.
 */
#include "aiming/VostraStaticFunctions.h"

#include <array>
#include <cmath>

namespace {
// The weapon catalogue's pool column, by weapon value.
constexpr std::array<ePoolType, 30> kWeaponPools = {
    ePoolType::KnifeThrowable,          ePoolType::GrenadeThrowable,       ePoolType::TNTThrowable,
    ePoolType::PhoneThrowable,          ePoolType::RockThrowable,          ePoolType::BowlingBallThrowable,
    ePoolType::SpikesThrowable,         ePoolType::HammerThrowable,        ePoolType::MaseThrowable,
    ePoolType::FootballThrowable,       ePoolType::ClusterGrenadeThrowable, ePoolType::HomingMissileThrowable,
    ePoolType::RPGThrowable,            ePoolType::AxeThrowable,           ePoolType::ButcherThrowable,
    ePoolType::ChainSawThrowable,       ePoolType::LaserSwordThrowable,    ePoolType::ScissorsThrowable,
    ePoolType::SwordThrowable,          ePoolType::ThorHammerThrowable,    ePoolType::WitchBombThrowable,
    ePoolType::HolyGrenadeThrowable,    ePoolType::MolotovThrowable,       ePoolType::BananaThrowable,
    ePoolType::ShurikenThrowable,       ePoolType::PoisonFlaskThrowable,   ePoolType::SkunkThrowable,
    ePoolType::ChickenThrowable,        ePoolType::ChihuhuaThrowable,      ePoolType::SharkThrowable,
};
}  // namespace

ePoolType VostraStaticFunctions::GetWeaponPoolTye(eWeaponType i_Type) {
    // The weapon's value is the table index, so the table must keep the enum's order: value 2
    // gives TNTThrowable, and 30 is already outside.
    const int v = static_cast<int>(i_Type);
    if (v < 0 || v >= static_cast<int>(kWeaponPools.size())) return ePoolType::CoinUI;
    return kWeaponPools[static_cast<size_t>(v)];
}

// 0 degrees points along +z and 90 degrees along +y.
engine::Vec3 VostraStaticFunctions::AngleToVector3(float i_Angle) {
    const float r = i_Angle * engine::math::kDeg2Rad;
    return {0, std::sin(r), std::cos(r)};
}

float VostraStaticFunctions::Vector3ToAngle(float i_X, float i_Y) { return std::atan2(i_Y, i_X); }

// The two ends must differ, since their distance is the divisor; a reversed range works, as (10,
// 0, 2.5) gives 0.75.
float VostraStaticFunctions::InverseLerp(float i_A, float i_B, float i_V) { return (i_V - i_A) / (i_B - i_A); }

float VostraStaticFunctions::InverseLerpClamped(float i_A, float i_B, float i_V) {
    return Clamp01(InverseLerp(i_A, i_B, i_V));
}

// Extrapolates outside the input range. Remapping 2.5 from 0..10 to 100..200 gives t = 0.25 and so
// 125.
float VostraStaticFunctions::Remap(float i_IMin, float i_IMax, float i_OMin, float i_OMax, float i_V) {
    const float t = InverseLerp(i_IMin, i_IMax, i_V);
    return t * i_OMax + (1 - t) * i_OMin;
}

float VostraStaticFunctions::RemapClamped(float i_IMin, float i_IMax, float i_OMin, float i_OMax, float i_V) {
    const float t = InverseLerpClamped(i_IMin, i_IMax, i_V);
    return t * i_OMax + (1 - t) * i_OMin;
}

float VostraStaticFunctions::Lerp(float i_A, float i_B, float i_T) { return i_B * i_T + (1 - i_T) * i_A; }

float VostraStaticFunctions::Clamp01(float i_V) { return i_V < 0 ? 0.0f : (i_V > 1 ? 1.0f : i_V); }

// Interpolates by ratio instead of by difference: halfway from 1 to 100 is 10. Both ends are
// expected to be positive.
float VostraStaticFunctions::Eerp(float i_A, float i_B, float i_T) {
    return std::pow(i_A, 1 - i_T) * std::pow(i_B, i_T);
}

float VostraStaticFunctions::InverseEerp(float i_A, float i_B, float i_V) {
    return std::log(i_A / i_V) / std::log(i_A / i_B);
}
