/*
 * Runs one search for an opponent, from the first push of the list to the start of play.
 * StartMatchMaking clears the last choice and sets the list moving; the list's OnSnapped event
 * leads to GetSelectedPanel, which copies the centred panel's look to the level's AI and the HUD
 * and schedules StartGame. m_Spinning ties these steps together: a snap counts only while it is
 * set. The level, HUD and gameplay controller are looked up when needed and skipped when absent.
 */
#include "screens/MatchMaking.h"

#include "combat/AI.h"
#include "combat/StaticString.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Text.h"
#include "framework/GameConfig.h"
#include "framework/GameplayController.h"
#include "framework/Level.h"
#include "framework/LevelManager.h"
#include "screens/HUDManager.h"
#include "screens/MatchMakingItem.h"
#include "services/StorageManager.h"
#include "ui/ChildRefs.h"

ENGINE_REGISTER_COMPONENT(MatchMaking)

using CorvaneSDKSlim::ChildRefs;

namespace {
// Falls back to default-constructed parameters while no GameConfig exists, so callers can use the
// reference without a null check.
const MatchMakingParameter& Parameters() {
    static const MatchMakingParameter defaults;
    const CorvaneSDKSlim::GameConfig* config = CorvaneSDKSlim::GameConfig::Instance();
    return config ? config->GamePlay.MatchMakingParameters : defaults;
}
Level* MatchLevel() { return LevelManager::IsInstanceNull() ? nullptr : LevelManager::Instance()->CurrentLevelStructure(); }
}  // namespace

void MatchMaking::Awake() {
    engine::SceneObject& o = GetSceneObject();
    m_Container = o.GetChild(0);
    if (!m_Container) ChildRefs::RequireObject(*this, "(a first child holding the panel)");
    m_Scroll = GetComponentInChildren<engine::ScrollSnap>(true);
    if (!m_Scroll) ChildRefs::Require<engine::ScrollSnap>(*this, "(a snapping list)");
    m_FindPlayerText = ChildRefs::Require<engine::Text>(*this, "Finding Text");
    o.GetComponentsInChildren(m_MatchMakingItems, true);
    // The event's index is dropped, since GetSelectedPanel asks the list for its centred object
    // instead.
    if (m_Scroll) m_Scroll->OnSnapped.Subscribe(this, [this](int) { GetSelectedPanel(); });
}

void MatchMaking::OnDestroy() {
    // The handler captures this, so it has to go before the component does; the check covers a
    // list that was destroyed first.
    if (m_Scroll && !m_Scroll->IsDestroyed()) m_Scroll->OnSnapped.UnsubscribeAll(this);
}

bool MatchMaking::IsOpen() const { return m_Container && m_Container->ActiveSelf(); }

void MatchMaking::OpenMatchMaking() {
    if (m_Container) m_Container->SetActive(true);
}

void MatchMaking::CloseMatchMaking() {
    // With the flag down a late snap is ignored, and with the call cancelled a closed search
    // cannot start the duel.
    m_Spinning = false;
    CancelInvoke(kStartGameCall);
    if (m_Scroll)
        if (engine::ScrollRect* list = m_Scroll->GetComponent<engine::ScrollRect>()) list->StopMovement();
    if (m_Container) m_Container->SetActive(false);
}

void MatchMaking::RandomizeMatchMakingItems() {
    for (MatchMakingItem* item : m_MatchMakingItems) item->Randomize();
}

void MatchMaking::StartMatchMaking() {
    const MatchMakingParameter& p = Parameters();
    if (m_FindPlayerText) m_FindPlayerText->SetText(StaticString::FindingOpponent);
    // A restart during the delay must drop the pending StartGame, or the earlier search would
    // start the duel in the middle of the new spin.
    CancelInvoke(kStartGameCall);
    m_Selected = nullptr;
    OpenMatchMaking();
    if (m_Scroll)
        if (engine::ScrollRect* list = m_Scroll->GetComponent<engine::ScrollRect>()) {
            // From the right end, so the spin to the right has the whole list to run through.
            list->StopMovement();
            list->SetHorizontalNormalizedPosition(1);
            // With the default parameters the speed lies between 2500 and 5000; y stays 0 because
            // the list runs sideways.
            list->SetVelocity({engine::Random::Range(p.MinMaxVelocity.x, p.MinMaxVelocity.y), 0});
            m_Spinning = true;
        }
    if (GameplayController* turns = GameplayController::Instance()) turns->SetGameState(eGameplayState::Waiting);
}

void MatchMaking::GetSelectedPanel() {
    if (!m_Spinning || !m_Scroll) return;
    // Cleared at once, so a further snap of the resting list cannot change the opponent or
    // schedule StartGame again.
    m_Spinning = false;
    const engine::SceneObject* centred = m_Scroll->CenteredItem();
    m_Selected = nullptr;
    // Panels are matched by object address, so the order of m_MatchMakingItems need not follow the
    // order in the list.
    for (MatchMakingItem* item : m_MatchMakingItems)
        if (&item->GetSceneObject() == centred) m_Selected = item;
    if (!m_Selected) return;
    Level* level = MatchLevel();
    if (level && level->AI()) level->AI()->ChangeColor(m_Selected->Prop().Color);
    if (HUDManager* hud = HUDManager::Instance()) {
        const std::string name = m_Selected->NameText() ? m_Selected->NameText()->GetText() : std::string();
        hud->ChangeAIHealthProperties(m_Selected->CharacterImage() ? m_Selected->CharacterImage()->GetSprite() : nullptr,
                                      name, m_Selected->FlagIcon() ? m_Selected->FlagIcon()->GetSprite() : nullptr);
    }
    if (m_FindPlayerText) m_FindPlayerText->SetText(StaticString::OpponentFound);
    if (level) level->SetAIVisibility();
    // The key is the one StartMatchMaking and CloseMatchMaking cancel, so the call can be
    // withdrawn until it fires.
    Invoke(kStartGameCall, Parameters().StartGameDelay, [this] { StartGame(); }, true);
}

void MatchMaking::StartGame() {
    if (m_Container) m_Container->SetActive(false);
    HUDManager* hud = HUDManager::Instance();
    // Without a StorageManager the level does not count as the first, and the tutorial is not
    // switched on.
    const bool firstLevel =
        !CorvaneSDKSlim::StorageManager::IsInstanceNull() && CorvaneSDKSlim::StorageManager::Instance()->CurrentLevel() == 1;
    if (hud) {
        if (firstLevel) hud->SetTutorialVisibility(true);
        hud->WeaponSelectionVisibility(true);
        hud->HealthVisibility(true);
    }
    if (Level* level = MatchLevel()) level->SetAllPlayersActive();
}
