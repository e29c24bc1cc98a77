/*
 * Writes a recorded run as JSON text and reads it back, reporting malformed content as a
 * RecordError that starts with the record's name. Save puts the text from ToJson into a temporary
 * file and renames it; Load passes a file's bytes to FromJson, which checks format and version
 * before the other fields. Inputs and turns are stored as short arrays, and an input's second item
 * tells pointer events from commands. The words used there must therefore stay the same in the
 * writing and the reading helpers.
 */
#include "autoplay/DuelRecord.h"

#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "engine/assets/EnumNames.h"

namespace {
using nlohmann::json;

constexpr const char* kFormatName = "duel-record";

const char* PointerKindName(engine::PointerEvent::Type i_Type) {
    switch (i_Type) {
        case engine::PointerEvent::Type::Down: return "down";
        case engine::PointerEvent::Type::Up: return "up";
        // Move leaves the switch for the return below, which also serves a value outside the
        // enumeration.
        case engine::PointerEvent::Type::Move: break;
    }
    return "move";
}

// A new command needs its word here and a matching branch in InputFromJson; without a case it
// would be written as "start" and replayed as that.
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

// A press by pointer 0 on frame 120 becomes [120,"down",0,540,300], and a start on frame 90
// becomes [90,"start"]. A weapon follows for a pick alone. The pointer's own frame is not written,
// as the reader restores it from the first item.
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

// Being marked as never returning lets callers go on without a fallback value, as ParseHash does
// with its digit.
[[noreturn]] void Fail(const std::string& i_Name, const std::string& i_What) {
    throw RecordError(i_Name + ": " + i_What);
}

RecordedInput InputFromJson(const json& a, const std::string& i_Name, size_t i_Index) {
    const std::string where = "input " + std::to_string(i_Index);
    // The size is tested before the items are touched. The unsigned test turns away negative
    // frames such as -3 and fractional ones such as 3.0, which the parser stores as other number
    // types.
    if (!a.is_array() || a.size() < 2 || !a[0].is_number_unsigned() || !a[1].is_string())
        Fail(i_Name, where + " is not [frame, kind, ...]");
    RecordedInput in;
    in.Frame = a[0].get<uint64_t>();
    const std::string kind = a[1].get<std::string>();
    if (kind == "down" || kind == "move" || kind == "up") {
        // Coordinates may be whole or fractional numbers, but the pointer id must be an integer.
        if (a.size() != 5 || !a[2].is_number_integer() || !a[3].is_number() || !a[4].is_number())
            Fail(i_Name, where + " (" + kind + ") is not [frame, kind, pointer, x, y]");
        in.InputKind = RecordedInput::Kind::Pointer;
        in.Pointer.type = kind == "down" ? engine::PointerEvent::Type::Down
                          : kind == "up" ? engine::PointerEvent::Type::Up
                                         : engine::PointerEvent::Type::Move;
        in.Pointer.pointerId = a[2].get<int>();
        in.Pointer.position = {a[3].get<float>(), a[4].get<float>()};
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
        // Weapons are stored by name rather than number, so reordering the enumeration leaves old
        // records readable, while renaming a weapon does not.
        const auto weapon = engine::EnumParse<eWeaponType>(a[2].get<std::string>());
        if (!weapon) Fail(i_Name, where + " picks an unknown weapon \"" + a[2].get<std::string>() + "\"");
        in.Weapon = *weapon;
    } else {
        Fail(i_Name, where + " has an unknown kind \"" + kind + "\"");
    }
    return in;
}

// The reverse of HashText: exactly 16 lowercase hex digits, with capitals refused. At four bits a
// digit they fill the 64 bits, so no leading digit is shifted out.
uint64_t ParseHash(const std::string& i_Text, const std::string& i_Name, size_t i_Index) {
    uint64_t value = 0;
    if (i_Text.size() != 16) Fail(i_Name, "turn " + std::to_string(i_Index) + " has a malformed hash");
    for (char c : i_Text) {
        int digit;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else Fail(i_Name, "turn " + std::to_string(i_Index) + " has a malformed hash");
        // For a text ending in "ff" after zeros, the value goes from 0 to 15 and then to 15 * 16 +
        // 15 = 255.
        value = (value << 4) | static_cast<uint64_t>(digit);
    }
    return value;
}
}  // namespace

// Compares just what the text form carries: the pointer's own frame is ignored, and the weapon
// matters for a pick alone. A leftover weapon on another command thus does not make two inputs
// differ.
bool RecordedInput::operator==(const RecordedInput& o) const {
    if (Frame != o.Frame || InputKind != o.InputKind) return false;
    if (InputKind == Kind::Pointer)
        return Pointer.type == o.Pointer.type && Pointer.pointerId == o.Pointer.pointerId &&
               Pointer.position == o.Pointer.position;
    return Command == o.Command && (Command != eDuelCommand::PickWeapon || Weapon == o.Weapon);
}

std::string HashText(uint64_t i_Hash) {
    // Sixteen digits and the terminating null. Padding with zeros keeps the length ParseHash
    // insists on, so 255 gives "00000000000000ff".
    char text[17];
    std::snprintf(text, sizeof(text), "%016" PRIx64, i_Hash);
    return text;
}

