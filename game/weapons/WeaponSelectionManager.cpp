/*
 * Keeps the cards that are not on a button in m_GamePlayDeckedItems and moves them between that
 * queue and the buttons. InitializeWeapon builds the queue and DealButtons takes the first cards
 * off its front; from then on SetWeapon exchanges one card per choice. The deck holds pointers to
 * the shop's items, so those items must outlive it. The first level differs in how the deck is
 * ordered and in which buttons WeaponManagerVisibility reveals, the latter driven by the throws
 * counted through Player::OnPlayerThrown.
 */
#include "weapons/WeaponSelectionManager.h"

#include <algorithm>

#include "combat/Player.h"
#include "combat/StaticString.h"
#include "economy/ShopManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "framework/GameplayController.h"
#include "framework/Level.h"
#include "framework/LevelManager.h"
#include "screens/HUDManager.h"
#include "services/StorageManager.h"
#include "ui/ChildRefs.h"
#include "weapons/WeaponButton.h"

ENGINE_REGISTER_COMPONENT(WeaponSelectionManager)

namespace {
// Without a storage manager the level counts as 1, which selects the tutorial deck.
int DealLevel() {
    return CorvaneSDKSlim::StorageManager::IsInstanceNull() ? 1 : CorvaneSDKSlim::StorageManager::Instance()->CurrentLevel();
}
std::vector<const ItemData*> ShopDeck() {
    return ShopManager::IsInstanceNull() ? std::vector<const ItemData*>{}
                                         : ShopManager::Instance()->GetDeckedItems(eItemType::Weapon);
}
}  // namespace

void WeaponSelectionManager::Awake() {
    m_Holder = CorvaneSDKSlim::ChildRefs::RequireObject(*this, "Holder");
    // The order found here is the slot order: the index into m_Buttons is the one given to each
    // button and passed back to SetWeapon.
    GetSceneObject().GetComponentsInChildren(m_Buttons, true);
}

void WeaponSelectionManager::OnEnable() { Player::OnPlayerThrown.Subscribe(this, &WeaponSelectionManager::OnPlayerThrown); }

void WeaponSelectionManager::OnDisable() { Player::OnPlayerThrown.Unsubscribe(this, &WeaponSelectionManager::OnPlayerThrown); }

// SetWeapon hides the bar before the player throws, so this component has to stay enabled while
// the bar is hidden or the throw goes uncounted.
void WeaponSelectionManager::OnPlayerThrown() {
    if (DealLevel() == 1) ++m_ThrownCount;
}

void WeaponSelectionManager::InitializeWeapon() {
    if (DealLevel() == 1)
        TutorialDeck();
    else
        StandardDeck();
}

void WeaponSelectionManager::ShuffleDeck() {
    auto& d = m_GamePlayDeckedItems;
    // Each position swaps with itself or a later one, so cards already placed are not moved again.
    // Decks of zero or one card skip the loop.
    for (int i = 0; i + 1 < static_cast<int>(d.size()); ++i)
        std::swap(d[static_cast<size_t>(i)], d[static_cast<size_t>(engine::Random::Range(i, static_cast<int>(d.size())))]);
}

void WeaponSelectionManager::DealButtons() {
    auto& d = m_GamePlayDeckedItems;
    // The catalogue check at start-up guarantees enough decked weapons; a deck that is short all
    // the same leaves the extra buttons without a card instead of reading past its end.
    if (static_cast<int>(d.size()) <= kDealt)
        engine::log::Warn("weapon bar: {} decked weapons, {} are needed", d.size(), kDealt + 1);
    const int dealt = std::min<int>(kDealt, static_cast<int>(d.size()));
    for (int i = 0; i < static_cast<int>(m_Buttons.size()) && i < kDealt; ++i)
        if (i < dealt) m_Buttons[static_cast<size_t>(i)]->AssignWeaponTypeAndManager(*d[static_cast<size_t>(i)], i);
    // Dealt cards leave the deck, so no later replacement repeats a card still on show: of eight
    // cards, five remain.
    d.erase(d.begin(), d.begin() + dealt);
}

