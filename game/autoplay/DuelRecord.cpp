/*
 * Writes a recorded run, its inputs and its turn hashes, as JSON text and reads it back. ToJson
 * and FromJson mirror each other through small helpers per input and turn, so a change of layout
 * has to be made on both sides. FromJson checks types and ranges before it converts and throws
 * RecordError at the first thing wrong, so a caller gets a whole record or an exception. Load
 * passes a file's text to FromJson; Save writes ToJson's text to a temporary file beside the
 * target and renames it into place.
 */
#include "autoplay/DuelRecord.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/assets/EnumNames.h"

namespace {
using nlohmann::json;

constexpr const char* kFormatName = "duel-record";

// InputFromJson compares against these same words, and so do the files already saved, so they
// cannot be changed on one side alone.
const char* PointerKindName(engine::PointerEvent::Type i_Type) {
    switch (i_Type) {
        case engine::PointerEvent::Type::Down: return "down";
        case engine::PointerEvent::Type::Up: return "up";
        case engine::PointerEvent::Type::Move: break;
    }
    return "move";
}

// These are also the words InputFromJson knows. A value outside the enum comes out as "start".
const char* CommandName(eDuelCommand i_Command) {
    switch (i_Command) {
        case eDuelCommand::StartGame: return "start";
        case eDuelCommand::PickWeapon: return "pick";
        case eDuelCommand::DeclineContinue: return "decline";
        case eDuelCommand::NextLevel: return "next";
        case eDuelCommand::BeginDuel: return "begin";
    }
    return "start";
}

// The meaning lies in the position: a pointer input reads [120, "down", 0, 310.5, 88.25], a weapon
// choice [120, "pick", weapon name], and other commands end after their word. Coordinates widen
// from float to double without loss, so reading them back gives the same value.
json InputToJson(const RecordedInput& i_Input) {
    json a = json::array({i_Input.Frame});
    if (i_Input.InputKind == RecordedInput::Kind::Pointer) {
        a.push_back(PointerKindName(i_Input.Pointer.type));
        a.push_back(i_Input.Pointer.pointerId);
        a.push_back(i_Input.Pointer.position.x);
        a.push_back(i_Input.Pointer.position.y);
    } else {
        a.push_back(CommandName(i_Input.Command));
        if (i_Input.Command == eDuelCommand::PickWeapon) a.push_back(std::string(engine::EnumName(i_Input.Weapon)));
    }
    return a;
}

// A refusal is one short line even when it quotes a value thousands of characters long.
[[noreturn]] void Fail(const std::string& i_Name, const std::string& i_What) {
    constexpr size_t kHead = 240, kTail = 60;
    // Up to 300 characters pass unchanged. A text of 1000 becomes 240 + 3 + 60 = 303, with the
    // file name in front of it.
    if (i_What.size() <= kHead + kTail) throw RecordError(i_Name + ": " + i_What);
    throw RecordError(i_Name + ": " + i_What.substr(0, kHead) + "..." + i_What.substr(i_What.size() - kTail));
}

// Whole numbers and frames as a recording holds them: out of range is refused here, so nothing
// downstream converts a value that does not fit or replays towards a frame never reached.
bool RecordIntIn(const json& i_Value, int64_t i_Low, int64_t i_High) {
    // The parser stores whole numbers of 0 or more as unsigned. Comparing with i_High before the
    // cast matters, as a value of 2^63 or more would turn negative in int64_t. i_High itself must
    // not be negative, since it is cast to unsigned.
    if (i_Value.is_number_unsigned()) {
        const uint64_t v = i_Value.get<uint64_t>();
        return v <= static_cast<uint64_t>(i_High) && static_cast<int64_t>(v) >= i_Low;
    }
    // From parsed text only negative whole numbers are accepted here. A number written as 3.0 is
    // floating point and is refused.
    return i_Value.is_number_integer() && i_Value.get<int64_t>() >= i_Low && i_Value.get<int64_t>() <= i_High;
}

// The parser's message quotes the text it stopped at: bytes that are not printable ASCII are
// shown escaped, so a damaged file never writes raw bytes to the terminal, and a quote longer than
// a line (a token thousands of brackets long) keeps only its start and end.
std::string RecordPrintable(const std::string& i_Text) {
    constexpr size_t kHead = 200, kTail = 60;
    // The cut comes before the escaping, so the 263 bytes kept can grow to 1052 characters if each
    // one becomes four, as in \x0A. Fail then shortens the whole message again.
    const std::string text = i_Text.size() <= kHead + kTail
                                 ? i_Text
                                 : i_Text.substr(0, kHead) + "..." + i_Text.substr(i_Text.size() - kTail);
    std::string out;
    for (const char c : text) {
        // Where char is signed, a byte above 0x7F would be passed on as a negative int and print
        // as more than two hex digits.
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b < 0x7F) {
            out += c;
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", b);
            out += hex;
        }
    }
    return out;
}
// Negative and fractional numbers are not unsigned to the parser, so they are refused before get
// could convert them.
bool RecordFrameIn(const json& i_Value) {
    return i_Value.is_number_unsigned() && i_Value.get<uint64_t>() <= DuelRecord::kMaxFrame;
}
// Whole numbers are accepted as well as fractions, and the limit holds on both sides of zero.
bool RecordCoordinateIn(const json& i_Value) {
    return i_Value.is_number() && std::abs(i_Value.get<double>()) <= DuelRecord::kMaxCoordinate;
}
// A missing key and a wrong value get the same refusal. Both bounds must fit in an int, because
// the cast at the end relies on them.
int RecordInt(const json& i_Record, const char* i_Key, int64_t i_Low, int64_t i_High, const std::string& i_Name) {
    const auto it = i_Record.find(i_Key);
    if (it == i_Record.end() || !RecordIntIn(*it, i_Low, i_High))
        Fail(i_Name, std::string(i_Key) + " is not a whole number from " + std::to_string(i_Low) + " to " +
                         std::to_string(i_High));
    return static_cast<int>(it->get<int64_t>());
}

