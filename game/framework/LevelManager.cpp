/*
 * Game events drive this code: a load builds the arena hidden, a start spawns the fighters and
 * shows it, and the outcome picks the variant for the next load. m_LevelCounter carries that
 * choice between attempts, while the level number is read from storage when needed. The dummy is
 * placed at load, hidden at start and shown again by the fade sequence of a reset. A load must
 * come before a start, which acts only on the arena the load left in the members.
 */
#include "framework/LevelManager.h"

#include "engine/assets/TemplateLibrary.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "economy/ShopManager.h"
#include "framework/Dummy.h"
#include "framework/GameConfig.h"
#include "framework/GameManager.h"
#include "framework/Level.h"
#include "framework/TweenIds.h"
#include "screens/HUDManager.h"
#include "services/StorageManager.h"
#include "ui/MenuManager.h"

ENGINE_REGISTER_COMPONENT(LevelManager)

namespace {
using CorvaneSDKSlim::GameManagerV1::GameManagerBase;

// Index of the grenade among the shop's weapon items, unlocked when level 2 is reached.
constexpr size_t kLevelTwoWeaponItem = 1;
constexpr int kLevelTwo = 2;
constexpr float kFadeIn = 0.3f;
constexpr float kFadeHold = 1.0f;
constexpr float kFadeOut = 0.5f;

// Gives 0 without a storage manager, which the level look-ups treat as level 1.
int StoredCurrentLevel() {
    const auto* storage = CorvaneSDKSlim::StorageManager::Instance();
    return storage ? storage->CurrentLevel() : 0;
}

const CorvaneSDKSlim::LevelsVariablesEditor* LevelsSection() {
    const auto* config = CorvaneSDKSlim::GameConfig::Instance();
    return config ? &config->Levels : nullptr;
}
}  // namespace

void LevelManager::OnAwakeEvent() {
    m_DummyLevel = GetComponentInChildren<Dummy>(true);
    m_AllLevelStructures.clear();
    if (const auto* levels = LevelsSection())
        for (const LevelStructure& s : levels->AllLevelStructures) m_AllLevelStructures.push_back(s.Level.name);
}

// Each subscription needs its match in OnDisable, or an event could still call into a disabled
// manager.
void LevelManager::OnEnable() {
    GameManagerBase::OnLevelLoaded.Subscribe(this, &LevelManager::OnLevelLoaded);
    GameManagerBase::OnLevelStarted.Subscribe(this, &LevelManager::OnLevelStarted);
    GameManagerBase::OnLevelCompleted.Subscribe(this, &LevelManager::OnLevelCompleted);
    GameManagerBase::OnLevelFailedNoContinue.Subscribe(this, &LevelManager::OnLevelFailedNoContinue);
    GameManagerBase::OnGameReset.Subscribe(this, &LevelManager::OnGameReset);
}

void LevelManager::OnDisable() {
    GameManagerBase::OnLevelLoaded.Unsubscribe(this, &LevelManager::OnLevelLoaded);
    GameManagerBase::OnLevelStarted.Unsubscribe(this, &LevelManager::OnLevelStarted);
    GameManagerBase::OnLevelCompleted.Unsubscribe(this, &LevelManager::OnLevelCompleted);
    GameManagerBase::OnLevelFailedNoContinue.Unsubscribe(this, &LevelManager::OnLevelFailedNoContinue);
    GameManagerBase::OnGameReset.Unsubscribe(this, &LevelManager::OnGameReset);
}

engine::SceneObject* LevelManager::ArenaHolder() {
    engine::SceneObject& o = GetSceneObject();
    return o.ChildCount() > 0 ? o.GetChild(0) : &o;
}

void LevelManager::ShowDummy(bool i_Show) {
    if (m_DummyLevel) m_DummyLevel->GetSceneObject().SetActive(i_Show);
}

