/*
 * Turns a mesh name into a shared mesh when it is first needed and remembers the outcome, even a
 * failed one. m_Resolved guards the lookup: reading data or setting a name clears it, while
 * handing over a mesh sets it, so the library is not asked.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/assets/Reflector.h"
#include "engine/core/Log.h"
#include "engine/render/MeshLibrary.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(MeshRenderer)

void MeshRenderer::Reflect(Reflector& r) {
    Renderable::Reflect(r);
    r("mesh", m_MeshName);
    if (r.IsReading()) {
        // m_Color holds a value either way, so only the node tells whether a colour was given.
        m_HasColor = r.Node().is_object() && r.Node().contains("color");
        m_Resolved = false;
    }
    r("color", m_Color);
}

void MeshRenderer::Awake() {
    if (m_HasColor) GetMaterial().SetBaseColor(m_Color);
}

void MeshRenderer::SetMesh(const std::string& i_Name) {
    m_MeshName = i_Name;
    m_Mesh.reset();
    m_Resolved = false;
}

void MeshRenderer::SetMesh(std::shared_ptr<const Mesh> i_Mesh) {
    m_Mesh = std::move(i_Mesh);
    m_MeshName.clear();
    m_Resolved = true;
}

const std::shared_ptr<const Mesh>& MeshRenderer::GetMesh() const {
    if (!m_Resolved) {
        // Set whatever the lookup returns, so a failure is not retried or logged on each call.
        m_Resolved = true;
        m_Mesh = MeshLibrary::Get(m_MeshName);
        if (!m_Mesh && !m_MeshName.empty())
            log::Warn("unknown mesh \"{}\": nothing drawn", m_MeshName);
    }
    return m_Mesh;
}

Bounds MeshRenderer::WorldBounds() const {
    const auto& mesh = GetMesh();
    const Vec3 p = GetTransform().Position();
    // Without a mesh the bounds shrink to a point at the object's position.
    if (!mesh) return {p, p};
    return mesh->GetBounds().Transformed(GetTransform().LocalToWorld());
}

}  // namespace engine