// Turns one entry written by InputToJson back into an input, with i_Index counting from 0 in
// messages. Each element is tested before it is read: the size because indexing a const array past
// its end is not checked, the type because get would throw the library's exception instead of
// RecordError.
RecordedInput InputFromJson(const json& a, const std::string& i_Name, size_t i_Index) {
    const std::string where = "input " + std::to_string(i_Index);
    if (!a.is_array() || a.size() < 2 || !a[0].is_number_unsigned() || !a[1].is_string())
        Fail(i_Name, where + " is not [frame, kind, ...]");
    if (!RecordFrameIn(a[0]))
        Fail(i_Name, where + " lies beyond frame " + std::to_string(DuelRecord::kMaxFrame) + " (four hours of game time)");
    RecordedInput in;
    in.Frame = a[0].get<uint64_t>();
    const std::string kind = a[1].get<std::string>();
    if (kind == "down" || kind == "move" || kind == "up") {
        if (a.size() != 5 || !RecordIntIn(a[2], 0, DuelRecord::kMaxPointerId) || !RecordCoordinateIn(a[3]) ||
            !RecordCoordinateIn(a[4]))
            Fail(i_Name, where + " (" + kind + ") is not [frame, kind, pointer, x, y]");
        in.InputKind = RecordedInput::Kind::Pointer;
        in.Pointer.type = kind == "down" ? engine::PointerEvent::Type::Down
                          : kind == "up" ? engine::PointerEvent::Type::Up
                                         : engine::PointerEvent::Type::Move;
        in.Pointer.pointerId = a[2].get<int>();
        in.Pointer.position = {a[3].get<float>(), a[4].get<float>()};
        // The event's own frame is not stored in the file, so it is filled from the entry's.
        in.Pointer.frame = in.Frame;
        return in;
    }
    in.InputKind = RecordedInput::Kind::Command;
    if (kind == "start") in.Command = eDuelCommand::StartGame;
    else if (kind == "decline") in.Command = eDuelCommand::DeclineContinue;
    else if (kind == "next") in.Command = eDuelCommand::NextLevel;
    else if (kind == "begin") in.Command = eDuelCommand::BeginDuel;
    else if (kind == "pick") {
        in.Command = eDuelCommand::PickWeapon;
        if (a.size() != 3 || !a[2].is_string()) Fail(i_Name, where + " (pick) names no weapon");
        const auto weapon = engine::EnumParse<eWeaponType>(a[2].get<std::string>());
        // The quoted name comes from the file. This form of dump escapes what is not ASCII and
        // replaces broken UTF-8, where the default would throw an exception of its own.
        if (!weapon) Fail(i_Name, where + " picks an unknown weapon " + json(a[2].get<std::string>()).dump(-1, ' ', true, json::error_handler_t::replace));
        in.Weapon = *weapon;
    } else {
        Fail(i_Name, where + " has an unknown kind " + json(kind).dump(-1, ' ', true, json::error_handler_t::replace));
    }
    return in;
}

