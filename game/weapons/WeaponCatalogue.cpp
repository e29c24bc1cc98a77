/*
 * Holds a fixed table that links each weapon to its pool and class name, and answers lookups by
 * using the weapon's number as the row index. CheckStats walks the same table to find weapons that
 * the statistics leave out.
 */
#include "weapons/WeaponCatalogue.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/EnumNames.h"

namespace {
using E = WeaponCatalogue::Entry;
using W = eWeaponType;
using P = ePoolType;
// Rows must stay in the order of the eWeaponType values, because the lookups index by value and do
// not compare Type. Swapping two rows would hand each weapon the other's pool. Too few rows would
// still compile and leave zeroed entries at the end, so kWeaponCount, the enum and this list have
// to change together.
constexpr std::array<E, WeaponCatalogue::kWeaponCount> k_Entries{{
    {W::Knife, P::KnifeThrowable, "KnifeCutter"},
    {W::Grenade, P::GrenadeThrowable, "GrenadeThrowable"},
    {W::TNT, P::TNTThrowable, "TNTThrowable"},
    {W::MobilePhone, P::PhoneThrowable, "PhoneHitter"},
    {W::Rock, P::RockThrowable, "RockHitter"},
    {W::BowlingBall, P::BowlingBallThrowable, "BowlingBallHitter"},
    {W::BallWithSpikes, P::SpikesThrowable, "SpikeHitter"},
    {W::Hammer, P::HammerThrowable, "HammerHitter"},
    {W::Mase, P::MaseThrowable, "MaseHitter"},
    {W::Football, P::FootballThrowable, "FootBallHitter"},
    {W::ClusterGrenade, P::ClusterGrenadeThrowable, "ClusterGrenadehrowable"},
    {W::HomingMissle, P::HomingMissileThrowable, "HomingMissile"},
    {W::RPG, P::RPGThrowable, "RPG"},
    {W::Axe, P::AxeThrowable, "AxeCutter"},
    {W::ButcherKnife, P::ButcherThrowable, "ButcherKnifeCutter"},
    {W::ChainSaw, P::ChainSawThrowable, "ChainSawCutter"},
    {W::LaserSword, P::LaserSwordThrowable, "LaserSwordCutter"},
    {W::Scissors, P::ScissorsThrowable, "ScissorsCutter"},
    {W::Sword, P::SwordThrowable, "SwordCutter"},
    {W::ThorsHammer, P::ThorHammerThrowable, "ThorHammerHoming"},
    {W::WitchBomb, P::WitchBombThrowable, "WitchBombThrowable"},
    {W::HolyGrenade, P::HolyGrenadeThrowable, "HolyGrenadeThrowable"},
    {W::Molotov, P::MolotovThrowable, "MolotovThrowable"},
    {W::Banana, P::BananaThrowable, "BananaThrowable"},
    {W::Shuriken, P::ShurikenThrowable, "Shuriken"},
    {W::PosionFlask, P::PoisonFlaskThrowable, "PoisonFlaskThrowable"},
    {W::Skunk, P::SkunkThrowable, "SkunkThrowable"},
    {W::Chicken, P::ChickenThrowable, "ChickenThrowable"},
    {W::Chihuahua, P::ChihuhuaThrowable, "ChihuahuaThrowable"},
    {W::Shark, P::SharkThrowable, "SharkThrowable"},
}};
}  // namespace

const std::array<WeaponCatalogue::Entry, WeaponCatalogue::kWeaponCount>& WeaponCatalogue::Entries() { return k_Entries; }

ePoolType WeaponCatalogue::PoolOf(eWeaponType i_Type) {
    const int i = static_cast<int>(i_Type);
    // Hammer is 7 and reads row 7, while a value of 30 or a negative one is caught here before it
    // can index outside the array.
    if (i < 0 || i >= kWeaponCount) return static_cast<ePoolType>(0);
    return k_Entries[static_cast<size_t>(i)].Pool;
}

std::string_view WeaponCatalogue::ClassOf(eWeaponType i_Type) {
    const int i = static_cast<int>(i_Type);
    // An out-of-range type gives an empty view. Other views point at string literals, so callers
    // may keep them.
    if (i < 0 || i >= kWeaponCount) return {};
    return k_Entries[static_cast<size_t>(i)].ClassName;
}

void WeaponCatalogue::CheckStats(const WeaponStatsDic& i_Stats, const std::string& i_File) {
    // All gaps are gathered before throwing, so one run reports the full list, for example "Knife,
    // TNT". Extra rows in the statistics are not looked for.
    std::string missing;
    for (const Entry& e : k_Entries) {
        if (i_Stats.ContainsKey(e.Type)) continue;
        if (!missing.empty()) missing += ", ";
        missing += std::string(engine::EnumName(e.Type));
    }
    if (!missing.empty())
        throw engine::AssetError(i_File, "GamePlay.WeaponParameters.WeaponStats",
                                 "no statistics for weapon(s): " + missing);
}
