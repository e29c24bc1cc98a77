#pragma once
// Where the game keeps its data: $XDG_DATA_HOME/duel, else ~/.local/share/duel.
#include <filesystem>

namespace engine {

// The game's data folder, created when missing. Throws StorageError naming the folder when it
// cannot be created or no home folder is known.
std::filesystem::path PersistentDataPath();

// The preference file inside the data folder: <data folder>/prefs.db.
std::filesystem::path DefaultPreferencePath();

}  // namespace engine