// Reads the form HashText writes, 16 lower-case hex digits; upper case is refused. Every digit
// shifts the value by four bits, so 16 of them fill the 64 bits and none is pushed out. A hash of
// zeros ending in "2f" gives 2 * 16 + 15 = 47.
uint64_t ParseHash(const std::string& i_Text, const std::string& i_Name, size_t i_Index) {
    uint64_t value = 0;
    if (i_Text.size() != 16) Fail(i_Name, "turn " + std::to_string(i_Index) + " has a malformed hash");
    for (char c : i_Text) {
        int digit;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else Fail(i_Name, "turn " + std::to_string(i_Index) + " has a malformed hash");
        value = (value << 4) | static_cast<uint64_t>(digit);
    }
    return value;
}
TurnHash TurnFromJson(const json& t, const std::string& i_Name, size_t i_Index) {
    const std::string where = "turn " + std::to_string(i_Index);
    if (!t.is_array() || t.size() != 4 || !t[3].is_string()) Fail(i_Name, where + " is not [turn, frame, level, hash]");
    // Turn and level count from 1, and INT32_MAX keeps the get<int> calls below within range.
    if (!RecordIntIn(t[0], 1, INT32_MAX) || !RecordFrameIn(t[1]) || !RecordIntIn(t[2], 1, INT32_MAX))
        Fail(i_Name, where + " has a turn, frame or level out of range");
    return {t[0].get<int>(), t[1].get<uint64_t>(), t[2].get<int>(), ParseHash(t[3].get<std::string>(), i_Name, i_Index)};
}
}  // namespace

// Compares what the file holds for the kind of input at hand. Pointer.frame is left out as the
// file does not store it, and the weapon counts only for PickWeapon, the one command written with
// it.
bool RecordedInput::operator==(const RecordedInput& o) const {
    if (Frame != o.Frame || InputKind != o.InputKind) return false;
    if (InputKind == Kind::Pointer)
        return Pointer.type == o.Pointer.type && Pointer.pointerId == o.Pointer.pointerId &&
               Pointer.position == o.Pointer.position;
    return Command == o.Command && (Command != eDuelCommand::PickWeapon || Weapon == o.Weapon);
}

// Always 16 digits, padded with zeros in front, because ParseHash refuses other lengths; 47
// becomes fourteen zeros and "2f". The 17th char is for the terminating null.
std::string HashText(uint64_t i_Hash) {
    char text[17];
    std::snprintf(text, sizeof(text), "%016" PRIx64, i_Hash);
    return text;
}

// Takes the last entry of each list as its latest, so both lists must be in frame order. An empty
// record gives 0.
uint64_t DuelRecord::LastFrame() const {
    uint64_t last = 0;
    if (!Inputs.empty()) last = Inputs.back().Frame;
    if (!Turns.empty()) last = std::max(last, Turns.back().Frame);
    return last;
}

