/*
 * The view polls the keyboard every frame and turns a key press into a rebuilt arena or a push on
 * one fighter. The arena is a child of the view's own object and is looked up by its fixed name
 * each time, so no pointer to it or to its fighters is kept between calls. A rebuild hands the old
 * fighters back to their pools, destroys the old arena and only then builds the new one.
 */
#include "framework/LevelDebugView.h"

#include <algorithm>

#include "combat/AI.h"
#include "combat/Player.h"
#include "damage/DismembermentManager.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/input/Keyboard.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "framework/Dummy.h"
#include "framework/GameConfig.h"
#include "framework/Level.h"
#include "framework/LevelManager.h"
#include "framework/PoolManager.h"

ENGINE_REGISTER_COMPONENT(LevelDebugView)

namespace {
constexpr const char* kArenaName = "Debug Arena";

void ReturnFighter(Character* i_Fighter, ePoolType i_Pool) {
    auto* pools = CorvaneSDKSlim::PoolManager::Instance();
    if (i_Fighter && pools) pools->Queue(i_Pool, &i_Fighter->GetSceneObject());
}
}  // namespace

LevelDebugView* LevelDebugView::Open(engine::Scene& i_Scene, int i_LevelNumber) {
    engine::SceneObject* o = i_Scene.CreateObject("LevelDebugView");
    auto* view = o->AddComponent<LevelDebugView>();
    // A number below 1 becomes 1. Nothing is built yet; the first Update does that.
    view->m_LevelNumber = std::max(i_LevelNumber, 1);
    return view;
}

void LevelDebugView::Update() {
    // The boot builds the stored level's arena before the first frame; take over after it.
    if (!m_Shown) ShowLevel(m_LevelNumber);
    if (engine::Keyboard::WentDown(engine::Key::K)) KnockOver(true);
    if (engine::Keyboard::WentDown(engine::Key::L)) KnockOver(false);
    if (engine::Keyboard::WentDown(engine::Key::N)) ShowLevel(m_LevelNumber + 1);
    // At level 1 this rebuilds level 1. The step up needs no such limit, since the looped list
    // repeats.
    if (engine::Keyboard::WentDown(engine::Key::B)) ShowLevel(std::max(m_LevelNumber - 1, 1));
}

void LevelDebugView::ShowLevel(int i_LevelNumber) {
    m_Shown = true;
    m_LevelNumber = i_LevelNumber;
    engine::Scene& scene = GetScene();
    // The welcome screen's dummy would stand in the player's place.
    if (!LevelManager::IsInstanceNull())
        if (Dummy* dummy = LevelManager::Instance()->DummyLevel()) dummy->GetSceneObject().SetActive(false);
    if (engine::SceneObject* old = GetSceneObject().FindChild(kArenaName)) {
        if (Level* level = old->GetComponent<Level>()) {
            // The fighters go back while the Level that knows them still exists.
            ReturnFighter(level->Player(), ePoolType::Player);
            ReturnFighter(level->AI(), ePoolType::AI);
        }
        // Destroyed at once, so a later search by this name cannot meet the old arena.
        scene.DestroyImmediate(*old);
    }
    const auto* config = CorvaneSDKSlim::GameConfig::Instance();
    // Variant 0 of the level on view, not of the stored level. If nothing is found the view stays
    // empty, but the number is already set, so the keys can still move on.
    const engine::TemplateRef* arena = config ? config->Levels.GetLevelData(m_LevelNumber, 0) : nullptr;
    if (!arena || !engine::TemplateLibrary::Has(arena->name)) return;
    engine::SceneObject* built = engine::TemplateLibrary::Instantiate(*arena, scene, &GetSceneObject());
    built->SetName(kArenaName);
    if (Level* level = built->GetComponent<Level>()) {
        level->SpawnCharacters();
        level->SetAIVisibility();
        level->SetAllPlayersActive();
    }
}

void LevelDebugView::KnockOver(bool i_Player) {
    engine::SceneObject* arena = GetSceneObject().FindChild(kArenaName);
    Level* level = arena ? arena->GetComponent<Level>() : nullptr;
    if (!level) return;
    Character* fighter = i_Player ? static_cast<Character*>(level->Player()) : static_cast<Character*>(level->AI());
    if (!fighter || !fighter->DismemberedManager()) return;
    // Pushed away from the other fighter: the player stands at -Z, the opponent at +Z.
    const engine::Vec3 push(0, kKnockUp, i_Player ? -kKnockBack : kKnockBack);
    // With the header's constants the push is (0, 15, -20) for the player and (0, 15, 20) for the
    // opponent.
    fighter->DismemberedManager()->PushAllBody(eBodyPart::Spine, push, 0, false);
}
