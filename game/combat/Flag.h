#pragma once
// One panel of the welcome screen's flag list: the flag it shows and that flag's index in the
// match-making flag sprites (panels may be ordered differently from the sprites).
#include <memory>

#include "engine/scene/ComponentRegistry.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

class Flag : public engine::Component {
    ENGINE_COMPONENT(Flag)
public:
    void SetFlag(std::shared_ptr<const engine::Sprite> i_Sprite, int i_Index);
    std::shared_ptr<const engine::Sprite> GetIcon() const;
    int SpriteIndex() const { return m_FlagIndex; }

    void Reflect(engine::Reflector& r) override;

protected:
    void Awake() override;

private:
    int m_FlagIndex = 0;
    engine::Image* m_FlagIcon = nullptr;
};
