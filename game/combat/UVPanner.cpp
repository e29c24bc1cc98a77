/*
 * Scrolls a mesh's texture coordinates by rewriting them each frame. Start copies the mesh, scales
 * its coordinates, stores them in m_UVs and gives the copy to the renderer; Update then moves the
 * stored values and writes them into the copy.
 */
#include "combat/UVPanner.h"

#include "engine/assets/Reflector.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

ENGINE_REGISTER_COMPONENT(CorvaneSDKSlim::UVPanner)

namespace CorvaneSDKSlim {

void UVPanner::Reflect(engine::Reflector& r) {
    r("AnimationSpeed", AnimationSpeed)("UVPanDirection", UVPanDirection)("UVScale", UVScale);
}

void UVPanner::Start() {
    MeshFilter = GetSceneObject().GetComponent<engine::MeshRenderer>();
    // Leaving here keeps m_Mesh null, which is what makes Update do nothing.
    if (!MeshFilter || !MeshFilter->GetMesh()) return;
    m_Mesh = std::make_shared<engine::Mesh>(*MeshFilter->GetMesh());
    m_UVs.clear();
    for (engine::MeshVertex& v : m_Mesh->vertices) {
        // The scale is applied once, so changing UVScale later has no effect, and the scroll step
        // itself is not scaled.
        v.uv *= UVScale;
        m_UVs.push_back(v.uv);
    }
    m_Mesh->Finish();
    MeshFilter->SetMesh(m_Mesh);
}

void UVPanner::Update() {
    if (!m_Mesh) return;
    // At speed 1 along (1, 0), a frame of 0.02 s shifts u by 0.02.
    const engine::Vec2 step = UVPanDirection * AnimationSpeed * engine::Time::DeltaTime();
    for (size_t i = 0; i < m_UVs.size(); ++i) {
        m_UVs[i] += step;
        // Both lists share one index, so the vertex count and order must stay as they were in
        // Start.
        m_Mesh->vertices[i].uv = m_UVs[i];
    }
    m_Mesh->Finish();
}

}  // namespace CorvaneSDKSlim
