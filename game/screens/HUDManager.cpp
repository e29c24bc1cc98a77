#include "screens/HUDManager.h"

#include "engine/scene/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(HUDManager)

void HUDManager::SetPlayerHealth(float) {}

void HUDManager::SetEnemyHealth(float) {}

void HUDManager::SetTutorialVisibility(bool) {}

engine::Image* HUDManager::GetFadeImage() const { return nullptr; }
