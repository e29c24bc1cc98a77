/*
 * Switches a fighter's outline by writing one width to each material gathered in Awake:
 * kOutlineWidth for on, 0 for off. While the component is enabled, the level's start and end and a
 * game reset all switch it off, so StartOutline has to be called again afterwards. With no
 * materials gathered, both calls change just the flag.
 */
#include "combat/CharacterOutline.h"

#include <algorithm>

#include "combat/StaticString.h"
#include "engine/assets/Reflector.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/GameManagerBase.h"

ENGINE_REGISTER_COMPONENT(CharacterOutline)

namespace {
using GameEvents = CorvaneSDKSlim::GameManagerV1::GameManagerBase;
}

void CharacterOutline::Reflect(engine::Reflector& r) { r("m_OutlineRoot", m_OutlineRoot)("m_Exclude", m_Exclude); }

void CharacterOutline::Awake() {
    m_OutlineMats.clear();
    engine::SceneObject* root = GetSceneObject().FindDeep(m_OutlineRoot);
    // Without an object of that name the whole fighter is searched, so the outline still works.
    if (!root) root = &GetSceneObject();
    std::vector<engine::MeshRenderer*> renderers;
    root->GetComponentsInChildren(renderers, true);
    // Each renderer's own material: outlining one fighter leaves every other object alone.
    for (engine::MeshRenderer* r : renderers)
        if (std::find(m_Exclude.begin(), m_Exclude.end(), r->GetSceneObject().Name()) == m_Exclude.end())
            m_OutlineMats.push_back(&r->GetMaterial());
}

void CharacterOutline::OnEnable() {
    // OnDisable leaves the width as it was, so a fighter disabled while outlined is cleared here
    // when it comes back.
    StopOutline();
    GameEvents::OnLevelStarted.Subscribe(this, &CharacterOutline::OnLevelEvent);
    GameEvents::OnLevelCompleted.Subscribe(this, &CharacterOutline::OnLevelEvent);
    GameEvents::OnGameReset.Subscribe(this, &CharacterOutline::OnLevelEvent);
}

// Removes exactly what OnEnable added, so re-enabling does not leave doubled handlers.
void CharacterOutline::OnDisable() {
    GameEvents::OnLevelStarted.Unsubscribe(this, &CharacterOutline::OnLevelEvent);
    GameEvents::OnLevelCompleted.Unsubscribe(this, &CharacterOutline::OnLevelEvent);
    GameEvents::OnGameReset.Unsubscribe(this, &CharacterOutline::OnLevelEvent);
}

void CharacterOutline::OnLevelEvent() { StopOutline(); }

void CharacterOutline::StartOutline() {
    m_StopHighLight = false;
    for (engine::Material* m : m_OutlineMats) m->SetFloat(StaticString::OutlineSize, kOutlineWidth);
}

void CharacterOutline::StopOutline() {
    m_StopHighLight = true;
    for (engine::Material* m : m_OutlineMats) m->SetFloat(StaticString::OutlineSize, 0);
}
