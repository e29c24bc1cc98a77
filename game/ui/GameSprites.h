#pragma once
// The game's own pictures, drawn at start-up from shapes and registered by name next to the
// interface's standard set:
//   Weapon/<weapon>   a 128 x 128 icon per weapon (Weapon/Knife ... Weapon/Shark)
//   Flag/<country>    96 x 64 flags with rounded corners (FlagNames lists them in order)
//   Portrait/<name>   128 x 128 round head portraits: Opponent1..Opponent8 for match-making and
//                     one per shop skin (Portrait/Classic ...) for the player's bar
// Every icon shares one look: flat colours with a soft top light and a dark outline.
#include <string>
#include <vector>

class GameSprites {
public:
    // Draws and registers the set once per run (later calls do nothing).
    static void Create();
    static const std::vector<std::string>& FlagNames();
    static const std::vector<std::string>& PortraitNames();
    static std::string WeaponSpriteName(int i_WeaponType);
};
