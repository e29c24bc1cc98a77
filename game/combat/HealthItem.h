#pragma once
// One fighter's bar in the HUD: portrait, health fill, name and flag.
#include <memory>
#include <string>

#include "engine/scene/ComponentRegistry.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine
class ProgressBar;

class HealthItem : public engine::Component {
    ENGINE_COMPONENT(HealthItem)
public:
    using SpritePtr = std::shared_ptr<const engine::Sprite>;

    void SetHealthProgress(float i_Progress);
    // A null portrait hides the portrait image; name and flag are always shown.
    void ChangeItemProperties(SpritePtr i_Sprite, const std::string& i_Name, SpritePtr i_Flag);

    engine::Image* CharacterIcon() const { return m_CharacterIcon; }
    ProgressBar* GetProgressBar() const { return m_ProgressBar; }
    engine::Text* CharacterName() const { return m_CharacterName; }
    engine::Image* FlagIcon() const { return m_FlagIcon; }

protected:
    void Awake() override;

private:
    engine::Image* m_CharacterIcon = nullptr;
    ProgressBar* m_ProgressBar = nullptr;
    engine::Text* m_CharacterName = nullptr;
    engine::Image* m_FlagIcon = nullptr;
};
