#pragma once
// The two health bars of the HUD: the player's ("Player Health") and the opponent's ("AI Health").
// Fills are health / 100 as the damage code sends them. The player's bar shows the portrait of the
// skin worn, the stored name (or "You") and the stored flag.
#include <memory>
#include <string>

#include "engine/scene/ComponentRegistry.h"

namespace engine {
class Sprite;
}
class HealthItem;

class HealthManager : public engine::Component {
    ENGINE_COMPONENT(HealthManager)
public:
    using SpritePtr = std::shared_ptr<const engine::Sprite>;
    static constexpr const char* kDefaultPlayerName = "You";

    void SetPlayerHealth(float i_Health);
    void SetEnemyHealth(float i_Health);
    void ResetHeathBars();
    void HealthBarVisibility(bool i_Visible);
    void ChangeAIHealthBarProp(SpritePtr i_Icon, const std::string& i_Name, SpritePtr i_Flag);
    void ChanePlayerHealthProp();

    HealthItem* PlayerHealthItem() const { return m_PlayerHealthItem; }
    HealthItem* AIHealthItem() const { return m_AIHealthItem; }

protected:
    void Awake() override;

private:
    HealthItem* m_PlayerHealthItem = nullptr;
    HealthItem* m_AIHealthItem = nullptr;
};
