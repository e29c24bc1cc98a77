#pragma once
// A counter's display: the number (plain, or shortened and placed in the text's own format), the
// icon that pops when the number changes, and the point flying icons land on.
#include <string>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

class CollectableContainer : public engine::Component {
    ENGINE_COMPONENT(CollectableContainer)
public:
    bool m_IsUseTextFormat = false;
    bool m_IsHideBigNumbers = true;

    void Reflect(engine::Reflector& r) override;
    void Awake() override;

    void SetCollectableValue(int i_Value, bool i_Pop);
    engine::RectTransform* MoveTarget() const { return m_MoveTarget; }
    engine::Text* ValueText() const { return m_CollectableText; }

protected:
    virtual bool HidesBigNumbers() const { return m_IsHideBigNumbers; }
    // Binds the three children by their first or fallback names.
    void BindChildren(const char* i_Text, const char* i_TextFallback, const char* i_Icon, const char* i_IconFallback,
                      const char* i_Target, const char* i_TargetFallback);
    void Pop();

    engine::Text* m_CollectableText = nullptr;
    engine::RectTransform* m_CollectableIcon = nullptr;
    engine::RectTransform* m_MoveTarget = nullptr;
    std::string m_TextFormat;
    bool m_FormatCaptured = false;
    engine::Tween m_IconScaler;
};
