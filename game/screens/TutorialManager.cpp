/*
 * Steps the shop tour on and ends it through a stored flag that reads inverted: 0 or no value
 * means still running, 1 finished.
 */
#include "screens/TutorialManager.h"

#include "economy/ShopManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/storage/PlayerPrefs.h"

ENGINE_REGISTER_COMPONENT(TutorialManager)

bool TutorialManager::IsTutorialActive() const { return engine::PlayerPrefs::GetInt(k_IsTutorialActiveKey, 0) == 0; }

void TutorialManager::CallNextStage() {
    m_CurrentStage = static_cast<eTutorialStage>(static_cast<int>(m_CurrentStage) + 1);
    OnNextStage.InvokeSafe(m_CurrentStage);
}

void TutorialManager::StopTutorial() {
    // Stored first, so IsTutorialActive is already false when the shop opens and the listeners
    // run.
    engine::PlayerPrefs::SetInt(k_IsTutorialActiveKey, 1);
    if (!ShopManager::IsInstanceNull()) ShopManager::Instance()->OpenShop(eItemType::Weapon);
    onCloseTutorial.InvokeSafe();
}
