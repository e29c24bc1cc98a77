/*
 * Shows one deck slot's weapon and handles clicks on it. Initialize sets the item and its preview
 * picture, and StartShake and StopShake drive the child rotator. A click punches the slot's scale,
 * then places the selected weapon through ShopManager if the deck may be changed, and finally may
 * advance the tutorial. References are looked up once, by whichever of OnEnable and Initialize
 * runs first.
 */
#include "economy/DeckItem.h"

#include "combat/Rotator.h"
#include "economy/ShopManager.h"
#include "engine/core/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "screens/TutorialManager.h"
#include "ui/ChildRefs.h"
#include "ui/ExtendedButton.h"

ENGINE_REGISTER_COMPONENT(DeckItem)

using CorvaneSDKSlim::ChildRefs;

void DeckItem::BindRefs() {
    if (m_Bound) return;
    // Set before the lookups, so a missing child is not searched for again on later calls.
    m_Bound = true;
    m_Button = GetComponent<CorvaneSDKSlim::ExtendedButton>();
    if (!m_Button) ChildRefs::Require<CorvaneSDKSlim::ExtendedButton>(*this, GetSceneObject().Name());
    m_UnlockedImagePreview = ChildRefs::Require<engine::Image>(*this, "Preview");
    m_Rotator = ChildRefs::Require<CorvaneSDKSlim::Rotator>(*this, "Wiggle");
}

void DeckItem::OnEnable() {
    BindRefs();
    if (m_Button) m_Button->Setup([this] { OnClick(); });
}

void DeckItem::Initialize(const ItemData* i_Item) {
    BindRefs();
    Item = i_Item;
    if (m_Button) m_Button->Setup([this] { OnClick(); });
    if (!m_UnlockedImagePreview) return;
    m_UnlockedImagePreview->GetSceneObject().SetActive(Item != nullptr);
    // The shop picture is preferred; the reward picture stands in when no shop sprite is set.
    if (Item) m_UnlockedImagePreview->SetSprite(Item->ShopSprite.IsSet() ? Item->ShopSprite.name : Item->RewardSprite.name);
}

void DeckItem::StartShake() {
    if (!m_Rotator) return;
    // Drawn here rather than at load, so a run that never opens the shop keeps its random stream.
    m_Rotator->StartTime = engine::Random::Value();
    m_Rotator->StartAnimation();
}

void DeckItem::StopShake() {
    if (!m_Rotator) return;
    m_Rotator->StopAnimation();
    m_Rotator->ResetValues();
}

bool DeckItem::IsShaking() const { return m_Rotator && m_Rotator->IsPlaying(); }

void DeckItem::OnClick() {
    if (ShopManager::IsInstanceNull()) return;
    ShopManager& shop = *ShopManager::Instance();
    engine::Transform& t = GetTransform();
    // A quick second click would otherwise punch from a half-scaled state, so the old tween is
    // killed and the scale put back to 1. Kill finds the punch because it is tagged with this same
    // transform through SetTarget below.
    engine::TweenEngine::Get().Kill(&t);
    t.SetLocalScale(engine::Vec3(1));
    const ShopSettings::PunchSettings punch =
        ShopsData::Instance() ? ShopsData::Instance()->ShopSettings.Tweens.PunchOnSelect : ShopSettings::PunchSettings{};
    engine::Tweens::PunchScale(t, engine::Vec3(punch.Power), punch.Duration, punch.Vibration, punch.Elasticity)
        .SetTarget(&t)
        .SetLink(GetSceneObject());
    // With no weapon selected nothing is placed, but the shop still reopens and the deck selection
    // still closes.
    if (shop.CanChangeDeck) {
        if (const ItemData* selected = shop.GetSelectedItem(eItemType::Weapon)) shop.PlaceInDeckSlot(*selected, m_DeckIndex);
        shop.OpenActiveShop();
        shop.CloseSelectionDeck();
    }
    // Tested apart from CanChangeDeck, so a click in the weapon shop advances an active tutorial
    // even when no weapon was placed.
    if (!TutorialManager::IsInstanceNull() && TutorialManager::Instance()->IsTutorialActive() &&
        shop.ActiveShop() == eItemType::Weapon)
        TutorialManager::Instance()->CallNextStage();
}
