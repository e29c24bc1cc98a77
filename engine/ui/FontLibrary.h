#pragma once
// The interface's fonts: a regular and a bold face, found once (explicit path, then fontconfig,
// then the Debian DejaVu files) and kept for the run.
#include <memory>
#include <string>

#include "engine/assets/EnumNames.h"
#include "engine/ui/FontLocator.h"

namespace engine {

class Font;

enum class FontStyle { Normal, Bold };

class FontLibrary {
public:
    struct Options {
        std::string regularPath;  // explicit files (the --font options); empty: search
        std::string boldPath;
        std::string family = "DejaVu Sans";
        bool useFontconfig = true;
        std::string fontconfigFile;
    };
    // Replaces the options; fonts already handed out stay valid, new requests search again.
    static void SetOptions(Options i_Options);
    static const Options& GetOptions();

    // The face for a style; throws FontNotFoundError naming every place tried.
    static Font& Get(FontStyle i_Style);
    // Loads the first candidate of the query that exists and reads as a font.
    static std::shared_ptr<Font> Load(const FontQuery& i_Query);
    // Uploads glyphs rasterised since the last call.
    static void FlushAll();
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::FontStyle, Normal, Bold)
