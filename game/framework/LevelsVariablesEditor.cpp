#include "framework/LevelsVariablesEditor.h"

#include <algorithm>

#include "engine/assets/Reflector.h"
#include "services/StorageManager.h"

namespace CorvaneSDKSlim {

namespace {
int EditedLevel() {
    // Without a scene there is no storage manager; such a caller sees the first level.
    const StorageManager* storage = StorageManager::Instance();
    return storage ? storage->CurrentLevel() : 0;
}
}  // namespace

const LevelNumbers* LevelsVariablesEditor::GetCurrentLevelNumber() const { return GetLevelNumber(EditedLevel()); }

int LevelsVariablesEditor::GetCurrentLevelStructureLength() const {
    return GetLevelStructureLength(EditedLevel());
}

const engine::TemplateRef* LevelsVariablesEditor::GetLevelData(int i_Count) const {
    return GetLevelData(EditedLevel(), i_Count);
}

const LevelNumbers* LevelsVariablesEditor::GetLevelNumber(int i_CurrentLevel) const {
    // Levels count from 1; 0 (nothing stored yet) plays the first entry too.
    const size_t a = static_cast<size_t>(std::max(i_CurrentLevel - 1, 0));
    const size_t n = InitalLevels.size();
    if (a < n) return &InitalLevels[a];
    if (LoopedLevel.empty()) return nullptr;
    return &LoopedLevel[(a - n) % LoopedLevel.size()];
}

int LevelsVariablesEditor::GetLevelStructureLength(int i_CurrentLevel) const {
    const LevelNumbers* entry = GetLevelNumber(i_CurrentLevel);
    return entry ? static_cast<int>(entry->LevelStructures.size()) : 0;
}

const engine::TemplateRef* LevelsVariablesEditor::GetLevelData(int i_CurrentLevel, int i_Count) const {
    const LevelNumbers* entry = GetLevelNumber(i_CurrentLevel);
    if (!entry || i_Count < 0 || static_cast<size_t>(i_Count) >= entry->LevelStructures.size()) return nullptr;
    // A variant naming an arena the list does not hold is bad data; give nothing rather than
    // read past the list.
    const size_t structure = static_cast<size_t>(entry->LevelStructures[static_cast<size_t>(i_Count)]);
    if (structure >= AllLevelStructures.size()) return nullptr;
    return &AllLevelStructures[structure].Level;
}

void LevelsVariablesEditor::Reflect(engine::Reflector& r) {
    r("UseTestLevel", UseTestLevel);
    r("m_TestLevelNumer", m_TestLevelNumer);
    r("AllLevelStructures", AllLevelStructures);
    r("InitalLevels", InitalLevels);
    r("LoopedLevel", LoopedLevel);
}

}  // namespace CorvaneSDKSlim
