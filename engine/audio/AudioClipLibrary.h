#pragma once
// The clips the game can name: sounds made or loaded at start-up are added here, and templates
// and configuration refer to them by name. The game's sounds are recipes under sounds/ of the
// content folder (see SoundRecipe), rendered when they are loaded.
#include <map>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

class Reflector;

class AudioClipLibrary {
public:
    // Adds a clip under its name, replacing one of the same name.
    static void Add(AudioClipPtr i_Clip);
    // Null when no clip has that name.
    static AudioClipPtr Find(std::string_view i_Name);
    static void Clear();
    // Renders every recipe of the .json files under i_Folder (relative to the content root), in
    // file order; a file holds one recipe or { "sounds": [...] }. A missing folder adds nothing;
    // a bad recipe is an AssetError naming the file and the field.
    static void LoadFolder(const std::string& i_Folder = "sounds");
    static size_t Count();
};

// Reflects a clip field as the clip's name: reading resolves the name through the library and
// rejects unknown names; null or an empty name leaves no clip.
void ReflectClip(Reflector& r, const char* i_Name, AudioClipPtr& io_Clip);

}  // namespace engine
