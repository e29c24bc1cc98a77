/*
 * Keeps one process-wide map from clip name to shared clip, fills it from JSON recipes and
 * resolves the names found in reflected fields. Loading renders each recipe and adds the clip
 * under its own name, so a later duplicate replaces an earlier one. Fields are resolved at the
 * moment they are read, so the clips they name must be loaded before them. Clearing the map drops
 * only its own references.
 */
#include "engine/audio/AudioClipLibrary.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Reflector.h"
#include "engine/audio/SoundRecipe.h"

namespace engine {
namespace {
// Built on first use. The transparent comparator lets Find search by string_view without making a
// string.
std::map<std::string, AudioClipPtr, std::less<>>& Clips() {
    static std::map<std::string, AudioClipPtr, std::less<>> s_Clips;
    return s_Clips;
}

void AddRecipe(const Json& i_Data, const std::string& i_File, const std::string& i_Path) {
    SoundRecipe recipe;
    ReadFromJson(i_Data, recipe, i_File, i_Path);
    try {
        AudioClipLibrary::Add(recipe.Render());
    } catch (const std::invalid_argument& e) {
        // Render knows the sound but not where it came from, so its error is rethrown with the
        // file and the place in it.
        throw AssetError(i_File, i_Path.empty() ? "(top)" : i_Path, e.what());
    }
}
}  // namespace

void AudioClipLibrary::Add(AudioClipPtr i_Clip) {
    if (!i_Clip) return;
    const std::string name = i_Clip->Name();
    Clips().insert_or_assign(name, std::move(i_Clip));
}

AudioClipPtr AudioClipLibrary::Find(std::string_view i_Name) {
    auto it = Clips().find(i_Name);
    return it == Clips().end() ? nullptr : it->second;
}

void AudioClipLibrary::LoadFolder(const std::string& i_Folder) {
    for (const std::string& rel : AssetDatabase::JsonFiles(i_Folder)) {
        const Json data = AssetDatabase::ReadJson(rel);
        if (!data.is_object() || !data.contains("sounds")) {
            AddRecipe(data, rel, "");
            continue;
        }
        const Json& list = data["sounds"];
        if (!list.is_array()) throw AssetError(rel, "sounds", "expected an array");
        for (size_t i = 0; i < list.size(); ++i) AddRecipe(list[i], rel, Reflector::Index("sounds", i));
    }
}

void AudioClipLibrary::Clear() { Clips().clear(); }

size_t AudioClipLibrary::Count() { return Clips().size(); }

void ReflectClip(Reflector& r, const char* i_Name, AudioClipPtr& io_Clip) {
    if (!r.IsReading()) {
        // A null clip is written as an empty name, which reads back as no clip.
        AssetRef ref{io_Clip ? io_Clip->Name() : std::string()};
        r(i_Name, ref);
        return;
    }
    // A clip set in code stays when the data does not mention the field.
    const bool given = r.Node().is_object() && r.Node().contains(i_Name);
    AssetRef ref;
    r(i_Name, ref);
    if (!given) return;
    if (!ref.IsSet()) {
        io_Clip = nullptr;
        return;
    }
    AudioClipPtr found = AudioClipLibrary::Find(ref.name);
    if (!found) r.Fail(Reflector::Join(r.Path(), i_Name), "unknown audio clip \"" + ref.name + "\"");
    io_Clip = std::move(found);
}

}  // namespace engine
