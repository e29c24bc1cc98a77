#pragma once
// A scenario: a line-based list of player actions and checks for QA runs and tests, read in
// full before anything runs so a typo stops it at once. One command a line:
//   wait SECONDS              let game time pass (at the fixed frame time)
//   frames N                  run N frames
//   tap NAME                  tap the shown interface element of that name (the rest of the line)
//   drag X1 Y1 X2 Y2 SECONDS  press, move, release, in window pixels (origin top-left, y down)
//   screenshot PATH           save the current frame as a PNG file (window runs)
//   key NAME                  press and release a function key (F1..F12), as the keyboard would
//   state                     print the game's state as one JSON line
//   quit                      stop here
// Blank lines and lines whose first character (after blanks) is # are comments. The file is
// UTF-8 text (a byte-order mark is allowed); a command runs for at most an hour of game time.
#include <filesystem>
#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace CorvaneSDKSlim {

// A fault of the scenario itself; the message starts with "file:line: ".
class ScenarioError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ScenarioCommand {
    enum class eKind { Wait, Frames, Tap, Drag, Screenshot, State, Quit, Key };
    eKind Kind = eKind::Quit;
    int Line = 0;
    float Seconds = 0;    // Wait, Drag
    int Frames = 0;       // Frames
    std::string Text;     // Tap: the element's name; Screenshot: the path; Key: the key's name
    engine::Vec2 From{0}, To{0};  // Drag
};

class ScenarioScript {
public:
    // Longest wait or drag, and most frames, one command may ask for: an hour of game time.
    static constexpr float kMaxSeconds = 3600;
    static constexpr int kMaxFrames = 3600 * 60;

    // Throws ScenarioError naming the file and line of the first bad line.
    static ScenarioScript Parse(std::istream& i_In, const std::string& i_File);
    // As Parse; a file that cannot be read is a ScenarioError too.
    static ScenarioScript Load(const std::filesystem::path& i_Path);

    const std::string& File() const { return m_File; }
    const std::vector<ScenarioCommand>& Commands() const { return m_Commands; }
    // "file:line" of a command, for messages.
    std::string Where(const ScenarioCommand& i_Command) const;

private:
    std::string m_File;
    std::vector<ScenarioCommand> m_Commands;
};

}  // namespace CorvaneSDKSlim
