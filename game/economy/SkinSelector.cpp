/*
 * Picks which of the skin pieces below the object is shown. The stored level, the shop's selection
 * and a random draw all end in Show, which keeps one piece active and then raises OnSelected.
 * SetRefs has to run before any of them, since with no pieces gathered there is nothing to show.
 */
#include "economy/SkinSelector.h"

#include "combat/Skin.h"
#include "economy/ShopManager.h"
#include "engine/assets/Reflector.h"
#include "engine/core/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "services/StorageManager.h"

#include <algorithm>

ENGINE_REGISTER_COMPONENT(SkinSelector)

using CorvaneSDKSlim::Shop::Skin;

void SkinSelector::Reflect(engine::Reflector& r) {
    r("m_Type", m_Type)("m_IsManualSelection", m_IsManualSelection)("m_IsSelectByLevel", m_IsSelectByLevel);
}

void SkinSelector::SetRefs() {
    if (m_RefsSet) return;
    m_RefsSet = true;
    m_Skins.clear();
    GetSceneObject().GetComponentsInChildren(m_Skins, true);
    for (Skin* s : m_Skins) s->SetType(m_Type);
}

void SkinSelector::OnEnable() {
    SetRefs();
    if (m_IsSelectByLevel && !m_Skins.empty() && !CorvaneSDKSlim::StorageManager::IsInstanceNull()) {
        const int level = std::max(1, CorvaneSDKSlim::StorageManager::Instance()->CurrentLevel());
        // Level 1 takes piece 0 and the list wraps: with 5 pieces, level 7 gives 6 % 5 = 1.
        // Raising the level to at least 1 keeps the subtraction from going negative before the
        // unsigned cast.
        Show(*m_Skins[static_cast<size_t>(level - 1) % m_Skins.size()]);
    }
    if (m_IsManualSelection || ShopManager::IsInstanceNull()) return;
    ShopManager::OnSelectItem.Subscribe(this, &SkinSelector::onSelectItem);
    if (const ItemData* selected = ShopManager::Instance()->GetSelectedItem(m_Type)) onSelectItem(*selected);
}

void SkinSelector::OnDisable() { ShopManager::OnSelectItem.Unsubscribe(this, &SkinSelector::onSelectItem); }

void SkinSelector::onSelectItem(const ItemData& i_Item) {
    if (i_Item.ItemType != m_Type) return;
    if (!IsAllowPossibleSelection() && !i_Item.IsSelected()) return;
    // The first piece that matches wins; when none does, the current look stays.
    for (Skin* s : m_Skins)
        if (s->IsItemToActivate(i_Item.Name)) {
            Show(*s);
            return;
        }
}

void SkinSelector::SelectRandom() {
    if (m_Skins.empty()) return;
    Show(*m_Skins[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(m_Skins.size())))]);
}

void SkinSelector::DisableAllItems() {
    for (Skin* s : m_Skins) s->Deactivate();
}

Skin* SkinSelector::ActiveSkin() const {
    for (Skin* s : m_Skins)
        if (s->GetSceneObject().ActiveSelf()) return s;
    return nullptr;
}

void SkinSelector::Show(Skin& i_Skin) {
    DisableAllItems();
    i_Skin.Activate();
    OnSelected.InvokeSafe(i_Skin);
}
