/*
 * Keeps one regular and one bold face for the whole program, loading each on first request from
 * the candidates the locator offers. Changing the options retires the loaded faces, so the next
 * Get loads anew while references handed out earlier stay valid.
 */
#include "engine/ui/FontLibrary.h"

#include <filesystem>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Font.h"

namespace engine {
namespace {
struct FontLibraryState {
    FontLibrary::Options options;
    std::shared_ptr<Font> faces[2];
    std::vector<std::shared_ptr<Font>> retired;  // replaced faces stay alive for texts using them
} s_FontLibrary;
}  // namespace

void FontLibrary::SetOptions(Options i_Options) {
    // Moving a face out leaves its slot null, which is what makes Get load it again.
    for (auto& f : s_FontLibrary.faces)
        if (f) s_FontLibrary.retired.push_back(std::move(f));
    s_FontLibrary.options = std::move(i_Options);
}

const FontLibrary::Options& FontLibrary::GetOptions() { return s_FontLibrary.options; }

// Tries candidates in order and returns the first that loads. Each failure is recorded, and the
// exception carries them all when none works.
std::shared_ptr<Font> FontLibrary::Load(const FontQuery& i_Query) {
    std::vector<std::string> tried;
    for (const FontLocator::Candidate& c : FontLocator::Candidates(i_Query)) {
        if (!c.failure.empty()) {
            tried.push_back(c.Describe(c.failure));
            continue;
        }
        // With an error code the check does not throw; an unreadable path simply counts as no such
        // file.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(c.path, ec)) {
            tried.push_back(c.Describe("no such file"));
            continue;
        }
        std::string why;
        if (auto font = Font::FromFile(c.path, &why)) {
            if (!tried.empty()) log::Warn("interface: using font \"{}\" ({}); {}", c.path, c.source, tried.back());
            return font;
        }
        tried.push_back(c.Describe(why));
    }
    throw FontNotFoundError(std::move(tried));
}

Font& FontLibrary::Get(FontStyle i_Style) {
    const int i = i_Style == FontStyle::Bold ? 1 : 0;
    if (!s_FontLibrary.faces[i]) {
        FontQuery q;
        q.explicitPath = i ? s_FontLibrary.options.boldPath : s_FontLibrary.options.regularPath;
        q.family = s_FontLibrary.options.family;
        q.bold = i == 1;
        q.useFontconfig = s_FontLibrary.options.useFontconfig;
        q.fontconfigFile = s_FontLibrary.options.fontconfigFile;
        // If Load throws, the slot stays null and the next call tries again.
        s_FontLibrary.faces[i] = Load(q);
    }
    return *s_FontLibrary.faces[i];
}

void FontLibrary::FlushAll() {
    for (auto& f : s_FontLibrary.faces)
        if (f) f->Flush();
    // Texts still using a retired face can add glyphs to it, so its pages need uploading too.
    for (auto& f : s_FontLibrary.retired) f->Flush();
}

}  // namespace engine