std::string DuelRecord::ToJson() const {
    json j;
    j["format"] = kFormatName;
    j["formatVersion"] = kFormatVersion;
    j["build"] = Build;
    j["seed"] = Seed;
    j["firstLevel"] = FirstLevel;
    j["levels"] = Levels;
    j["screen"] = json::array({ScreenWidth, ScreenHeight, ScreenDpi});
    json inputs = json::array();
    for (const RecordedInput& in : Inputs) inputs.push_back(InputToJson(in));
    j["inputs"] = std::move(inputs);
    json turns = json::array();
    for (const TurnHash& t : Turns) turns.push_back(json::array({t.Turn, t.Frame, t.Level, HashText(t.Hash)}));
    j["turns"] = std::move(turns);
    // One input or turn per line keeps a record readable and its diffs small.
    std::string out = "{\n";
    bool first = true;
    // The keys are written by hand in this order, because a json object would sort them by name.
    for (const char* key : {"format", "formatVersion", "build", "seed", "firstLevel", "levels", "screen"}) {
        out += std::string(first ? "" : ",\n") + " " + json(key).dump() + ": " + j[key].dump();
        first = false;
    }
    for (const char* key : {"inputs", "turns"}) {
        out += ",\n " + json(key).dump() + ": [";
        const json& list = j[key];
        // The comma goes in front of each entry but the first, so none is left after the last. An
        // empty list closes on the same line as [].
        for (size_t i = 0; i < list.size(); ++i) out += std::string(i ? ",\n  " : "\n  ") + list[i].dump();
        out += list.empty() ? "]" : "\n ]";
    }
    out += "\n}\n";
    return out;
}

// Format and version are checked ahead of the fields, so a file of another kind is refused as such
// and not for a field it lacks. Keys that are not asked for here are ignored.
DuelRecord DuelRecord::FromJson(const std::string& i_Text, const std::string& i_Name) {
    json j;
    try {
        j = json::parse(i_Text);
    } catch (const json::exception& e) {  // a syntax error, or a number beyond double range
        Fail(i_Name, "not valid JSON (" + RecordPrintable(e.what()) + ")");
    }
    // contains is asked before each index, because [] on a json object that is not const adds a
    // missing key with a null value.
    if (!j.is_object() || !j.contains("format") || !j["format"].is_string() || j["format"] != kFormatName)
        Fail(i_Name, "not a duel record");
    // With the same number as lower and upper bound, exactly this version passes.
    if (!j.contains("formatVersion") || !RecordIntIn(j["formatVersion"], kFormatVersion, kFormatVersion))
        Fail(i_Name, "record format version is not " + std::to_string(kFormatVersion));
    DuelRecord r;
    if (!j.contains("build") || !j["build"].is_string()) Fail(i_Name, "build is not a string");
    r.Build = j["build"].get<std::string>();
    if (!j.contains("seed") || !j["seed"].is_number_unsigned()) Fail(i_Name, "seed is not a whole number of 0 or more");
    r.Seed = j["seed"].get<uint64_t>();
    // The first level counts from 1, while a record of 0 levels is accepted.
    r.FirstLevel = RecordInt(j, "firstLevel", 1, kMaxLevel, i_Name);
    r.Levels = RecordInt(j, "levels", 0, kMaxLevel, i_Name);
    const auto screen = j.find("screen");
    // The sides must be whole numbers from 1, whereas the dpi may be fractional or 0. The array's
    // size is tested before its elements are indexed.
    if (screen == j.end() || !screen->is_array() || screen->size() != 3 || !RecordIntIn((*screen)[0], 1, kMaxScreenSide) ||
        !RecordIntIn((*screen)[1], 1, kMaxScreenSide) || !(*screen)[2].is_number() ||
        !((*screen)[2].get<double>() >= 0 && (*screen)[2].get<double>() <= kMaxScreenDpi))
        Fail(i_Name, "screen is not [width, height, dpi] of a screen");
    r.ScreenWidth = (*screen)[0].get<int>();
    r.ScreenHeight = (*screen)[1].get<int>();
    r.ScreenDpi = (*screen)[2].get<float>();
    const auto inputs = j.find("inputs");
    const auto turns = j.find("turns");
    if (inputs == j.end() || turns == j.end() || !inputs->is_array() || !turns->is_array())
        Fail(i_Name, "malformed record (inputs and turns must be lists)");
    uint64_t lastFrame = 0;
    for (size_t i = 0; i < inputs->size(); ++i) {
        r.Inputs.push_back(InputFromJson((*inputs)[i], i_Name, i));
        // Several inputs may share a frame, but none may lie before its predecessor: 10, 10, 12
        // passes and 10, 9 is refused. LastFrame depends on this order.
        if (r.Inputs.back().Frame < lastFrame) Fail(i_Name, "input " + std::to_string(i) + " goes back in time");
        lastFrame = r.Inputs.back().Frame;
    }
    for (size_t i = 0; i < turns->size(); ++i) r.Turns.push_back(TurnFromJson((*turns)[i], i_Name, i));
    return r;
}

