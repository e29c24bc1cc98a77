#pragma once
// The clips the game can name: sounds made or loaded at start-up are added here, and templates
// and configuration refer to them by name.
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
    static size_t Count();
};

// Reflects a clip field as the clip's name: reading resolves the name through the library and
// rejects unknown names; null or an empty name leaves no clip.
void ReflectClip(Reflector& r, const char* i_Name, AudioClipPtr& io_Clip);

}  // namespace engine
