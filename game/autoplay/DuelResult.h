#pragma once
// The outcome of one duel (one attempt at a level) as autoplay prints it and the lab reads it
// back: level, arena, winner, turns, game seconds, and per weapon its throws, hits, damage done
// to the other side, the thrower's own hurt and the time its turns took; then the coin balance
// after the result screen and which screen it was.
#include <map>
#include <string>

#include "weapons/eWeaponType.h"

struct WeaponTally {
    int Throws = 0;
    // Counted from the release to the next throw, so that clouds and fire left behind count for
    // the weapon that left them.
    int Hits = 0;        // throws that took health from the other fighter
    int SelfHurts = 0;   // throws that took health from their own thrower
    double Damage = 0;   // health taken from the other fighter
    double SelfDamage = 0;
    double TurnSeconds = 0;  // game time from the throws to the next turn (or the duel's end)

    void Add(const WeaponTally& i_Other);
    bool operator==(const WeaponTally&) const = default;
};

struct DuelResult {
    enum class eWinner { None, Player, Opponent };

    int Level = 0;
    std::string Arena;
    eWinner Winner = eWinner::None;
    int Turns = 0;  // throws made by both sides
    double GameSeconds = 0;
    // No winner within the duel's time bound: the duel was cut off.
    bool TimedOut = false;
    std::map<eWeaponType, WeaponTally> Weapons;
    // After the result screen: the coin balance, the screen that was shown ("" when none was),
    // and the coins credited and spent from the verdict before to the end of this one's screen.
    int Coins = 0;
    std::string ResultScreen;
    int CoinsEarned = 0;
    int CoinsSpent = 0;
    // A bot that shops between levels: the weapons it bought and put in the deck from the verdict
    // before to the end of this one's screen. Only such runs print these and the coins above.
    bool Shopping = false;
    int Purchases = 0;
    int DeckChanges = 0;

    // One JSON object on one line, numbers rounded for print (same state, same text).
    std::string ToJsonLine() const;
    // Reads a line ToJsonLine wrote; false when it is not one.
    static bool FromJsonLine(const std::string& i_Line, DuelResult& o_Result);

    static const char* WinnerName(eWinner i_Winner);
};
