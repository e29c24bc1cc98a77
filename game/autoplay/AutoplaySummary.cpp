/*
 * Folds a run's duel results into one line of JSON: a single pass adds up the counts and merges
 * the weapon tallies by type, then ordered_json writes the keys in the order they were set.
 */
#include "autoplay/AutoplaySummary.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/assets/EnumNames.h"

std::string AutoplaySummary::Line(const std::vector<DuelResult>& i_Duels, int i_OverdueThrows) {
    int player = 0, opponent = 0, cutOff = 0, turns = 0, earned = 0, spent = 0, purchases = 0, deckChanges = 0;
    bool shopping = false;
    double seconds = 0;
    std::map<eWeaponType, WeaponTally> weapons;
    for (const DuelResult& d : i_Duels) {
        // A duel with neither side as winner counts as cut off, so the three counts add up to the
        // number of duels.
        if (d.Winner == DuelResult::eWinner::Player) ++player;
        else if (d.Winner == DuelResult::eWinner::Opponent) ++opponent;
        else ++cutOff;
        turns += d.Turns;
        seconds += d.GameSeconds;
        earned += d.CoinsEarned;
        spent += d.CoinsSpent;
        shopping = shopping || d.Shopping;
        purchases += d.Purchases;
        deckChanges += d.DeckChanges;
        for (const auto& [type, tally] : d.Weapons) weapons[type].Add(tally);
    }
    // Two decimals: 12.3456 becomes 1234.56, rounds to 1235 and prints as 12.35.
    auto rounded = [](double v) { return std::round(v * 100.0) / 100.0; };
    nlohmann::ordered_json s;
    s["duels"] = i_Duels.size();
    s["playerWins"] = player;
    s["opponentWins"] = opponent;
    s["cutOff"] = cutOff;
    s["turns"] = turns;
    s["gameSeconds"] = rounded(seconds);
    s["overdueThrows"] = i_OverdueThrows;
    s["coinsEarned"] = earned;
    s["coinsSpent"] = spent;
    if (shopping) {
        s["purchases"] = purchases;
        s["deckChanges"] = deckChanges;
    }
    // Made an object up front, so a run without weapon tallies prints {} and not null.
    nlohmann::ordered_json w = nlohmann::ordered_json::object();
    for (const auto& [type, t] : weapons)
        w[std::string(engine::EnumName(type))] = {{"throws", t.Throws}, {"hits", t.Hits}, {"damage", rounded(t.Damage)}};
    s["weapons"] = std::move(w);
    nlohmann::ordered_json line;
    line["summary"] = std::move(s);
    return line.dump();
}
