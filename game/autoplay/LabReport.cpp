/*
 * Boils a list of duels down to totals in one pass in the constructor, then prints them as text.
 * Failed duels are only counted and listed; cut-off ones add to the weapon and coin totals but not
 * to the wins or the turns to a kill. The shortest and longest duels are kept as pointers into
 * m_Duels, so that vector must not change after construction.
 */
#include "autoplay/LabReport.h"

#include <cstdio>

#include "engine/assets/EnumNames.h"

namespace {
double Ratio(double a, double b) { return b > 0 ? a / b : 0.0; }

// Fewer turns first; equal turns by game time, then by duel order.
bool Shorter(const LabDuel& a, const LabDuel& b) {
    if (a.Result.Turns != b.Result.Turns) return a.Result.Turns < b.Result.Turns;
    if (a.Result.GameSeconds != b.Result.GameSeconds) return a.Result.GameSeconds < b.Result.GameSeconds;
    return a.Index < b.Index;
}
}  // namespace

LabReport::LabReport(std::vector<LabDuel> i_Duels) : m_Duels(std::move(i_Duels)) {
    for (const LabDuel& d : m_Duels) {
        // A failed duel may still hold a parsed result, when its process printed one and then
        // exited badly; it is kept out of the totals.
        if (!d.Played) {
            ++m_Failed;
            continue;
        }
        for (const auto& [type, tally] : d.Result.Weapons) m_Weapons[type].Add(tally);
        ++m_Played;
        m_Shopping = m_Shopping || d.Result.Shopping;
        m_CoinsEarned += d.Result.CoinsEarned;
        m_CoinsSpent += d.Result.CoinsSpent;
        m_Purchases += d.Result.Purchases;
        m_DeckChanges += d.Result.DeckChanges;
        if (d.Result.Winner == DuelResult::eWinner::None) {
            ++m_CutOff;
            continue;
        }
        (d.Result.Winner == DuelResult::eWinner::Player ? m_PlayerWins : m_OpponentWins)++;
        ++m_Kills;
        m_KillTurns += d.Result.Turns;
        if (!m_Shortest || Shorter(d, *m_Shortest)) m_Shortest = &d;
        // With the arguments swapped, a full tie goes to the later duel: if duels 2 and 5 both
        // took 8 turns and 31.5 seconds, 2 is the shortest and 5 the longest.
        if (!m_Longest || Shorter(*m_Longest, d)) m_Longest = &d;
    }
}

// Seed, level and shop flag have to agree with LabRunner::Arguments, or the command would play a
// different duel.
std::string LabReport::ReplayCommand(const LabDuel& i_Duel) {
    return "duel --headless --autoplay --levels 1 --seed " + std::to_string(i_Duel.Seed) + " --first-level " +
           std::to_string(i_Duel.FirstLevel) + (i_Duel.Result.Shopping ? " --bot-shop" : "");
}

std::string LabReport::Text(uint64_t i_Seed) const {
    std::string out;
    char line[256];
    std::snprintf(line, sizeof(line), "lab: %zu duels from seed %llu: player won %d, opponent won %d, cut off %d, failed %d\n",
                  m_Duels.size(), static_cast<unsigned long long>(i_Seed), m_PlayerWins, m_OpponentWins, m_CutOff, m_Failed);
    out += line;
    std::snprintf(line, sizeof(line), "%-16s %7s %9s %13s %10s %12s\n", "weapon", "throws", "hit rate", "damage/throw",
                  "self-hurt", "turn length");
    out += line;
    for (const auto& [type, t] : m_Weapons) {
        // 40 throws with 26 hits show a hit rate of 0.650. The last column is 11 wide plus the
        // "s", which lines up with the header's 12.
        std::snprintf(line, sizeof(line), "%-16s %7d %9.3f %13.2f %10.3f %11.2fs\n", std::string(engine::EnumName(type)).c_str(),
                      t.Throws, Ratio(t.Hits, t.Throws), Ratio(t.Damage, t.Throws), Ratio(t.SelfHurts, t.Throws),
                      Ratio(t.TurnSeconds, t.Throws));
        out += line;
    }
    std::snprintf(line, sizeof(line), "mean turns to a kill: %.2f\n", MeanTurnsToKill());
    out += line;
    if (m_Shopping) {
        std::snprintf(line, sizeof(line), "coins per level: %.1f earned, %.1f spent\n", Ratio(m_CoinsEarned, m_Played),
                      Ratio(m_CoinsSpent, m_Played));
        out += line;
        // 12 played duels with 5 purchases print 2.40; with no purchases Ratio would give a
        // misleading 0, so that case is put in words.
        if (m_Purchases > 0)
            std::snprintf(line, sizeof(line), "levels per purchase: %.2f (%d purchases)\n", Ratio(m_Played, m_Purchases), m_Purchases);
        else
            std::snprintf(line, sizeof(line), "levels per purchase: none bought in %d levels\n", m_Played);
        out += line;
        std::snprintf(line, sizeof(line), "deck changes: %d\n", m_DeckChanges);
        out += line;
    }
    // Both pointers are null when no duel had a winner.
    for (const auto& [name, duel] : {std::pair{"shortest", m_Shortest}, std::pair{"longest", m_Longest}}) {
        if (!duel) continue;
        std::snprintf(line, sizeof(line), "%s duel: %d turns, %.2f game seconds, seed %llu level %d (%s)\n", name,
                      duel->Result.Turns, duel->Result.GameSeconds, static_cast<unsigned long long>(duel->Seed),
                      duel->FirstLevel, ReplayCommand(*duel).c_str());
        out += line;
    }
    // Built as a string rather than in the fixed buffer, because Error can be of any length.
    for (const LabDuel& d : m_Duels)
        if (!d.Played) out += "failed duel: seed " + std::to_string(d.Seed) + " level " + std::to_string(d.FirstLevel) + ": " + d.Error + "\n";
    return out;
}
