/*
 * Builds an ordered list of places where a font file may be, asking fontconfig for one of them,
 * and picks the first that exists. Candidates makes the list without checking that the paths
 * exist; Locate checks them in order and, when none is a file, throws FontNotFoundError with the
 * reasons collected.
 */
#include "engine/ui/FontLocator.h"

#include <fontconfig/fontconfig.h>

#include <filesystem>

namespace engine {
namespace {
std::string JoinTried(const std::vector<std::string>& i_Tried) {
    std::string s = "no usable font file; tried:";
    for (const std::string& t : i_Tried) s += "\n  - " + t;
    return s;
}

bool IsFile(const std::string& i_Path) {
    std::error_code ec;
    return !i_Path.empty() && std::filesystem::is_regular_file(i_Path, ec);
}
}  // namespace

// The base class is initialised first, so the message is built before the list is moved into
// m_Tried.
FontNotFoundError::FontNotFoundError(std::vector<std::string> i_Tried)
    : std::runtime_error(JoinTried(i_Tried)), m_Tried(std::move(i_Tried)) {}

std::string FontLocator::DebianFallback(bool i_Bold) {
    return i_Bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
                  : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

std::string FontLocator::FontconfigMatch(const std::string& i_Family, bool i_Bold, const std::string& i_ConfigFile,
                                         std::string& o_Pattern) {
    // Set before anything can fail, so the caller can report the pattern even without a match. A
    // bold query reads "DejaVu Sans:weight=bold".
    o_Pattern = i_Family + (i_Bold ? ":weight=bold" : "");
    // A private configuration, destroyed after the query: fontconfig's process-wide one is never
    // released, which leak checkers report, and two look-ups per run do not need it kept.
    FcConfig* config = nullptr;
    if (!i_ConfigFile.empty()) {
        config = FcConfigCreate();
        if (!config || !FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>(i_ConfigFile.c_str()), FcTrue)) {
            if (config) FcConfigDestroy(config);
            return {};
        }
        // The other branch gets its font set from FcInitLoadConfigAndFonts; here it has to be
        // built explicitly.
        FcConfigBuildFonts(config);
    } else {
        config = FcInitLoadConfigAndFonts();
        if (!config) return {};
    }
    std::string path;
    if (FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(o_Pattern.c_str()))) {
        // Both substitutions must come before FcFontMatch, which expects a completed pattern.
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(config, pattern, &result)) {
            FcChar8* file = nullptr;
            // The string belongs to match, so it is copied into path before match is destroyed.
            if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
                path = reinterpret_cast<const char*>(file);
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
    }
    FcConfigDestroy(config);
    return path;
}

std::string FontLocator::Candidate::Describe(const std::string& i_Reason) const {
    return path.empty() ? source + ": " + i_Reason : source + " \"" + path + "\": " + i_Reason;
}

std::vector<FontLocator::Candidate> FontLocator::Candidates(const FontQuery& i_Query) {
    std::vector<Candidate> out;
    if (!i_Query.explicitPath.empty()) out.push_back({i_Query.explicitPath, "explicit path", {}});
    if (i_Query.useFontconfig) {
        std::string pattern;
        const std::string path = FontconfigMatch(i_Query.family, i_Query.bold, i_Query.fontconfigFile, pattern);
        // A failed query is listed too, so the error can name it.
        out.push_back({path, "fontconfig \"" + pattern + "\"", path.empty() ? "no match" : ""});
    }
    // The built-in path is used when the query brings no fallbacks of its own.
    if (i_Query.fallbackPaths.empty()) out.push_back({DebianFallback(i_Query.bold), "fallback", {}});
    for (const std::string& p : i_Query.fallbackPaths) out.push_back({p, "fallback", {}});
    return out;
}

std::string FontLocator::Locate(const FontQuery& i_Query) {
    std::vector<std::string> tried;
    for (const Candidate& c : Candidates(i_Query)) {
        if (!c.failure.empty()) tried.push_back(c.Describe(c.failure));
        else if (IsFile(c.path)) return c.path;
        else tried.push_back(c.Describe("no such file"));
    }
    throw FontNotFoundError(std::move(tried));
}

}  // namespace engine
