#pragma once
// The arenas and the level lists. A stored level number picks an entry of the initial list,
// played once, and then of the looped list, which repeats for ever; an entry lists the arena
// variants that successive attempts at that level cycle through.
#include <vector>

#include "framework/LevelNumbers.h"
#include "framework/LevelStructure.h"

namespace CorvaneSDKSlim {

class LevelsVariablesEditor {
public:
    bool UseTestLevel = false;        // level debug tool only
    LevelNumbers m_TestLevelNumer;    // level debug tool only
    std::vector<LevelStructure> AllLevelStructures;
    std::vector<LevelNumbers> InitalLevels;
    std::vector<LevelNumbers> LoopedLevel;

    // Look-ups for the storage manager's current level.
    // The current level's entry; null when there is none.
    const LevelNumbers* GetCurrentLevelNumber() const;
    // Number of variants of that entry; 0 without an entry.
    int GetCurrentLevelStructureLength() const;
    // Arena template of variant i_Count of that entry; null when out of range.
    const engine::TemplateRef* GetLevelData(int i_Count) const;

    // The same look-ups for a level number (1-based; 0 counts as 1).
    // The level's entry; null when there is none.
    const LevelNumbers* GetLevelNumber(int i_CurrentLevel) const;
    // Number of variants of that entry; 0 without an entry.
    int GetLevelStructureLength(int i_CurrentLevel) const;
    // Arena template of variant i_Count of that entry; null when out of range.
    const engine::TemplateRef* GetLevelData(int i_CurrentLevel, int i_Count) const;

    void Reflect(engine::Reflector& r);
};

}  // namespace CorvaneSDKSlim
