#include "engine/audio/AudioClipLibrary.h"

#include "engine/assets/Reflector.h"

namespace engine {
namespace {
std::map<std::string, AudioClipPtr, std::less<>>& Clips() {
    static std::map<std::string, AudioClipPtr, std::less<>> s_Clips;
    return s_Clips;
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

void AudioClipLibrary::Clear() { Clips().clear(); }

size_t AudioClipLibrary::Count() { return Clips().size(); }

void ReflectClip(Reflector& r, const char* i_Name, AudioClipPtr& io_Clip) {
    if (!r.IsReading()) {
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
