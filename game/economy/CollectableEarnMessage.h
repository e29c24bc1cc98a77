#pragma once
// The floating "+amount" shown where a collectable was earned (pool CollectableEarnMessage): it
// appears, rises and fades in three phases, then goes back to its pool. Children: "Canvas Group"
// (scaled by the size multiplier), "Panel", "Text" and "Icon".
#include "economy/EarnMessageAnimData.h"
#include "economy/eCollectableType.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

class CollectableEarnMessage : public engine::Component {
    ENGINE_COMPONENT(CollectableEarnMessage)
public:
    bool m_IsUseTextFormat = true;
    bool m_IsHideBigNumbers = true;

    void Reflect(engine::Reflector& r) override;
    void Awake() override;

    // The position is in window pixels (a world point already projected by the caller).
    void ShowMessage(eCollectableType i_Type, int i_Amount, eCollectableEarnMessageAnimType i_AnimType,
                     const engine::Vec2& i_ScreenPosition);
    bool IsShowing() const { return m_Sequence.IsActive(); }
    engine::Text* MessageText() const { return m_Text; }

private:
    void AppendPhase(engine::Sequence& io_Sequence, float i_Duration, float i_Scale, float i_Fade, float i_Offset,
                     engine::Ease i_Ease);
    void ReturnToPool();

    engine::CanvasGroup* m_CanvasGroup = nullptr;
    engine::Image* m_Panel = nullptr;
    engine::Text* m_Text = nullptr;
    engine::Image* m_Icon = nullptr;
    std::string m_TextFormat;
    engine::Sequence m_Sequence;
};
