/*
 * Picks a random face texture from the game configuration each time the component is enabled.
 * Awake finds the face object and keeps a pointer to its material; OnEnable then writes the chosen
 * texture into that material, so Awake has to run first.
 */
#include "combat/RandomHappyFace.h"

#include "combat/StaticString.h"
#include "engine/assets/Reflector.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "framework/GameConfig.h"

ENGINE_REGISTER_COMPONENT(RandomHappyFace)

void RandomHappyFace::Reflect(engine::Reflector& r) { r("m_FaceObject", m_FaceObject); }

void RandomHappyFace::Awake() {
    // The component's own object is compared by name first, so it can sit on the face itself or on
    // a parent above it.
    engine::SceneObject* face = GetSceneObject().Name() == m_FaceObject ? &GetSceneObject() : GetSceneObject().FindDeep(m_FaceObject);
    if (face)
        if (auto* renderer = face->GetComponent<engine::MeshRenderer>()) m_PlayerFaceMat = &renderer->GetMaterial();
}

void RandomHappyFace::OnEnable() {
    const auto& faces = CorvaneSDKSlim::GameConfig::Instance()->GamePlay.HappyFace;
    // Without a material or a configured face, the current texture stays as it is.
    if (!m_PlayerFaceMat || faces.empty()) return;
    const auto& face = faces[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(faces.size())))];
    m_PlayerFaceMat->SetTexture(StaticString::BaseMap, face.name);
}
