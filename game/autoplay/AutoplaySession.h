#pragma once
// One run of the game at the fixed frame time: booted from a seed, played by the bot, by a person
// at the window (or a test in a person's place) or by a recording being replayed, optionally
// recorded, watched by the duel observer. The bot plays until the asked number of duels is
// decided, and no bot duel runs forever: one that passes its game-time bound is cut off and
// reported as such. A person plays until the caller stops the run.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "autoplay/DuelRecord.h"
#include "autoplay/DuelResult.h"

namespace CorvaneSDKSlim {
class DuelGame;
}
class BotPlayer;
class BotShopper;
class DuelObserver;
class DuelRecorder;
class DuelReplayer;

struct AutoplayOptions {
    uint64_t Seed = 1;
    int Levels = 1;      // duels to play
    int FirstLevel = 1;  // stored level the run starts on
    std::filesystem::path AssetsDir;
    std::filesystem::path PrefsPath;  // empty: in memory, nothing touches the disk
    bool Headless = true;
    bool Verbose = false;
    bool Record = false;
    // No bot: the pointer events reaching the game (the window's, or a test's) are the player's.
    bool PersonPlays = false;
    // Game seconds a duel may last before it is cut off.
    double MaxDuelSeconds = 900;
    // The bot throws these in turn instead of choosing from the weapon bar (empty: the bar).
    std::vector<eWeaponType> BotWeapons;
    // The bot buys weapons it can afford between levels and puts them in the deck.
    bool BotShop = false;
    std::string AnalyticsLogPath;            // as the game's option (empty: in memory, none)
    std::filesystem::path QAReportPath;      // empty: no QA report
};

class AutoplaySession {
public:
    enum class eOutcome {
        Completed,     // every duel was decided
        CutOff,        // a duel passed its time bound (the rest were still played)
        Diverged,      // a replayed turn's state differs from the recording
        Stopped,       // the caller stopped the run (window closed)
    };

    // Bot or person play.
    explicit AutoplaySession(const AutoplayOptions& i_Options);
    // Replay of a recording (seed, first level, duels and screen come from it).
    AutoplaySession(const AutoplayOptions& i_Options, const DuelRecord& i_Replay);
    ~AutoplaySession();
    AutoplaySession(const AutoplaySession&) = delete;
    AutoplaySession& operator=(const AutoplaySession&) = delete;

    // Runs frame by frame at the fixed frame time. i_OnDuel gets each decided duel; i_AfterFrame,
    // when given, runs after every frame (pacing, drawing) and stops the run by returning false.
    eOutcome Run(const std::function<void(const DuelResult&)>& i_OnDuel,
                 const std::function<bool()>& i_AfterFrame = {});

    // What went wrong (a divergence naming its turn, a cut-off duel), empty when nothing did.
    const std::string& Problem() const { return m_Problem; }
    // The recording made (Record set), with every input and turn hash; a person's counts the duels
    // decided by the end of the run.
    const DuelRecord* Recording() const;
    CorvaneSDKSlim::DuelGame& Game() { return *m_Game; }
    double GameSeconds() const;
    uint64_t Frames() const;
    // Throws whose weapon never asked for the next turn within the turn controller's limit.
    int OverdueThrows() const;
    // The bot's shop visits (null when no bot shops).
    const BotShopper* Shopper() const;

private:
    void Boot(int i_FirstLevel);
    void OnTurnEnded(int i_Turn, int i_Level);
    void Command(eDuelCommand i_Command, eWeaponType i_Weapon);
    // Cuts off a duel past its time bound; true when it did.
    bool CheckDuelBound();
    // Where a cut-off duel stood: the turn state and what each fighter holds.
    std::string StuckState() const;

    AutoplayOptions m_Options;
    std::optional<DuelRecord> m_Replay;
    std::unique_ptr<CorvaneSDKSlim::DuelGame> m_Game;
    std::unique_ptr<DuelObserver> m_Observer;
    std::unique_ptr<BotPlayer> m_Bot;
    std::unique_ptr<DuelRecorder> m_Recorder;
    std::unique_ptr<DuelReplayer> m_Replayer;
    std::vector<int> m_Hooks;
    std::string m_Problem;
    bool m_CutOff = false;
};
