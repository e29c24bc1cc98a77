#pragma once
// The floating damage number over a struck fighter: shows the value it is given, pops with its
// scale animator and rises one world unit over 0.6 s of game time (so slow motion slows it),
// then goes back to its pool.
#include <string_view>

#include "engine/core/Math.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tween.h"

namespace engine {
class Text;
}
class ScaleAnimator;

class PopUpTextDamage : public engine::Component {
    ENGINE_COMPONENT(PopUpTextDamage)
public:
    static constexpr float kRise = 1;
    static constexpr float kRiseDuration = 0.6f;

    void ChangeTextProp(std::string_view i_Text, const engine::Color& i_Color);
    void PlayAnimation();

    engine::Text* GetText() const { return m_Text; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void ReturnToPool();

    ScaleAnimator* m_Scaler = nullptr;
    engine::Text* m_Text = nullptr;
    engine::Tween m_Move;
};
