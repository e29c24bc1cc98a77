#pragma once
// Finds the font file for a family and style, in this order: an explicit path given by the user,
// then fontconfig's best match, then the Debian location of DejaVu. A font that cannot be found
// anywhere is a FontNotFoundError that lists every place tried and why each failed.
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

struct FontQuery {
    std::string explicitPath;         // the user's choice, tried first when set
    std::string family = "DejaVu Sans";
    bool bold = false;
    bool useFontconfig = true;
    std::string fontconfigFile;       // a private fontconfig configuration instead of the system's
    std::vector<std::string> fallbackPaths;  // empty: the Debian DejaVu file for the style
};

class FontNotFoundError : public std::runtime_error {
public:
    explicit FontNotFoundError(std::vector<std::string> i_Tried);
    // One line per place tried, with the reason it failed.
    const std::vector<std::string>& Tried() const { return m_Tried; }

private:
    std::vector<std::string> m_Tried;
};

class FontLocator {
public:
    struct Candidate {
        std::string path;     // empty when the place gave no path (see failure)
        std::string source;   // "explicit path", "fontconfig \"DejaVu Sans\"", "fallback"
        std::string failure;  // why a place gave no path
        std::string Describe(const std::string& i_Reason) const;
    };
    // Every place in search order.
    static std::vector<Candidate> Candidates(const FontQuery& i_Query);
    // The first candidate whose file exists; throws FontNotFoundError otherwise.
    static std::string Locate(const FontQuery& i_Query);
    static std::string DebianFallback(bool i_Bold);
    // fontconfig's match for "family[:bold]" (empty when it has none); o_Pattern gets the query.
    static std::string FontconfigMatch(const std::string& i_Family, bool i_Bold, const std::string& i_ConfigFile,
                                       std::string& o_Pattern);
};

}  // namespace engine
