#pragma once
// Start-up check of the arena content: the level lists, the arena templates they name, and the
// child names that the level, damage and fracture components bind when they wake. A missing
// name would otherwise surface mid-play as a fighter spawned nowhere or a part that cannot be
// found; here it is an engine::AssetError naming the file, the template and the name.
#include <string>

namespace CorvaneSDKSlim {
class LevelsVariablesEditor;
}

class LevelContentValidator {
public:
    // Reads every template file under i_Folder (relative to the content root) and checks:
    //   - every Level has descendants "Player Pos" and "AI Pos";
    //   - every DismembermentManager's MainBody, SpawnAnimal and visible pieces, every
    //     DismemberedBodyPart's loose copy, every FracturedBody's "Center" exist below it;
    //   - every Fracture has a first child (its container).
    // Then checks i_Levels (with i_ConfigFile named in messages): at least one looped entry,
    // at least one variant per entry, every variant a valid index of AllLevelStructures, and
    // every level structure a template of i_Folder carrying a Level.
    static void Validate(const CorvaneSDKSlim::LevelsVariablesEditor& i_Levels,
                         const std::string& i_ConfigFile = "config/GameConfig.json",
                         const std::string& i_Folder = "templates");
    // The same with the shared configuration's Levels section.
    static void Validate();
};
