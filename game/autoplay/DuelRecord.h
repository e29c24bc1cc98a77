#pragma once
// What a recorded duel holds: the seed and build it was played with, the screen it was played on,
// every input in the frame it reached the game, and a hash of the game state at the end of each
// turn. Replaying the inputs from the same seed must give the same hashes; the first turn whose
// hash differs is where the game's behaviour changed.
//
// On disk it is one JSON document:
//   {"format":"duel-record","formatVersion":1,"build":"0.1.0","seed":7,"firstLevel":1,"levels":2,
//    "screen":[540,960,160],
//    "inputs":[[12,"start"],[95,"pick","Knife"],[97,"down",0,270,700],[98,"move",0,262,610],...],
//    "turns":[[1,412,1,"0f3a...16 hex"],...]}      (turn, frame, level, hash)
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/Pointer.h"
#include "weapons/eWeaponType.h"

// The operations a player's taps reach that the bot calls directly (no screen in between).
enum class eDuelCommand : int {
    StartGame = 0,       // the tap that starts a loaded level
    PickWeapon = 1,      // a weapon chosen for this turn
    DeclineContinue = 2, // no revive: the loss stands (older recordings; the bot now taps No Thanks)
    NextLevel = 3,       // reset for the next attempt: a cut-off duel (older recordings: a result screen)
    // The end of match-making where the game runs without it: the opponent shows and both
    // fighters wake.
    BeginDuel = 4,
};

struct RecordedInput {
    enum class Kind { Pointer, Command };
    uint64_t Frame = 0;  // Time::FrameCount() of the frame the input acts in
    Kind InputKind = Kind::Pointer;
    engine::PointerEvent Pointer;  // Kind::Pointer
    eDuelCommand Command = eDuelCommand::StartGame;
    eWeaponType Weapon = eWeaponType::Knife;  // eDuelCommand::PickWeapon

    bool operator==(const RecordedInput& o) const;
};

struct TurnHash {
    int Turn = 0;        // 1-based over the whole record
    uint64_t Frame = 0;  // frame at whose end the hash was taken
    int Level = 0;       // stored level the turn was played on
    uint64_t Hash = 0;
    bool operator==(const TurnHash&) const = default;
};

// A file that cannot be read or is not a duel record; the message names the file and the fault.
class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DuelRecord {
    static constexpr int kFormatVersion = 1;
    // Bounds of what a recording may hold. Four hours of game time at 60 frames a second is far
    // beyond any session the game records, and replays in minutes.
    static constexpr uint64_t kMaxFrame = 60ull * 3600 * 4;
    static constexpr int kMaxLevel = 1000000;
    static constexpr int kMaxPointerId = 1 << 20;
    static constexpr double kMaxCoordinate = 1e6;  // window pixels
    static constexpr int kMaxScreenSide = 16384;
    static constexpr double kMaxScreenDpi = 10000;

    std::string Build;  // the build's version when it was recorded
    uint64_t Seed = 1;
    int FirstLevel = 1;
    int Levels = 0;  // duels the recording session asked for
    int ScreenWidth = 540, ScreenHeight = 960;
    float ScreenDpi = 160;
    std::vector<RecordedInput> Inputs;  // in frame order
    std::vector<TurnHash> Turns;        // in turn order

    std::string ToJson() const;
    static DuelRecord FromJson(const std::string& i_Text, const std::string& i_Name);

    // Writes through a temporary file renamed into place, so a crash never leaves half a record.
    void Save(const std::filesystem::path& i_Path) const;
    // Whether Save could write there (RecordError when not), so a session that cannot be saved
    // is refused before it is played rather than lost at its end.
    static void CheckWritable(const std::filesystem::path& i_Path);
    static DuelRecord Load(const std::filesystem::path& i_Path);

    uint64_t LastFrame() const;
};

// Hex form of a hash as records and messages show it (16 digits).
std::string HashText(uint64_t i_Hash);
