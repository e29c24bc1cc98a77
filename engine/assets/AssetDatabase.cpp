/*
 * Finds and parses JSON content under one process-wide root folder. Root() supplies that folder to
 * the existence check, the listing and ReadJson, and falls back to the default when none is set.
 * ReadJson loads the whole file into memory, parses it under a depth limit and turns library
 * errors into AssetErrors carrying the full path. Listed paths are relative to the root, so they
 * can go straight to ReadJson.
 */
#include "engine/assets/AssetDatabase.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace engine {
namespace {
std::filesystem::path g_Root;

std::string LineColumn(const std::string& i_Text, size_t i_Byte) {
    size_t line = 1, col = 1;
    for (size_t i = 0; i < i_Byte && i < i_Text.size(); ++i) {
        if (i_Text[i] == '\n') {
            ++line;
            col = 1;
        } else {
            ++col;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(col);
}

// The library's message without its "[json.exception...]" prefix, on one line.
std::string AssetDatabaseJsonReason(const std::exception& i_Error) {
    std::string what = i_Error.what();
    if (what.rfind("[json.exception", 0) == 0)
        if (auto at = what.find("] "); at != std::string::npos) what = what.substr(at + 2);
    for (char& c : what)
        if (c == '\n' || c == '\r') c = ' ';
    return what;
}
}  // namespace

void AssetDatabase::SetRoot(std::filesystem::path i_Root) { g_Root = std::move(i_Root); }

const std::filesystem::path& AssetDatabase::Root() {
    if (g_Root.empty()) g_Root = DefaultRoot();
    return g_Root;
}

std::filesystem::path AssetDatabase::DefaultRoot() {
    std::filesystem::path source = DUEL_DEFAULT_ASSETS_DIR;
    if (std::filesystem::is_directory(source)) return source;
    return DUEL_INSTALLED_ASSETS_DIR;
}

bool AssetDatabase::Exists(const std::string& i_RelativePath) {
    return std::filesystem::is_regular_file(Root() / i_RelativePath);
}

std::vector<std::string> AssetDatabase::JsonFiles(const std::string& i_Folder) {
    std::vector<std::string> files;
    const std::filesystem::path dir = Root() / i_Folder;
    if (!std::filesystem::is_directory(dir)) return files;
    // generic_string writes forward slashes on every platform, so the names and their sorted order
    // match everywhere.
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir))
        if (e.is_regular_file() && e.path().extension() == ".json")
            files.push_back(std::filesystem::relative(e.path(), Root()).generic_string());
    std::sort(files.begin(), files.end());
    return files;
}

Json AssetDatabase::ReadJson(const std::string& i_RelativePath) {
    const std::filesystem::path full = Root() / i_RelativePath;
    std::ifstream in(full, std::ios::binary);
    if (!in) throw AssetError(full.string(), "(file)", "cannot be read (missing?)");
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    // Copying or comparing a parsed value recurses once per level, so a file nested past any
    // real content's depth is refused while it is parsed, before it can exhaust the stack.
    bool tooDeep = false;
    // Past the limit each callback returns false, so the parser stores nothing more but still
    // reads to the end. Malformed text further on is therefore reported before the depth.
    const Json::parser_callback_t depthLimit = [&tooDeep](int i_Depth, Json::parse_event_t, Json&) {
        if (i_Depth > kMaxJsonDepth) tooDeep = true;
        return !tooDeep;
    };
    Json parsed;
    try {
        parsed = Json::parse(text, depthLimit, true, /*ignore_comments=*/true);
    } catch (const Json::parse_error& e) {
        // The library counts e.byte from 1 while LineColumn takes an offset from 0; the test keeps
        // a zero from wrapping.
        throw AssetError(full.string(), LineColumn(text, e.byte > 0 ? e.byte - 1 : 0), "malformed JSON: " + AssetDatabaseJsonReason(e));
    } catch (const Json::exception& e) {
        // A number beyond double range (1e400) and the like: the library names no position.
        throw AssetError(full.string(), "(file)", "malformed JSON: " + AssetDatabaseJsonReason(e));
    }
    if (tooDeep)
        throw AssetError(full.string(), "(file)", "nested more than " + std::to_string(kMaxJsonDepth) + " levels deep");
    return parsed;
}

}  // namespace engine
