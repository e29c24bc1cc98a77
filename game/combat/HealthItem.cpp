/*
 * Binds four named children in Awake and passes health, portrait, name and flag on to them. The
 * setters test each pointer, so a value sent before Awake is dropped and not applied later.
 */
#include "combat/HealthItem.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/ProgressBar.h"
#include "ui/ChildRefs.h"

ENGINE_REGISTER_COMPONENT(HealthItem)

using CorvaneSDKSlim::ChildRefs;

void HealthItem::Awake() {
    m_CharacterIcon = ChildRefs::Require<engine::Image>(*this, "Character Icon");
    m_ProgressBar = ChildRefs::Require<ProgressBar>(*this, "Progress Bar");
    m_CharacterName = ChildRefs::Require<engine::Text>(*this, "Character Name");
    m_FlagIcon = ChildRefs::Require<engine::Image>(*this, "Flag Icon");
}

void HealthItem::SetHealthProgress(float i_Progress) {
    if (m_ProgressBar) m_ProgressBar->SetProgress(i_Progress);
}

void HealthItem::ChangeItemProperties(SpritePtr i_Sprite, const std::string& i_Name, SpritePtr i_Flag) {
    if (m_CharacterIcon) {
        // The sprite is copied, not moved, because the next line still tests it; moved from, it
        // would be null and hide the portrait.
        m_CharacterIcon->SetSprite(i_Sprite);
        m_CharacterIcon->SetEnabled(i_Sprite != nullptr);
    }
    if (m_CharacterName) m_CharacterName->SetText(i_Name);
    if (m_FlagIcon) m_FlagIcon->SetSprite(std::move(i_Flag));
}
