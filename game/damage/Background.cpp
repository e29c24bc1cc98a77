/*
 * Finds the layers below the background on the first request and hands out the same list
 * afterwards; parts added later are not picked up.
 */
#include "damage/Background.h"

#include "damage/BackgroundPart.h"
#include "engine/assets/Reflector.h"
#include "engine/scene/SceneObject.h"

ENGINE_REGISTER_COMPONENT(Background)

const std::vector<BackgroundPart*>& Background::Parts() {
    if (!m_PartsFound) {
        GetSceneObject().GetComponentsInChildren(m_BGParts, true);
        m_PartsFound = true;
    }
    return m_BGParts;
}

void Background::Reflect(engine::Reflector& r) {
    r("m_SkyColor", m_SkyColor);
    r("m_UseFog", m_UseFog);
}