// Looks at the last entry of each list, so it relies on both being in frame order. With the last
// input on frame 840 and the last turn on 900 it gives 900; an empty record gives 0.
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
    // The keys are listed by hand because the JSON object would sort them by name. A field added
    // to j above must be added here as well, or it never reaches the text.
    for (const char* key : {"format", "formatVersion", "build", "seed", "firstLevel", "levels", "screen"}) {
        out += std::string(first ? "" : ",\n") + " " + json(key).dump() + ": " + j[key].dump();
        first = false;
    }
    for (const char* key : {"inputs", "turns"}) {
        out += ",\n " + json(key).dump() + ": [";
        const json& list = j[key];
        // The first entry is preceded by a line break and later ones by a comma and a line break.
        // An empty list stays on its line as [].
        for (size_t i = 0; i < list.size(); ++i) out += std::string(i ? ",\n  " : "\n  ") + list[i].dump();
        out += list.empty() ? "]" : "\n ]";
    }
    out += "\n}\n";
    return out;
}

DuelRecord DuelRecord::FromJson(const std::string& i_Text, const std::string& i_Name) {
    json j;
    try {
        j = json::parse(i_Text);
    } catch (const json::parse_error& e) {
        // Rethrown as a RecordError so that callers see the record's name along with the parser's
        // message.
        Fail(i_Name, std::string("not valid JSON (") + e.what() + ")");
    }
    if (!j.is_object() || j.value("format", std::string()) != kFormatName) Fail(i_Name, "not a duel record");
    // The match must be exact, so older and newer formats are both refused before their fields are
    // read under the wrong rules.
    if (!j.contains("formatVersion") || !j["formatVersion"].is_number_integer() ||
        j["formatVersion"].get<int>() != kFormatVersion)
        Fail(i_Name, "record format version is not " + std::to_string(kFormatVersion));
    DuelRecord r;
    try {
        // A missing key or a wrong type makes at or get throw a json exception, which the handler
        // below turns into a RecordError. That is why most fields have no test of their own.
        r.Build = j.at("build").get<std::string>();
        r.Seed = j.at("seed").get<uint64_t>();
        r.FirstLevel = j.at("firstLevel").get<int>();
        r.Levels = j.at("levels").get<int>();
        const json& screen = j.at("screen");
        if (!screen.is_array() || screen.size() != 3) Fail(i_Name, "screen is not [width, height, dpi]");
        r.ScreenWidth = screen[0].get<int>();
        r.ScreenHeight = screen[1].get<int>();
        r.ScreenDpi = screen[2].get<float>();
        const json& inputs = j.at("inputs");
        const json& turns = j.at("turns");
        if (!inputs.is_array() || !turns.is_array()) Fail(i_Name, "inputs and turns must be lists");
        uint64_t lastFrame = 0;
        for (size_t i = 0; i < inputs.size(); ++i) {
            r.Inputs.push_back(InputFromJson(inputs[i], i_Name, i));
            // Equal frames are allowed, since one frame can hold several inputs, and these keep
            // their list order. Frames 10, 10, 12 pass; 10, 9 fails at input 1.
            if (r.Inputs.back().Frame < lastFrame) Fail(i_Name, "input " + std::to_string(i) + " goes back in time");
            lastFrame = r.Inputs.back().Frame;
        }
        for (size_t i = 0; i < turns.size(); ++i) {
            const json& t = turns[i];
            if (!t.is_array() || t.size() != 4 || !t[3].is_string())
                Fail(i_Name, "turn " + std::to_string(i) + " is not [turn, frame, level, hash]");
            r.Turns.push_back({t[0].get<int>(), t[1].get<uint64_t>(), t[2].get<int>(),
                               ParseHash(t[3].get<std::string>(), i_Name, i)});
        }
    } catch (const json::exception& e) {
        Fail(i_Name, std::string("malformed record (") + e.what() + ")");
    }
    // A record of zero levels is accepted, but levels are numbered from 1.
    if (r.Levels < 0 || r.FirstLevel < 1) Fail(i_Name, "levels or first level out of range");
    // A DPI of 0 is allowed. The negated comparison would also refuse a NaN, which a plain test
    // for less than zero lets through.
    if (r.ScreenWidth <= 0 || r.ScreenHeight <= 0 || !(r.ScreenDpi >= 0)) Fail(i_Name, "screen size out of range");
    return r;
}

void DuelRecord::Save(const std::filesystem::path& i_Path) const {
    // The suffix is appended to the whole name, so "run.json" is written as "run.json.partial" in
    // the same directory. A failed write then leaves an earlier record at the target untouched.
    std::filesystem::path temp = i_Path;
    temp += ".partial";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) throw RecordError(i_Path.string() + ": cannot be written");
        out << ToJson();
        // Flushing first brings errors of buffered writes, such as a full disk, to light before
        // the check. The block's end then closes the file, which Windows needs before it can be
        // renamed.
        out.flush();
        if (!out) throw RecordError(i_Path.string() + ": write failed");
    }
    std::error_code error;
    std::filesystem::rename(temp, i_Path, error);
    if (error) {
        // The leftover is removed as best it can be: this call overwrites the error code, and its
        // outcome does not change what is thrown.
        std::filesystem::remove(temp, error);
        throw RecordError(i_Path.string() + ": cannot be written");
    }
}

DuelRecord DuelRecord::Load(const std::filesystem::path& i_Path) {
    std::ifstream in(i_Path, std::ios::binary);
    if (!in) throw RecordError(i_Path.string() + ": cannot be opened");
    std::ostringstream text;
    text << in.rdbuf();
    // The path serves as the record's name, so content errors point to the file just as the open
    // error does.
    return FromJson(text.str(), i_Path.string());
}
