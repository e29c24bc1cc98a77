/*
 * Drives two HealthItem bars that Awake binds by child name. Health values and the opponent's
 * details are passed straight through, while the player's portrait, name and flag are gathered
 * from the shop, the game config and storage. Calls made before the bars are bound do nothing.
 */
#include "combat/HealthManager.h"

#include "combat/HealthItem.h"
#include "economy/ShopManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/SpriteRegistry.h"
#include "framework/GameConfig.h"
#include "services/StorageManager.h"
#include "ui/ChildRefs.h"

ENGINE_REGISTER_COMPONENT(HealthManager)

using CorvaneSDKSlim::ChildRefs;

void HealthManager::Awake() {
    m_PlayerHealthItem = ChildRefs::Require<HealthItem>(*this, "Player Health");
    m_AIHealthItem = ChildRefs::Require<HealthItem>(*this, "AI Health");
}

void HealthManager::SetPlayerHealth(float i_Health) {
    if (m_PlayerHealthItem) m_PlayerHealthItem->SetHealthProgress(i_Health);
}

void HealthManager::SetEnemyHealth(float i_Health) {
    if (m_AIHealthItem) m_AIHealthItem->SetHealthProgress(i_Health);
}

// A fill of 1 is a full bar.
void HealthManager::ResetHeathBars() {
    SetPlayerHealth(1);
    SetEnemyHealth(1);
}

// Every direct child is switched, not only the two bound bars.
void HealthManager::HealthBarVisibility(bool i_Visible) {
    // The bars are shown and hidden, not this object, so the manager is bound from the start.
    engine::SceneObject& o = GetSceneObject();
    for (size_t i = 0; i < o.ChildCount(); ++i) o.GetChild(i)->SetActive(i_Visible);
}

void HealthManager::ChangeAIHealthBarProp(SpritePtr i_Icon, const std::string& i_Name, SpritePtr i_Flag) {
    if (m_AIHealthItem) m_AIHealthItem->ChangeItemProperties(std::move(i_Icon), i_Name, std::move(i_Flag));
}

// Copies the current skin, name and flag once, so it has to be called again after one of them
// changes. Each missing source leaves its part empty or at the default instead of stopping the
// update.
void HealthManager::ChanePlayerHealthProp() {
    if (!m_PlayerHealthItem) return;
    const CorvaneSDKSlim::GameConfig* config = CorvaneSDKSlim::GameConfig::Instance();
    SpritePtr icon;
    // With no shop or no selected skin the icon stays null, which makes the bar hide its portrait.
    const ItemData* skin = ShopManager::IsInstanceNull() ? nullptr : ShopManager::Instance()->GetSelectedItem(eItemType::Skin);
    if (config && skin) {
        for (const PlayerSkinData& data : config->Player.SkinDatas)
            if (data.m_ItemName == skin->Name) {
                icon = engine::SpriteRegistry::Find(data.HeadIcon.name);
                break;
            }
    }
    std::string name;
    SpritePtr flag;
    if (!CorvaneSDKSlim::StorageManager::IsInstanceNull()) {
        const CorvaneSDKSlim::StorageManager* storage = CorvaneSDKSlim::StorageManager::Instance();
        name = storage->PlayerName();
        const int index = storage->PlayerFlagSpiteIndex();
        if (config) {
            // With three flags, indices 0 to 2 are looked up, while -1 or 3 leaves the flag null.
            const auto& flags = config->GamePlay.MatchMakingParameters.Flags;
            // A stored index the flag list no longer has shows no flag rather than reading past it.
            if (index >= 0 && index < static_cast<int>(flags.size()))
                flag = engine::SpriteRegistry::Find(flags[static_cast<size_t>(index)].name);
        }
    }
    // Covers both an empty stored name and absent storage.
    if (name.empty()) name = kDefaultPlayerName;
    m_PlayerHealthItem->ChangeItemProperties(std::move(icon), name, std::move(flag));
}
