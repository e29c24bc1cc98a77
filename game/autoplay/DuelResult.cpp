/*
 * Turns a duel's outcome into one JSON line and back, so that it can pass between processes as
 * text. ToJsonLine and FromJsonLine rely on the same key names, so a key changed in one must
 * change in the other. Some keys are written only when they apply, and the reader fills in
 * defaults for them. WeaponTally::Add sums the figures of many duels.
 */
#include "autoplay/DuelResult.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/assets/EnumNames.h"

namespace {
using nlohmann::ordered_json;

// Two decimals: enough for health points and seconds, and the printed text stays the same for the
// same state.
double Rounded(double i_Value) { return std::round(i_Value * 100.0) / 100.0; }
}  // namespace

void WeaponTally::Add(const WeaponTally& o) {
    Throws += o.Throws;
    Hits += o.Hits;
    SelfHurts += o.SelfHurts;
    Damage += o.Damage;
    SelfDamage += o.SelfDamage;
    TurnSeconds += o.TurnSeconds;
}

const char* DuelResult::WinnerName(eWinner i_Winner) {
    switch (i_Winner) {
        case eWinner::Player: return "player";
        case eWinner::Opponent: return "opponent";
        case eWinner::None: break;
    }
    return "none";
}

// ordered_json keeps keys in the order they are assigned, so moving these lines changes the
// printed text.
std::string DuelResult::ToJsonLine() const {
    ordered_json j;
    j["level"] = Level;
    j["arena"] = Arena;
    j["winner"] = WinnerName(Winner);
    j["turns"] = Turns;
    // 12.3456 is written as 12.35, so a result read back can differ slightly from the one in
    // memory.
    j["gameSeconds"] = Rounded(GameSeconds);
    if (TimedOut) j["timedOut"] = true;
    ordered_json weapons = ordered_json::object();
    for (const auto& [type, t] : Weapons) {
        ordered_json w;
        w["throws"] = t.Throws;
        w["hits"] = t.Hits;
        w["damage"] = Rounded(t.Damage);
        w["selfHurts"] = t.SelfHurts;
        w["selfDamage"] = Rounded(t.SelfDamage);
        w["turnSeconds"] = Rounded(t.TurnSeconds);
        weapons[std::string(engine::EnumName(type))] = std::move(w);
    }
    j["weapons"] = std::move(weapons);
    j["coins"] = Coins;
    j["resultScreen"] = ResultScreen;
    // FromJsonLine takes the presence of "purchases" as the Shopping flag, so that key must stay
    // inside this block.
    if (Shopping) {
        j["coinsEarned"] = CoinsEarned;
        j["coinsSpent"] = CoinsSpent;
        j["purchases"] = Purchases;
        j["deckChanges"] = DeckChanges;
    }
    return j.dump();
}

bool DuelResult::FromJsonLine(const std::string& i_Line, DuelResult& o_Result) {
    // With exceptions off, text that is not JSON gives a discarded value, which fails the
    // is_object test below.
    const ordered_json j = ordered_json::parse(i_Line, nullptr, false);
    if (!j.is_object() || !j.contains("level") || !j.contains("winner") || !j.contains("weapons")) return false;
    try {
        // Filled in a local, so o_Result stays untouched when a later key is missing or has the
        // wrong type.
        DuelResult r;
        r.Level = j.at("level").get<int>();
        r.Arena = j.at("arena").get<std::string>();
        const std::string winner = j.at("winner").get<std::string>();
        r.Winner = winner == "player" ? eWinner::Player : winner == "opponent" ? eWinner::Opponent : eWinner::None;
        r.Turns = j.at("turns").get<int>();
        r.GameSeconds = j.at("gameSeconds").get<double>();
        r.TimedOut = j.value("timedOut", false);
        r.Coins = j.value("coins", 0);
        r.ResultScreen = j.value("resultScreen", std::string());
        r.Shopping = j.contains("purchases");
        r.CoinsEarned = j.value("coinsEarned", 0);
        r.CoinsSpent = j.value("coinsSpent", 0);
        r.Purchases = j.value("purchases", 0);
        r.DeckChanges = j.value("deckChanges", 0);
        for (const auto& [name, w] : j.at("weapons").items()) {
            const auto type = engine::EnumParse<eWeaponType>(name);
            // One unknown weapon name rejects the whole line.
            if (!type) return false;
            WeaponTally t;
            t.Throws = w.at("throws").get<int>();
            t.Hits = w.at("hits").get<int>();
            t.Damage = w.at("damage").get<double>();
            t.SelfHurts = w.at("selfHurts").get<int>();
            t.SelfDamage = w.at("selfDamage").get<double>();
            t.TurnSeconds = w.at("turnSeconds").get<double>();
            r.Weapons[*type] = t;
        }
        o_Result = std::move(r);
        return true;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}