void LevelManager::OnLevelLoaded() {
    // Tested at every load, so a retry of level 2 asks for the unlock again. The size test below
    // covers a shop with fewer than two weapons.
    if (StoredCurrentLevel() == kLevelTwo && !ShopManager::IsInstanceNull()) {
        ShopManager* shop = ShopManager::Instance();
        const auto& weapons = shop->GetItems(eItemType::Weapon);
        if (weapons.size() > kLevelTwoWeaponItem) shop->UnlockItem(weapons[kLevelTwoWeaponItem]);
    }
    if (m_FirstLaunch) {
        if (auto* menus = CorvaneSDKSlim::MenuManager::Instance()) menus->OpenWelcomeScreen();
        ShowDummy(true);
        m_FirstLaunch = false;
    }
    if (m_CurrentLevelObject) GetScene().Destroy(*m_CurrentLevelObject);
    // Cleared even if no new arena follows, so OnLevelStarted cannot act on the destroyed one.
    m_CurrentLevelObject = nullptr;
    m_CurrentLevel = nullptr;

    const auto* levels = LevelsSection();
    const engine::TemplateRef* arena = levels ? levels->GetLevelData(m_LevelCounter) : nullptr;
    // Kept as a copy. Without an entry it falls back to a default one instead of still describing
    // the previous level.
    m_CurrentLevelNumber = levels && levels->GetCurrentLevelNumber() ? *levels->GetCurrentLevelNumber() : LevelNumbers{};
    if (!arena || !engine::TemplateLibrary::Has(arena->name)) {
        // Content is checked at start-up; this is a level with no entry (an empty looped list).
        engine::log::Warn("no arena for level {} variant {}", StoredCurrentLevel(), m_LevelCounter);
        return;
    }
    m_CurrentLevelObject = engine::TemplateLibrary::Instantiate(*arena, GetScene(), ArenaHolder());
    m_CurrentLevel = m_CurrentLevelObject->GetComponent<Level>();
    // Hidden until OnLevelStarted; the spawn point can be read from it meanwhile.
    m_CurrentLevelObject->SetActive(false);
    if (m_DummyLevel && m_CurrentLevel) {
        engine::Vec3 at = m_CurrentLevel->PlayerPositon();
        // Only x and z follow the spawn point: a spawn at (2, 0, -3) puts the dummy at (2, 0.488,
        // -3).
        at.y = kDummyHeight;
        m_DummyLevel->SetDummyPosition(at);
    }
}

void LevelManager::OnLevelStarted() {
    // The fighters are spawned before the arena is switched on, so it does not appear without
    // them.
    if (m_CurrentLevel) m_CurrentLevel->SpawnCharacters();
    ShowDummy(false);
    if (m_CurrentLevelObject) m_CurrentLevelObject->SetActive(true);
    m_EndCalled = false;
}

void LevelManager::OnLevelCompleted() { m_LevelCounter = 0; }

void LevelManager::OnLevelFailedNoContinue() {
    const auto* levels = LevelsSection();
    const int variants = levels ? levels->GetCurrentLevelStructureLength() : 0;
    // With three variants the counter runs 0, 1, 2 and back to 0; with one or none it stays 0. The
    // next load uses the new value.
    m_LevelCounter = m_LevelCounter + 1 < variants ? m_LevelCounter + 1 : 0;
}

void LevelManager::OnGameReset() {
    // Before the first load no fade is needed: that load opens the welcome screen itself.
    if (!m_FirstLaunch) ResetSequence();
    m_EndCalled = false;
}

void LevelManager::ResetSequence() {
    // A reset during an earlier sequence replaces it, so two fades do not compete for the same
    // image.
    if (m_LevelCompleteSequence.IsActive()) m_LevelCompleteSequence.Kill();
    engine::Image* fade = HUDManager::IsInstanceNull() ? nullptr : HUDManager::Instance()->GetFadeImage();
    // The id lets the sequence outlive the tween kill of the reset that started it.
    m_LevelCompleteSequence = engine::Tweens::CreateSequence();
    m_LevelCompleteSequence.SetId(CorvaneSDKSlim::TweenIds::NoKillOnReset);
    // Without a fade image the steps keep their timing.
    if (fade) {
        m_LevelCompleteSequence.Append(engine::Tweens::ToAlpha([fade] { return fade->GetColor(); },
                                                               [fade](engine::Color c) { fade->SetColor(c); }, 1, kFadeIn)
                                           .SetLink(fade->GetSceneObject()));
    } else {
        m_LevelCompleteSequence.AppendInterval(kFadeIn);
    }
    // The screen changes after 0.3 + 1.0 = 1.3 seconds, once the image has stood at alpha 1 for a
    // second. The fade back then ends at 1.8 seconds; without an image the sequence ends at 1.3.
    m_LevelCompleteSequence.AppendInterval(kFadeHold);
    m_LevelCompleteSequence.AppendCallback([] {
        if (auto* menus = CorvaneSDKSlim::MenuManager::Instance()) menus->OpenWelcomeScreen();
    });
    m_LevelCompleteSequence.AppendCallback([this] { ShowDummy(true); });
    if (fade) {
        m_LevelCompleteSequence.Append(engine::Tweens::ToAlpha([fade] { return fade->GetColor(); },
                                                               [fade](engine::Color c) { fade->SetColor(c); }, 0, kFadeOut)
                                           .SetLink(fade->GetSceneObject()));
    }
    // A callback above captures this, so the sequence is tied to this object's life.
    m_LevelCompleteSequence.SetLink(GetSceneObject());
}