namespace {
// A fresh file of a name nobody else holds, in the target's folder (so the rename stays on one
// file system): created exclusively and never through a link, so a link planted at a guessable
// name cannot redirect the write. Throws RecordError naming the target.
int OpenRecordTemporary(const std::filesystem::path& i_Path, std::string& o_Temp) {
    // Shared by the whole process and atomic, so two threads saving at once get different numbers;
    // the process id keeps processes apart.
    static std::atomic<uint64_t> s_Saves{0};
    int fd = -1;
    // Only a name already taken is worth another try, and by then s_Saves has moved on. A
    // different error, such as a missing folder, ends the loop at once, and so does the hundredth
    // taken name.
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        // For "run.json" in process 4711 the first name is "run.json.partial-4711-0".
        o_Temp = i_Path.string() + ".partial-" + std::to_string(::getpid()) + "-" + std::to_string(s_Saves++);
        fd = ::open(o_Temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) throw RecordError(i_Path.string() + ": cannot be written (" + std::strerror(errno) + ")");
    return fd;
}
}  // namespace

// Tries what Save needs first, a new file in the target's folder, and removes it again without
// opening or changing the target. A folder as target is refused separately, since the file beside
// it could be created and only Save's final rename would fail.
void DuelRecord::CheckWritable(const std::filesystem::path& i_Path) {
    std::error_code error;
    if (std::filesystem::is_directory(i_Path, error)) throw RecordError(i_Path.string() + ": is a folder");
    std::string temp;
    ::close(OpenRecordTemporary(i_Path, temp));
    ::unlink(temp.c_str());
}

// The target keeps its old content until the rename, so a save that fails before then leaves the
// earlier record as it was. The caller learns of a failure by RecordError.
void DuelRecord::Save(const std::filesystem::path& i_Path) const {
    // The text is built before a file exists, so an exception while building it leaves nothing
    // behind.
    const std::string text = ToJson();
    std::string temp;
    const int fd = OpenRecordTemporary(i_Path, temp);
    bool written = true;
    // write may take only part of the text, so the loop goes on from the bytes done: with 10000 to
    // write and 4096 taken, the next call starts at 4096. An interrupted call is repeated, and a
    // result of 0 counts as failure, or the loop would never end.
    for (size_t done = 0; written && done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        written = n > 0;
        if (written) done += static_cast<size_t>(n);
    }
    // Kept now, because the close further down may overwrite errno.
    const int writeError = written ? 0 : errno;
    // The data has to reach the disk before the rename. Otherwise a crash could leave the target's
    // name on an incomplete file.
    written = written && ::fsync(fd) == 0;
    // close stands on the left so that it runs even after a failed write and the descriptor is not
    // leaked. Its own failure counts too, as it can report a late write error.
    written = ::close(fd) == 0 && written;
    // The rename is reached only when everything was written, and it replaces an existing target
    // in one step.
    if (!written || ::rename(temp.c_str(), i_Path.c_str()) != 0) {
        // Picked before the temporary file is removed, since unlink can change errno. The first
        // write error takes precedence over what came after it.
        const int error = writeError ? writeError : errno;
        ::unlink(temp.c_str());
        throw RecordError(i_Path.string() + ": " + (written ? "cannot be written" : "write failed") + " (" +
                          std::strerror(error) + ")");
    }
}

// Opened as binary so that the parser gets the file's bytes unchanged. The path serves as the name
// in FromJson's refusals.
DuelRecord DuelRecord::Load(const std::filesystem::path& i_Path) {
    std::ifstream in(i_Path, std::ios::binary);
    if (!in) throw RecordError(i_Path.string() + ": cannot be opened");
    std::ostringstream text;
    // An empty file yields an empty string, which FromJson refuses as not valid JSON.
    text << in.rdbuf();
    return FromJson(text.str(), i_Path.string());
}
