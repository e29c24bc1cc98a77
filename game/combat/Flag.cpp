/*
 * Keeps a flag's sprite index and puts its picture on a child Image, from which GetIcon reads it
 * back.
 */
#include "combat/Flag.h"

#include "engine/assets/Reflector.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"

ENGINE_REGISTER_COMPONENT(Flag)

void Flag::Awake() { m_FlagIcon = GetComponentInChildren<engine::Image>(true); }

void Flag::SetFlag(std::shared_ptr<const engine::Sprite> i_Sprite, int i_Index) {
    m_FlagIndex = i_Index;
    // Before Awake has run the image is unbound, so it is looked up here.
    if (!m_FlagIcon) Awake();
    if (m_FlagIcon) m_FlagIcon->SetSprite(std::move(i_Sprite));
}

std::shared_ptr<const engine::Sprite> Flag::GetIcon() const { return m_FlagIcon ? m_FlagIcon->GetSprite() : nullptr; }

void Flag::Reflect(engine::Reflector& r) { r("m_FlagIndex", m_FlagIndex); }