void WeaponSelectionManager::StandardDeck() {
    m_GamePlayDeckedItems = ShopDeck();
    ShuffleDeck();
    DealButtons();
}

void WeaponSelectionManager::TutorialDeck() {
    const std::vector<const ItemData*> shop = ShopDeck();
    auto& d = m_GamePlayDeckedItems;
    for (const ItemData* item : shop)
        if (static_cast<int>(item->m_WeaponType) >= kTutorialMinWeapon) d.push_back(item);
    // The second card goes in first because the next insert pushes it back by one, leaving shop
    // card 0 on button 0 and shop card 6 on button 1.
    if (static_cast<int>(shop.size()) > kTutorialSecondCard) d.insert(d.begin(), shop[kTutorialSecondCard]);
    if (!shop.empty()) d.insert(d.begin(), shop[kTutorialFirstCard]);
    // Dealing comes before the shuffle so that the fixed cards reach their buttons; only the
    // undealt rest is mixed. StandardDeck does the reverse.
    DealButtons();
    ShuffleDeck();
}

void WeaponSelectionManager::SetWeapon(const ItemData& i_Item, int i_ButtonIndex) {
    if (Level* level = LevelManager::IsInstanceNull() ? nullptr : LevelManager::Instance()->CurrentLevelStructure())
        level->SpawnPlayerWeapon(i_Item.m_WeaponType);
    auto& d = m_GamePlayDeckedItems;
    // The replacement is taken before the chosen card is queued, otherwise a short deck could hand
    // the same card straight back. Choosing A with D, E waiting puts D on the button and leaves E,
    // A. With an empty deck the button keeps its card.
    if (!d.empty() && i_ButtonIndex >= 0 && i_ButtonIndex < static_cast<int>(m_Buttons.size())) {
        m_Buttons[static_cast<size_t>(i_ButtonIndex)]->AssignWeaponTypeAndManager(*d.front(), i_ButtonIndex);
        d.erase(d.begin());
    }
    d.push_back(&i_Item);
    WeaponManagerVisibility(false);
    if (GameplayController* turns = GameplayController::Instance()) turns->SetGameState(eGameplayState::PlayerTurn);
    if (DealLevel() == 1)
        if (HUDManager* hud = HUDManager::Instance()) {
            hud->ChangeTutorialText(StaticString::DragAndRelease);
            hud->ChangeTutorial(StaticString::Drag);
        }
}

void WeaponSelectionManager::ShowButton(int i_Index) {
    if (i_Index >= 0 && i_Index < static_cast<int>(m_Buttons.size())) m_Buttons[static_cast<size_t>(i_Index)]->ButtonVisibility(true);
}

void WeaponSelectionManager::WeaponManagerVisibility(bool i_Visible) {
    if (m_Holder) m_Holder->SetActive(i_Visible);
    // Hiding only switches the holder off; which buttons are revealed is decided afresh on the
    // next show.
    if (!i_Visible) return;
    const int level = DealLevel();
    CorvaneSDKSlim::StorageManager* storage =
        CorvaneSDKSlim::StorageManager::IsInstanceNull() ? nullptr : CorvaneSDKSlim::StorageManager::Instance();
    if (level == 1 && storage && storage->WeaponSelectionTutorial()) {
        // Everything is hidden first so that the second turn shows button 1 alone, without button
        // 0 left over from the first.
        for (WeaponButton* b : m_Buttons) b->ButtonVisibility(false);
        if (m_ThrownCount == 0) {
            ShowButton(0);
        } else if (m_ThrownCount == 1) {
            ShowButton(1);
        } else {
            storage->SetWeaponSelectionTutorial(true);  // stored as done
            for (int i = 0; i < static_cast<int>(m_Buttons.size()); ++i) ShowButton(i);
        }
    } else if (level > 1) {
        for (int i = 0; i < static_cast<int>(m_Buttons.size()); ++i) ShowButton(i);
    }
}

bool WeaponSelectionManager::IsShown() const { return m_Holder && m_Holder->ActiveInHierarchy(); }
