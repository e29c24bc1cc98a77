#pragma once
// What many duels say about the weapons: per weapon how often it hit, its mean damage per throw,
// how often it hurt its own thrower and its mean turn length; the mean turns to a kill; and the
// shortest and longest duels with the seed and level that replay them; with a shopping bot, the
// economy: coins earned per level, levels per purchase, deck changes.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "autoplay/DuelResult.h"

struct LabDuel {
    int Index = 0;
    uint64_t Seed = 0;
    int FirstLevel = 1;
    bool Played = false;  // false: the duel's process failed (Error says how)
    std::string Error;
    DuelResult Result;
};

class LabReport {
public:
    explicit LabReport(std::vector<LabDuel> i_Duels);

    // The report as text, one weapon a line; the same duels give the same text.
    std::string Text(uint64_t i_Seed) const;
    // The command that replays one duel (for the shortest and longest).
    static std::string ReplayCommand(const LabDuel& i_Duel);

    const std::map<eWeaponType, WeaponTally>& Weapons() const { return m_Weapons; }
    double MeanTurnsToKill() const { return m_Kills ? static_cast<double>(m_KillTurns) / m_Kills : 0.0; }
    const LabDuel* Shortest() const { return m_Shortest; }
    const LabDuel* Longest() const { return m_Longest; }
    int Failed() const { return m_Failed; }

private:
    std::vector<LabDuel> m_Duels;
    std::map<eWeaponType, WeaponTally> m_Weapons;
    int m_Kills = 0;
    long m_KillTurns = 0;
    int m_PlayerWins = 0;
    int m_OpponentWins = 0;
    int m_CutOff = 0;
    int m_Failed = 0;
    bool m_Shopping = false;
    int m_Played = 0;
    long m_CoinsEarned = 0;
    long m_CoinsSpent = 0;
    int m_Purchases = 0;
    int m_DeckChanges = 0;
    const LabDuel* m_Shortest = nullptr;
    const LabDuel* m_Longest = nullptr;
};
