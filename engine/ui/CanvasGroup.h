#pragma once
// Settings for a whole subtree: its alpha multiplies the alpha of everything below (nested groups
// multiply), interactable=false disables the selectables below, blocksRaycasts=false lets
// pointers pass through to what lies behind. A group that ignores parent groups starts afresh.
#include "engine/core/Math.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class SceneObject;

class CanvasGroup : public UiBehaviour {
    ENGINE_COMPONENT(CanvasGroup)
public:
    ~CanvasGroup() override;
    void Reflect(Reflector& r) override;
    void Awake() override;
    void OnDestroy() override;

    float Alpha() const { return m_Alpha; }
    void SetAlpha(float v) { m_Alpha = math::Clamp01(v); }
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool v) { m_Interactable = v; }
    bool BlocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool v) { m_BlocksRaycasts = v; }
    bool IgnoreParentGroups() const { return m_IgnoreParentGroups; }
    void SetIgnoreParentGroups(bool v) { m_IgnoreParentGroups = v; }

    // Whether the enabled groups from i_Object upwards allow interaction.
    static bool AllowsInteraction(const SceneObject& i_Object);
    // Product of the enabled groups' alphas from i_Object upwards.
    static float AlphaAt(const SceneObject& i_Object);

private:
    float m_Alpha = 1;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
    bool m_IgnoreParentGroups = false;
};

}  // namespace engine
