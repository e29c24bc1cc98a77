/*
 * Supplies the light a scene is drawn with, as a plain copy of values, so callers need not handle
 * a scene without a light.
 */
#include "engine/render/DirectionalLight.h"

#include "engine/assets/Reflector.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(DirectionalLight)

void DirectionalLight::Reflect(Reflector& r) { r("color", m_Color)("intensity", m_Intensity)("ambient", m_Ambient); }

DirectionalLight::Lighting DirectionalLight::SceneLighting(const Scene& i_Scene) {
    Lighting out;
    // The default vector is about 0.98 long, so it is scaled to unit length.
    out.direction = glm::normalize(out.direction);
    if (const DirectionalLight* l = i_Scene.FindComponent<DirectionalLight>()) {
        out.direction = math::SafeNormalize(l->GetTransform().Forward());
        out.color = l->m_Color;
        out.intensity = l->m_Intensity;
        out.ambient = l->m_Ambient;
    }
    return out;
}

}  // namespace engine
