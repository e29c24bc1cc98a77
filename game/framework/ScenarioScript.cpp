/*
 * Reads a scenario as text and turns it into a checked list of commands. Load opens the file and
 * passes the stream to Parse, which takes each line through the text check, trimming and comment
 * skipping, then splits off the command word and lets ParseLine read the arguments through a
 * LineReader. The first fault throws ScenarioError with file and line, so a caller gets either a
 * complete script or none. ScenarioRunner relies on the limits and key names checked here and does
 * not test them again.
 */
#include "framework/ScenarioScript.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "framework/ShortcutsManager.h"

namespace CorvaneSDKSlim {
namespace {

// Keeps the half-open range from a to b; text of blanks alone ends with a == b and gives an empty
// string. The casts matter because isspace is undefined for negative values, which UTF-8 bytes
// become where char is signed.
std::string Trim(std::string_view i_Text) {
    size_t a = 0, b = i_Text.size();
    while (a < b && std::isspace(static_cast<unsigned char>(i_Text[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(i_Text[b - 1]))) --b;
    return std::string(i_Text.substr(a, b - a));
}

// Splits at runs of whitespace, so extra blanks between arguments never produce empty words.
std::vector<std::string> Words(const std::string& i_Text) {
    std::istringstream in(i_Text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// Holds one line's location, command word and remaining text, so each reading method can build a
// full error message by itself. A method that returns has checked its value; otherwise it has
// thrown.
class LineReader {
public:
    LineReader(std::string i_Where, std::string i_Command, std::string i_Rest)
        : m_Where(std::move(i_Where)), m_Command(std::move(i_Command)), m_Rest(std::move(i_Rest)) {}

    // Being noreturn, it lets a caller end a branch with Fail and needs no dummy value after it.
    [[noreturn]] void Fail(const std::string& i_Message) const { throw ScenarioError(m_Where + ": " + i_Message); }

    // The numeric arguments, exactly i_Count of them.
    std::vector<std::string> Args(size_t i_Count, const char* i_Usage) const {
        std::vector<std::string> args = Words(m_Rest);
        // The exact count is what allows ParseLine to index the result without looking at its
        // size.
        if (args.size() != i_Count) Fail(m_Command + " takes " + i_Usage);
        return args;
    }
    // A duration in game seconds, at most ScenarioScript::kMaxSeconds.
    float Duration(const std::string& i_Text) const {
        const float v = Number(i_Text, "SECONDS", true);
        // The limit itself is allowed: 3600 passes, 3600.5 is refused. Number has already turned
        // away negative and non-finite values.
        if (v > ScenarioScript::kMaxSeconds)
            Fail("SECONDS " + i_Text + " is more than an hour of game time (" +
                 std::to_string(static_cast<int>(ScenarioScript::kMaxSeconds)) + " at most)");
        return v;
    }
    float Number(const std::string& i_Text, const char* i_What, bool i_NonNegative) const {
        float v = 0;
        // from_chars ignores the locale, so the decimal separator is a point on every machine. It
        // stops at the first character that does not fit, hence the comparison with the end:
        // "1.5s" stops at the s and is refused.
        const auto [end, ec] = std::from_chars(i_Text.data(), i_Text.data() + i_Text.size(), v);
        // The isfinite test is needed because from_chars also accepts "inf" and "nan".
        if (ec != std::errc() || end != i_Text.data() + i_Text.size() || !std::isfinite(v))
            Fail(std::string(i_What) + " \"" + i_Text + "\" is not a number");
        if (i_NonNegative && v < 0) Fail(std::string(i_What) + " " + i_Text + " is negative");
        return v;
    }
    int Count(const std::string& i_Text, const char* i_What) const {
        int v = 0;
        const auto [end, ec] = std::from_chars(i_Text.data(), i_Text.data() + i_Text.size(), v);
        // "2.5" stops at the point and fails here. So does a number too large for int, through the
        // error code; 216001 fits an int and is caught by the frame limit below.
        if (ec != std::errc() || end != i_Text.data() + i_Text.size() || v < 0)
            Fail(std::string(i_What) + " \"" + i_Text + "\" is not a whole number of 0 or more");
        if (v > ScenarioScript::kMaxFrames)
            Fail(std::string(i_What) + " " + i_Text + " is more than an hour of game time (" +
                 std::to_string(ScenarioScript::kMaxFrames) + " frames at most)");
        return v;
    }
    // Hands back the remainder unsplit, so element names and paths may contain spaces.
    std::string Rest(const char* i_What) const {
        if (m_Rest.empty()) Fail(m_Command + " needs " + i_What);
        return m_Rest;
    }
    void NoArgs() const {
        if (!m_Rest.empty()) Fail(m_Command + " takes nothing after it");
    }

private:
    std::string m_Where, m_Command, m_Rest;
};

// Fills only the fields its command uses; the others keep their defaults. Line is set by Parse
// afterwards.
ScenarioCommand ParseLine(const LineReader& i_Reader, const std::string& i_Command) {
    using eKind = ScenarioCommand::eKind;
    ScenarioCommand c;
    if (i_Command == "wait") {
        c.Kind = eKind::Wait;
        c.Seconds = i_Reader.Duration(i_Reader.Args(1, "SECONDS")[0]);
    } else if (i_Command == "frames") {
        c.Kind = eKind::Frames;
        c.Frames = i_Reader.Count(i_Reader.Args(1, "N")[0], "N");
    } else if (i_Command == "tap") {
        c.Kind = eKind::Tap;
        c.Text = i_Reader.Rest("the NAME of an element");
    } else if (i_Command == "drag") {
        c.Kind = eKind::Drag;
        const auto a = i_Reader.Args(5, "X1 Y1 X2 Y2 SECONDS");
        // Coordinates may be negative; only the duration may not.
        c.From = {i_Reader.Number(a[0], "X1", false), i_Reader.Number(a[1], "Y1", false)};
        c.To = {i_Reader.Number(a[2], "X2", false), i_Reader.Number(a[3], "Y2", false)};
        c.Seconds = i_Reader.Duration(a[4]);
    } else if (i_Command == "screenshot") {
        c.Kind = eKind::Screenshot;
        c.Text = i_Reader.Rest("a PATH");
    } else if (i_Command == "state") {
        c.Kind = eKind::State;
        i_Reader.NoArgs();
    } else if (i_Command == "key") {
        c.Kind = eKind::Key;
        // Checked while reading, so a wrong key name stops the scenario before its first command
        // runs.
        c.Text = i_Reader.Args(1, "NAME")[0];
        if (!ShortcutsManager::FunctionKey(c.Text)) i_Reader.Fail("key \"" + c.Text + "\" is not a function key (F1 to F12)");
    } else if (i_Command == "quit") {
        c.Kind = eKind::Quit;
        i_Reader.NoArgs();
    } else {
        i_Reader.Fail("unknown command \"" + i_Command + "\" (wait, frames, tap, drag, key, screenshot, state, quit)");
    }
    return c;
}

// Length of the UTF-8 sequence starting at i_At, or 0 when the bytes there are not one.
size_t ScenarioUtf8Length(std::string_view i_Text, size_t i_At) {
    // Reads the byte at i_At at once, so the caller must pass a position inside the text.
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(i_Text[i]); };
    const unsigned char lead = byte(i_At);
    if (lead < 0x80) return 1;
    size_t length = 0;
    uint32_t code = 0;
    // The lead byte gives the length, and the mask keeps its payload bits. C0 and C1 could only
    // begin overlong forms and F5 upwards would pass 0x10FFFF, so they fall through to 0 together
    // with stray continuation bytes.
    if (lead >= 0xC2 && lead <= 0xDF) length = 2, code = lead & 0x1Fu;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3, code = lead & 0x0Fu;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4, code = lead & 0x07u;
    else return 0;
    // A sequence cut off by the end of the line is refused before its missing bytes are read.
    if (i_At + length > i_Text.size()) return 0;
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i_At + i) & 0xC0u) != 0x80u) return 0;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        code = (code << 6) | (byte(i_At + i) & 0x3Fu);
    }
    // Indexed by length, with the first two entries as fillers. It refuses overlong forms: E0 80
    // 80 decodes to 0, below the 0x800 that three bytes must reach. Surrogates are refused as
    // well.
    const uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

// A line is text: UTF-8 without control characters other than tabs. Anything else is refused
// with the line shown escaped, so no raw byte reaches the terminal.
void CheckScenarioText(std::string_view i_Line, const std::string& i_Where) {
    // The whole line is built before throwing, so the message shows every bad byte in its place.
    std::string shown;
    bool bad = false;
    for (size_t i = 0; i < i_Line.size();) {
        const unsigned char b = static_cast<unsigned char>(i_Line[i]);
        const size_t length = ScenarioUtf8Length(i_Line, i);
        if (length == 0 || (b < 0x20 && b != '\t') || b == 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", b);
            shown += hex;
            bad = true;
            // Only one byte is skipped, so a valid character right after a bad byte is still
            // recognised.
            ++i;
        } else {
            shown.append(i_Line.substr(i, length));
            i += length;
        }
    }
    if (bad) throw ScenarioError(i_Where + ": the line is not text (" + shown + ")");
}

}  // namespace

ScenarioScript ScenarioScript::Parse(std::istream& i_In, const std::string& i_File) {
    ScenarioScript script;
    script.m_File = i_File;
    std::string raw;
    // Blank and comment lines are counted too, so the numbers in messages match those in an
    // editor.
    for (int line = 1; std::getline(i_In, raw); ++line) {
        // Editors may start a UTF-8 file with a byte-order mark: it is not part of the first line.
        if (line == 1 && raw.rfind("\xEF\xBB\xBF", 0) == 0) raw.erase(0, 3);
        // getline removes only the newline; the carriage return of a CRLF file would otherwise
        // fail the control character check below.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        // Runs before comments are skipped, so a comment must be valid text as well.
        CheckScenarioText(raw, i_File + ":" + std::to_string(line));
        const std::string text = Trim(raw);
        if (text.empty() || text[0] == '#') continue;
        // The first blank ends the command word: "tap  Play Button" gives "tap" and, after
        // trimming, "Play Button". The text is trimmed and not empty, so the command has at least
        // one character.
        size_t split = 0;
        while (split < text.size() && !std::isspace(static_cast<unsigned char>(text[split]))) ++split;
        const std::string command = text.substr(0, split);
        const LineReader reader(i_File + ":" + std::to_string(line), command, Trim(std::string_view(text).substr(split)));
        ScenarioCommand c = ParseLine(reader, command);
        c.Line = line;
        script.m_Commands.push_back(std::move(c));
    }
    return script;
}

ScenarioScript ScenarioScript::Load(const std::filesystem::path& i_Path) {
    std::error_code error;
    // Opening a folder as a stream can succeed on some platforms, so it is ruled out first. With
    // the error code overload a failed query gives false instead of throwing, and the open below
    // decides.
    if (std::filesystem::is_directory(i_Path, error))
        throw ScenarioError(i_Path.string() + ": is a folder, not a scenario file");
    std::ifstream in(i_Path);
    if (!in) throw ScenarioError(i_Path.string() + ": cannot read the scenario file");
    ScenarioScript script = Parse(in, i_Path.string());
    // The read loop ends the same way at the end of the file and on a read error; without this
    // test a partly read scenario would pass as complete.
    if (in.bad()) throw ScenarioError(i_Path.string() + ": cannot read the scenario file");
    return script;
}

std::string ScenarioScript::Where(const ScenarioCommand& i_Command) const {
    return m_File + ":" + std::to_string(i_Command.Line);
}

}  // namespace CorvaneSDKSlim
