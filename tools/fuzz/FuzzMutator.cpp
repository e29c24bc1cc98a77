/*
 * Damages JSON documents, command scripts and raw bytes at random, and keeps a readable list of
 * what it changed. The three Mutate entry points clear the description first, then run one or more
 * rounds in which a random pick selects a damaging step and that step adds its own note. JSON
 * damage works either on the raw text or on the parsed document, while script damage works on
 * lines and words. Steps that find nothing suitable to change mostly fall back to changing bytes.
 * Every choice draws from the one generator, so adding or reordering a draw changes all the
 * choices after it.
 */
#include "FuzzMutator.h"

#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

namespace duel_fuzz {
namespace {

using Json = nlohmann::json;

// Values that break fields which take numbers as they stand: beyond double range, beyond int
// range, negative counts, huge physical quantities.
const char* const kFuzzOddNumbers[] = {"1e400", "-1e400", "-1", "2147483648", "-2147483649", "1e30", "-1e30",
                                       "0", "-0", "1e-400", "4294967296", "9223372036854775808", "99999999999",
                                       "0.5", "-0.000001", "1e308", "65536", "1000000000"};

// 8 MiB, or 8388608 bytes. MutateJson compares the result of each round with it; script and byte
// mutations have no such cap.
constexpr size_t kFuzzMaxMutantBytes = 8u << 20;

// Positions where a JSON number starts (a value after ':' , '[' or ',').
std::vector<size_t> FuzzNumberStarts(const std::string& i_Text) {
    // In {"a":[1,-2]} the result is 6 and 8: the 1 follows '[' and the minus follows ','. A
    // document that is just a bare number yields nothing, because no such character comes before
    // it.
    std::vector<size_t> starts;
    bool inString = false;
    char previous = '\0';  // last character outside strings and whitespace
    for (size_t i = 0; i < i_Text.size(); ++i) {
        const char c = i_Text[i];
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string and shift the scan out of step.
            if (c == '\\') ++i;
            else if (c == '"') inString = false, previous = '"';
            continue;
        }
        if (c == '"') {
            inString = true;
            continue;
        }
        if (c == ' ' || c == '\n' || c == '\t' || c == '\r') continue;
        if ((c == '-' || (c >= '0' && c <= '9')) && (previous == ':' || previous == '[' || previous == ','))
            starts.push_back(i);
        // Digits are remembered as well, so the second character of a number has a digit or sign
        // before it and is not taken for another start.
        previous = c;
    }
    return starts;
}

size_t FuzzNumberEnd(const std::string& i_Text, size_t i_At) {
    // Takes the longest run of characters a number can contain without checking its grammar, so
    // 1.5e-3 is taken whole. Returns i_At itself when no such character stands there.
    size_t end = i_At;
    while (end < i_Text.size() && std::string("0123456789+-.eE").find(i_Text[end]) != std::string::npos) ++end;
    return end;
}

// Deepest nesting of brackets and braces, strings aside.
size_t FuzzNestingDepth(const std::string& i_Text) {
    size_t depth = 0, deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < i_Text.size(); ++i) {
        const char c = i_Text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Both kinds of bracket share one counter and pairs are not matched, so the scan also
            // works on broken text. [{"a":[1]}] gives 3.
            deepest = std::max(deepest, ++depth);
        } else if ((c == ']' || c == '}') && depth > 0) {
            // Reached only above zero; a stray closing bracket would otherwise wrap the unsigned
            // depth to a huge value.
            --depth;
        }
    }
    return deepest;
}

// Lists a node before its children, so the root comes first and the list is never empty. The
// pointers lead into the document itself and may dangle once a container changes, which is why
// Structural makes a single change per parse.
void FuzzCollectNodes(Json& io_Node, std::vector<Json*>& o_Nodes) {
    o_Nodes.push_back(&io_Node);
    if (io_Node.is_object() || io_Node.is_array())
        for (Json& child : io_Node) FuzzCollectNodes(child, o_Nodes);
}

// Gathers object keys as well as string values, as copies that outlive changes to the document.
// Repeats are kept, so a frequent name is picked more often.
void FuzzCollectStrings(const Json& i_Node, std::vector<std::string>& o_Strings) {
    if (i_Node.is_string()) o_Strings.push_back(i_Node.get<std::string>());
    if (i_Node.is_object())
        for (auto it = i_Node.begin(); it != i_Node.end(); ++it) {
            o_Strings.push_back(it.key());
            FuzzCollectStrings(it.value(), o_Strings);
        }
    if (i_Node.is_array())
        for (const Json& child : i_Node) FuzzCollectStrings(child, o_Strings);
}

