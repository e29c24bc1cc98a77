/*
 * Holds the regular and bold faces in one global state, loads each on the first Get for its style,
 * and uploads their new glyphs.
 */
#include "engine/ui/FontLibrary.h"

#include <filesystem>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Font.h"

namespace engine {
namespace {
struct State {
    FontLibrary::Options options;
    std::shared_ptr<Font> faces[2];
    std::vector<std::shared_ptr<Font>> retired;  // replaced faces stay alive for texts using them
} g;
}  // namespace

void FontLibrary::SetOptions(Options i_Options) {
    // Moving a face out leaves its slot null, which makes the next Get load again with the new
    // options.
    for (auto& f : g.faces)
        if (f) g.retired.push_back(std::move(f));
    g.options = std::move(i_Options);
}

const FontLibrary::Options& FontLibrary::GetOptions() { return g.options; }

std::shared_ptr<Font> FontLibrary::Load(const FontQuery& i_Query) {
    std::vector<std::string> tried;
    for (const FontLocator::Candidate& c : FontLocator::Candidates(i_Query)) {
        if (!c.failure.empty()) {
            tried.push_back(c.Describe(c.failure));
            continue;
        }
        // With an error code, a path that cannot be queried counts as a missing file instead of
        // throwing.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(c.path, ec)) {
            tried.push_back(c.Describe("no such file"));
            continue;
        }
        std::string why;
        if (auto font = Font::FromFile(c.path, &why)) {
            // Warns when an earlier candidate failed, quoting the last failure.
            if (!tried.empty()) log::Warn("interface: using font \"{}\" ({}); {}", c.path, c.source, tried.back());
            return font;
        }
        tried.push_back(c.Describe(why));
    }
    throw FontNotFoundError(std::move(tried));
}

Font& FontLibrary::Get(FontStyle i_Style) {
    const int i = i_Style == FontStyle::Bold ? 1 : 0;
    if (!g.faces[i]) {
        FontQuery q;
        q.explicitPath = i ? g.options.boldPath : g.options.regularPath;
        q.family = g.options.family;
        q.bold = i == 1;
        q.useFontconfig = g.options.useFontconfig;
        q.fontconfigFile = g.options.fontconfigFile;
        // If Load throws, the slot stays null and a later Get searches again.
        g.faces[i] = Load(q);
    }
    return *g.faces[i];
}

void FontLibrary::FlushAll() {
    for (auto& f : g.faces)
        if (f) f->Flush();
    // Texts may still draw with replaced faces, so those need uploads too.
    for (auto& f : g.retired) f->Flush();
}

}  // namespace engine
