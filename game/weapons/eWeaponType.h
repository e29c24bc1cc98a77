/*
 * Defines the weapon numbers that the catalogue uses as row indexes, together with the names used
 * to print them.
 */
#pragma once
// The weapon catalogue; each value is a row of the weapon statistics and maps to one pool.
#include "engine/assets/EnumNames.h"

// Values must run from 0 without gaps and stay below WeaponCatalogue::kWeaponCount, now 30, or the
// lookups miss their row. Their order also matters to the first-level deck, which leaves out
// values below 2.
enum class eWeaponType : int {
    Knife = 0,
    Grenade = 1,
    TNT = 2,
    MobilePhone = 3,
    Rock = 4,
    BowlingBall = 5,
    BallWithSpikes = 6,
    Hammer = 7,
    Mase = 8,
    Football = 9,
    ClusterGrenade = 10,
    HomingMissle = 11,
    RPG = 12,
    Axe = 13,
    ButcherKnife = 14,
    ChainSaw = 15,
    LaserSword = 16,
    Scissors = 17,
    Sword = 18,
    ThorsHammer = 19,
    WitchBomb = 20,
    HolyGrenade = 21,
    Molotov = 22,
    Banana = 23,
    Shuriken = 24,
    PosionFlask = 25,
    Skunk = 26,
    Chicken = 27,
    Chihuahua = 28,
    Shark = 29,
};

// A weapon added above needs its name here too, since the missing-statistics message prints these
// names.
ENGINE_ENUM_NAMES(eWeaponType, Knife, Grenade, TNT, MobilePhone, Rock, BowlingBall, BallWithSpikes, Hammer, Mase,
                  Football, ClusterGrenade, HomingMissle, RPG, Axe, ButcherKnife, ChainSaw, LaserSword, Scissors, Sword,
                  ThorsHammer, WitchBomb, HolyGrenade, Molotov, Banana, Shuriken, PosionFlask, Skunk, Chicken,
                  Chihuahua, Shark)
