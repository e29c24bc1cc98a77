/*
 * Resolves a drawable component's material lazily: the name read from data becomes a shared
 * material on first request, and a private clone, once made, takes over for drawing.
 */
#include "engine/render/Renderable.h"

#include "engine/assets/Reflector.h"
#include "engine/render/MaterialLibrary.h"

namespace engine {

void Renderable::Reflect(Reflector& r) {
    r("material", m_MaterialName);
    if (r.IsReading()) m_Shared.reset();
}

void Renderable::ResolveMaterial() const {
    if (!m_Shared) m_Shared = MaterialLibrary::GetOrDefault(m_MaterialName.empty() ? DefaultMaterialName() : m_MaterialName);
}

const std::shared_ptr<Material>& Renderable::GetSharedMaterial() const {
    ResolveMaterial();
    return m_Shared;
}

void Renderable::SetSharedMaterial(std::shared_ptr<Material> i_Material) {
    m_Shared = std::move(i_Material);
    // Drops the private copy, which would otherwise keep hiding the new shared material in
    // GetDrawMaterial.
    m_Instance.reset();
    if (m_Shared) m_MaterialName = m_Shared->Name();
}

Material& Renderable::GetMaterial() {
    if (!m_Instance) m_Instance = GetSharedMaterial()->Clone();
    return *m_Instance;
}

const Material& Renderable::GetDrawMaterial() const { return m_Instance ? *m_Instance : *GetSharedMaterial(); }

}  // namespace engine
