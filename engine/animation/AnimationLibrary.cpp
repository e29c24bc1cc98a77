/*
 * Loads animation assets by name and keeps them in one process-wide cache, with a map per kind. A
 * lookup tries its map first and reads the JSON file only on a miss, storing the result once
 * loading has succeeded, so a load that throws leaves no entry behind. The bulk load goes through
 * the same lookups, which leaves the cache filled while it compares bone names across assets.
 */
#include "engine/animation/AnimationLibrary.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorControllerAsset.h"
#include "engine/animation/Rig.h"
#include "engine/assets/AssetDatabase.h"

namespace engine {
namespace {
struct Cache {
    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> clips;
    std::map<std::string, std::shared_ptr<const AnimatorControllerAsset>, std::less<>> controllers;
    std::map<std::string, std::shared_ptr<const Rig>, std::less<>> rigs;
};
Cache& GetCache() {
    static Cache cache;
    return cache;
}
// Folder "animation/clips" and name "Idle" give "animation/clips/Idle.json".
std::string FileOf(const char* i_Folder, const std::string& i_Name) { return std::string(i_Folder) + "/" + i_Name + ".json"; }
}  // namespace

std::shared_ptr<const AnimationClip> AnimationLibrary::Clip(const std::string& i_Name) {
    auto& clips = GetCache().clips;
    // Looking here before checking the disk lets a clip added by AddClip be found without a file,
    // or stand in for the file of that name.
    if (auto it = clips.find(i_Name); it != clips.end()) return it->second;
    const std::string file = FileOf(kClipFolder, i_Name);
    // The null is not cached, so a later call looks for the file again.
    if (!AssetDatabase::Exists(file)) return nullptr;
    std::shared_ptr<const AnimationClip> clip = AnimationClip::Load(file);
    // The map is keyed by file name here but by the clip's own name in AddClip; requiring the two
    // to match keeps one key per clip.
    if (clip->Name() != i_Name)
        throw AssetError(file, "name", "the clip is named \"" + clip->Name() + "\" but its file says \"" + i_Name + "\"");
    clips.emplace(i_Name, clip);
    return clip;
}

std::shared_ptr<const AnimatorControllerAsset> AnimationLibrary::Controller(const std::string& i_Name) {
    auto& controllers = GetCache().controllers;
    if (auto it = controllers.find(i_Name); it != controllers.end()) return it->second;
    std::shared_ptr<const AnimatorControllerAsset> asset = AnimatorControllerAsset::Load(FileOf(kFolder, i_Name));
    controllers.emplace(i_Name, asset);
    return asset;
}

std::shared_ptr<const Rig> AnimationLibrary::GetRig(const std::string& i_Name) {
    auto& rigs = GetCache().rigs;
    if (auto it = rigs.find(i_Name); it != rigs.end()) return it->second;
    std::shared_ptr<const Rig> rig = Rig::Load(FileOf(kFolder, i_Name));
    rigs.emplace(i_Name, rig);
    return rig;
}

void AnimationLibrary::LoadAll() {
    std::set<std::string, std::less<>> declared;
    std::vector<std::pair<std::string, std::shared_ptr<const AnimatorControllerAsset>>> controllers;
    const std::filesystem::path folder = AssetDatabase::Root() / kFolder;
    // With an error code, a folder that cannot be opened yields no entries instead of throwing.
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory order is unspecified; sorting makes the first fault reported the same on each run.
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        const std::string name = path.stem().string();
        const std::string file = FileOf(kFolder, name);
        if (AssetDatabase::ReadJson(file).contains("bones")) {
            for (const Rig::Bone& bone : GetRig(name)->Bones()) declared.insert(bone.name);
        } else {
            // Checked only after the loop, since a controller may sort before the rig that
            // declares its bones.
            controllers.emplace_back(file, Controller(name));
        }
    }
    for (const std::string& name : ClipFileNames()) {
        auto clip = Clip(name);
        // With no bones declared there is nothing to compare against, but the clip has still been
        // read, so its own faults surface.
        if (declared.empty()) continue;
        for (size_t t = 0; t < clip->TrackCount(); ++t)
            if (!declared.count(clip->TrackBone(t)))
                throw AssetError(FileOf(kClipFolder, name), Reflector::Join(Reflector::Index("tracks", t), "bone"),
                                 "bone \"" + clip->TrackBone(t) + "\" is declared by no rig");
    }
    if (declared.empty()) return;
    for (const auto& [file, controller] : controllers)
        for (const std::string& bone : controller->Bones())
            if (!declared.count(bone)) throw AssetError(file, "(bones)", "bone \"" + bone + "\" is declared by no rig");
}

void AnimationLibrary::AddClip(std::shared_ptr<const AnimationClip> i_Clip) {
    if (!i_Clip) return;
    // Name() is read before the assignment empties i_Clip. Holders of a replaced clip keep the old
    // one.
    GetCache().clips[i_Clip->Name()] = std::move(i_Clip);
}

std::vector<std::string> AnimationLibrary::ClipFileNames() {
    std::vector<std::string> names;
    const std::filesystem::path folder = AssetDatabase::Root() / kClipFolder;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Drops only the cache's references; assets still held elsewhere stay alive.
void AnimationLibrary::Clear() { GetCache() = Cache{}; }

}  // namespace engine
