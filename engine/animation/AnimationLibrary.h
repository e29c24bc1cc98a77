#pragma once
// The animation content of the game, read on first use and kept: clips by name from
// animation/clips/<name>.json, controllers and rigs by name from animation/<name>.json.
// Faulty files throw AssetError naming the file and field.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AnimationClip;
class AnimatorControllerAsset;
class Rig;

class AnimationLibrary {
public:
    static constexpr const char* kFolder = "animation";
    static constexpr const char* kClipFolder = "animation/clips";

    // Null when there is no clip of that name.
    static std::shared_ptr<const AnimationClip> Clip(const std::string& i_Name);
    static std::shared_ptr<const AnimatorControllerAsset> Controller(const std::string& i_Name);
    static std::shared_ptr<const Rig> GetRig(const std::string& i_Name);

    // Reads every clip, controller and rig of the content folder now, and checks that every bone
    // a clip or controller names is declared by a rig, so faulty animation stops loading instead of
    // surfacing when a fighter is first built. A file under animation/ with "bones" is a rig; any
    // other is a controller.
    static void LoadAll();

    // Adds or replaces a clip made in memory (tests, generated motions).
    static void AddClip(std::shared_ptr<const AnimationClip> i_Clip);
    // Names of the clip files in the content folder, sorted.
    static std::vector<std::string> ClipFileNames();
    // Forgets everything read so far.
    static void Clear();
};

}  // namespace engine