std::vector<std::string> FuzzLines(const std::string& i_Text) {
    std::vector<std::string> lines;
    std::istringstream in(i_Text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Each line gets a newline, so a text that lacked a final one gains it, and no lines give an empty
// text.
std::string FuzzJoinLines(const std::vector<std::string>& i_Lines) {
    std::string out;
    for (const std::string& line : i_Lines) out += line + "\n";
    return out;
}

}  // namespace

size_t FuzzMutator::Below(size_t i_Below) {
    // Without this the upper bound i_Below - 1 would wrap around. The 0 returned is no valid index
    // into an empty container, so callers check for emptiness before indexing.
    if (i_Below == 0) return 0;
    return std::uniform_int_distribution<size_t>(0, i_Below - 1)(m_Rng);
}

void FuzzMutator::Note(const std::string& i_What) {
    if (!m_Description.empty()) m_Description += "; ";
    m_Description += i_What;
}

// The numbers stay text because some, such as 1e400, do not fit a double and could not pass
// through a parsed value.
const char* FuzzMutator::OddNumber() { return kFuzzOddNumbers[Below(std::size(kFuzzOddNumbers))]; }

std::string FuzzMutator::MutateJson(const std::string& i_Text) {
    m_Description.clear();
    std::string text = i_Text;
    // One call in four makes 2 or 3 rounds, the others make one. A round left out for its size
    // keeps its notes in the description, and the next round starts from the last accepted text.
    const size_t rounds = Below(4) == 0 ? 2 + Below(2) : 1;
    for (size_t r = 0; r < rounds; ++r) {
        // Repeated elements of repeated elements grow past any real content file (hundreds of
        // megabytes only measure the parser's speed): such a round is left out.
        std::string next = JsonOnce(text);
        if (next.size() > kFuzzMaxMutantBytes) {
            Note("(a round of " + std::to_string(next.size()) + " bytes left out)");
            continue;
        }
        text = std::move(next);
    }
    return text;
}

std::string FuzzMutator::MutateScript(const std::string& i_Text) {
    m_Description.clear();
    std::string text = i_Text;
    // One call in three makes 2 to 4 rounds, each working on the result of the one before.
    const size_t rounds = Below(3) == 0 ? 2 + Below(3) : 1;
    for (size_t r = 0; r < rounds; ++r) text = ScriptOnce(text);
    return text;
}

std::string FuzzMutator::MutateBytes(const std::string& i_Bytes) {
    m_Description.clear();
    return Below(4) == 0 ? Truncate(i_Bytes) : FlipBytes(i_Bytes);
}

std::string FuzzMutator::JsonOnce(const std::string& i_Text) {
    // Out of ten picks, four go to Structural, two to SwapNumber and one to each of the other
    // steps.
    switch (Below(10)) {
        case 0: return Truncate(i_Text);
        case 1: return FlipBytes(i_Text);
        case 2:
        case 3: return SwapNumber(i_Text);
        case 4: return DuplicateSpan(i_Text);
        case 5: return NestDeep(i_Text);
        default: return Structural(i_Text);
    }
}

std::string FuzzMutator::Truncate(const std::string& i_Text) {
    // The + 1 makes the full length a possible cut, so the result ranges from empty to the
    // unchanged text.
    const size_t at = Below(i_Text.size() + 1);
    Note("truncated at " + std::to_string(at));
    return i_Text.substr(0, at);
}

std::string FuzzMutator::FlipBytes(const std::string& i_Text) {
    if (i_Text.empty()) return i_Text;
    std::string out = i_Text;
    const size_t flips = 1 + Below(4);
    // The same position can come up twice, and a replacement can equal the old byte, so the output
    // may match the input. Only the single-bit flip is certain to alter the byte it hits.
    for (size_t f = 0; f < flips; ++f) {
        const size_t at = Below(out.size());
        const int how = static_cast<int>(Below(3));
        if (how == 0) out[at] = static_cast<char>(out[at] ^ (1 << Below(8)));
        else if (how == 1) out[at] = static_cast<char>(Below(256));
        else out[at] = "{}[]\",:0-e\\\n"[Below(12)];
        Note("byte " + std::to_string(at) + " changed");
    }
    return out;
}

std::string FuzzMutator::SwapNumber(const std::string& i_Text) {
    const std::vector<size_t> starts = FuzzNumberStarts(i_Text);
    if (starts.empty()) return FlipBytes(i_Text);
    const size_t at = starts[Below(starts.size())];
    const size_t end = FuzzNumberEnd(i_Text, at);
    const std::string number = OddNumber();
    Note("number " + i_Text.substr(at, end - at) + " at " + std::to_string(at) + " became " + number);
    return i_Text.substr(0, at) + number + i_Text.substr(end);
}

std::string FuzzMutator::DuplicateSpan(const std::string& i_Text) {
    if (i_Text.empty()) return i_Text;
    const size_t from = Below(i_Text.size());
    // At most 400 bytes, and never past the end. The copy is inserted, not written over: in
    // abcdef, from 1, length 2 and to 4 give abcdbcef.
    const size_t length = 1 + Below(std::min<size_t>(i_Text.size() - from, 400));
    const size_t to = Below(i_Text.size() + 1);
    Note("bytes " + std::to_string(from) + "+" + std::to_string(length) + " copied to " + std::to_string(to));
    return i_Text.substr(0, to) + i_Text.substr(from, length) + i_Text.substr(to);
}

std::string FuzzMutator::NestDeep(const std::string& i_Text) {
    const std::vector<size_t> starts = FuzzNumberStarts(i_Text);
    if (starts.empty()) return Truncate(i_Text);
    const size_t at = starts[Below(starts.size())];
    const size_t end = FuzzNumberEnd(i_Text, at);
    // Opening and closing parts are added in equal number, so valid JSON stays valid: 5 nested two
    // arrays deep becomes [[5]]. The two largest depths push a text past the limit of 1000 in
    // Structural, because the chosen number already sits inside a container.
    const size_t depths[] = {63, 64, 65, 1000, 100000};
    const size_t depth = depths[Below(std::size(depths))];
    const bool object = Below(2) == 0;
    std::string open, close;
    for (size_t d = 0; d < depth; ++d) open += object ? "{\"k\":" : "[", close += object ? "}" : "]";
    Note("value at " + std::to_string(at) + " nested " + std::to_string(depth) + (object ? " objects" : " arrays") + " deep");
    return i_Text.substr(0, at) + open + i_Text.substr(at, end - at) + close + i_Text.substr(end);
}

// Changes to the parsed document: a value of another type, a key gone, an element repeated, a
// string swapped for another name from the same file.
std::string FuzzMutator::Structural(const std::string& i_Text) {
    // The walk below recurses: a text nested deeper by an earlier round gets raw damage instead.
    if (FuzzNestingDepth(i_Text) > 1000) return FlipBytes(i_Text);
    // The false turns exceptions off, so text broken by an earlier round comes back as a discarded
    // value and gets byte damage.
    Json document = Json::parse(i_Text, nullptr, false);
    if (document.is_discarded()) return FlipBytes(i_Text);
    std::vector<Json*> nodes;
    FuzzCollectNodes(document, nodes);
    Json& node = *nodes[Below(nodes.size())];
    switch (Below(5)) {
        case 0: {
            const Json replacements[] = {nullptr, true, "x", Json::array(), Json::object(), 0, -1, 1.5, Json::array({1, 2}), std::string(5000, 'a')};
            node = replacements[Below(std::size(replacements))];
            Note("a value became " + node.dump().substr(0, 20));
            break;
        }
        case 1: {
            std::vector<Json*> objects;
            for (Json* n : nodes)
                if (n->is_object() && !n->empty()) objects.push_back(n);
            if (objects.empty()) return FlipBytes(i_Text);
            Json& object = *objects[Below(objects.size())];
            auto it = object.begin();
            std::advance(it, static_cast<long>(Below(object.size())));
            // Noted before the erase, which invalidates the iterator the key is read from.
            Note("key \"" + it.key() + "\" deleted");
            object.erase(it);
            break;
        }
        case 2: {
            std::vector<Json*> arrays;
            for (Json* n : nodes)
                if (n->is_array() && !n->empty()) arrays.push_back(n);
            if (arrays.empty()) return FlipBytes(i_Text);
            Json& array = *arrays[Below(arrays.size())];
            // A copy, not a reference: push_back can move the array's storage while the element is
            // still being repeated.
            const Json element = array[Below(array.size())];
            const size_t copies[] = {1, 2, 50, 3000};
            const size_t n = copies[Below(std::size(copies))];
            for (size_t c = 0; c < n; ++c) array.push_back(element);
            Note("an element repeated " + std::to_string(n) + " times");
            break;
        }
        case 3: {
            std::vector<std::string> strings;
            FuzzCollectStrings(document, strings);
            std::vector<Json*> stringNodes;
            for (Json* n : nodes)
                if (n->is_string()) stringNodes.push_back(n);
            if (strings.empty() || stringNodes.empty()) return FlipBytes(i_Text);
            Json& target = *stringNodes[Below(stringNodes.size())];
            const int how = static_cast<int>(Below(4));
            // Half the picks take a key or value from the same document, possibly the string
            // already there.
            target = how == 0 ? std::string() : how == 1 ? std::string("\xff\xfe\x01 \n") : strings[Below(strings.size())];
            Note("a string became \"" + target.get<std::string>().substr(0, 20) + "\"");
            break;
        }
        default: {
            std::vector<Json*> numbers;
            for (Json* n : nodes)
                if (n->is_number()) numbers.push_back(n);
            if (numbers.empty()) return SwapNumber(i_Text);
            Json& number = *numbers[Below(numbers.size())];
            const Json odd[] = {-1, 0, 2147483647, -2147483648LL, 1e30, -1e30, 1e-30, 100000, 3.5};
            number = odd[Below(std::size(odd))];
            Note("a number became " + number.dump());
        }
    }
    // Writes the whole document anew, compact or indented by 2, so the original spacing is lost
    // and keys come out sorted. The replace handler is needed because dump would otherwise throw
    // on a string that is not valid UTF-8, such as the one case 3 can store.
    return document.dump(Below(2) == 0 ? -1 : 2, ' ', false, Json::error_handler_t::replace);
}

std::string FuzzMutator::ScriptOnce(const std::string& i_Text) {
    std::vector<std::string> lines = FuzzLines(i_Text);
    const size_t pick = Below(9);
    if (pick == 0) return Truncate(i_Text);
    if (pick == 1) return FlipBytes(i_Text);
    // Gives an empty script one line, so that the index drawn next is valid for every case below.
    if (lines.empty()) lines.push_back("state");
    const size_t at = Below(lines.size());
    switch (pick) {
        case 2:
            Note("line " + std::to_string(at + 1) + " deleted");
            lines.erase(lines.begin() + static_cast<long>(at));
            break;
        case 3: {
            // Half the time 1 to 3 extra copies, otherwise 1 to 200. The original line stays, so 3
            // leaves four of them.
            const size_t n = 1 + Below(Below(2) == 0 ? 3 : 200);
            Note("line " + std::to_string(at + 1) + " repeated " + std::to_string(n) + " times");
            lines.insert(lines.begin() + static_cast<long>(at), n, lines[at]);
            break;
        }
        case 4: {
            const size_t other = Below(lines.size());
            Note("lines " + std::to_string(at + 1) + " and " + std::to_string(other + 1) + " swapped");
            std::swap(lines[at], lines[other]);
            break;
        }
        case 5: {
            // An argument of a line swapped for an odd number.
            std::istringstream in(lines[at]);
            std::vector<std::string> words;
            for (std::string w; in >> w;) words.push_back(w);
            if (words.size() < 2) return FlipBytes(i_Text);
            // Starts at 1 to keep the command word: for drag 1 2 3 4 it picks one of the four
            // arguments. The line is then rebuilt with single spaces.
            const size_t word = 1 + Below(words.size() - 1);
            words[word] = Below(4) == 0 ? std::string("nan") : OddNumber();
            std::string line;
            for (const std::string& w : words) line += (line.empty() ? "" : " ") + w;
            Note("line " + std::to_string(at + 1) + " became \"" + line + "\"");
            lines[at] = line;
            break;
        }
        default: {
            const char* const commands[] = {"wait ", "frames ", "tap ", "drag ", "screenshot ", "state", "quit", "drag 1 2 3 4 ", "tap Play", "wait 0.1"};
            std::string line = commands[Below(std::size(commands))];
            // A trailing space marks a command that still takes an argument: half the time an odd
            // number, a quarter nothing, a quarter stray text. For the drag that already has four
            // numbers this makes a fifth.
            if (line.back() == ' ') line += Below(2) == 0 ? OddNumber() : std::string(Below(2) == 0 ? "" : "\xef\xbb\xbf x \t y");
            Note("line \"" + line + "\" inserted before line " + std::to_string(at + 1));
            lines.insert(lines.begin() + static_cast<long>(at), line);
        }
    }
    return FuzzJoinLines(lines);
}

}  // namespace duel_fuzz
