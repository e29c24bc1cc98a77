/*
 * Resolves the per-user data folder and creates it before returning, so DefaultPreferencePath also
 * touches the disk and throws StorageError on the same failures. An absolute XDG_DATA_HOME wins,
 * then HOME, then the home folder in the user database.
 */
#include "engine/storage/DefaultPreferencePath.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "engine/storage/StorageError.h"

namespace engine {
namespace fs = std::filesystem;

fs::path PersistentDataPath() {
    fs::path base;
    // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute()) {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        if (!home || !*home) {
            // An empty HOME counts as unset. With HOME=/home/u the result is
            // /home/u/.local/share/duel; with neither source the check below throws.
            const passwd* pw = getpwuid(getuid());
            home = pw ? pw->pw_dir : nullptr;
        }
        if (!home || !*home) throw StorageError("~/.local/share/duel", "no home folder is known (HOME is not set)");
        base = fs::path(home) / ".local" / "share";
    }
    const fs::path folder = base / "duel";
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) throw StorageError(folder.string(), "cannot create the data folder: " + ec.message());
    if (!fs::is_directory(folder, ec)) throw StorageError(folder.string(), "the data folder is not a folder");
    return folder;
}

fs::path DefaultPreferencePath() { return PersistentDataPath() / "prefs.db"; }

}  // namespace engine
