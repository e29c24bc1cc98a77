#pragma once
// Start-up loading of the configuration assets, so bad content stops the game before anything
// runs instead of surfacing as a null asset mid-play.

namespace CorvaneSDKSlim {

// Loads GameConfig, GameSettings and the shop catalogue GameConfig names from config/ of the
// content folder and registers them as the shared instances. Throws engine::AssetError naming
// the file, the position (line and column for malformed JSON, the field path for a bad value)
// and the fault when one is missing, malformed or incomplete; nothing is registered then.
void LoadConfiguration();

}  // namespace CorvaneSDKSlim
