/*
 * Answers what the canvas groups above an object add up to. Both queries walk from the object
 * itself to the root, skip disabled groups and stop after one that ignores its parents.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/assets/Reflector.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

CanvasGroup::~CanvasGroup() {
    if (RectTransform* rt = FindRect()) rt->ClearCompanion(this);
}

void CanvasGroup::Reflect(Reflector& r) {
    r("alpha", m_Alpha)("interactable", m_Interactable)("blocksRaycasts", m_BlocksRaycasts)(
        "ignoreParentGroups", m_IgnoreParentGroups);
    // Loaded data bypasses SetAlpha, so the 0 to 1 range is restored here.
    if (r.IsReading()) m_Alpha = math::Clamp01(m_Alpha);
}

void CanvasGroup::Awake() {
    RectTransform& rt = GetRectTransform();
    if (!rt.GetCanvasGroup()) rt.SetCompanion(this);
}

void CanvasGroup::OnDestroy() {
    if (RectTransform* rt = FindRect()) rt->ClearCompanion(this);
}

namespace {
// Through the rectangle's companion slot when there is one (the common case, and cheap).
const CanvasGroup* GroupOf(const SceneObject& o) {
    // With a rectangle its slot is the final answer, even when null, so Awake must have registered
    // the group.
    if (const RectTransform* rt = RectTransform::Of(o)) return rt->GetCanvasGroup();
    return o.GetComponent<CanvasGroup>();
}
}  // namespace

bool CanvasGroup::AllowsInteraction(const SceneObject& i_Object) {
    for (const SceneObject* o = &i_Object; o; o = o->Parent()) {
        const CanvasGroup* g = GroupOf(*o);
        if (!g || !g->IsEnabled()) continue;
        // Tested before the stop below, so a group that ignores its parents still applies its own
        // setting.
        if (!g->m_Interactable) return false;
        if (g->m_IgnoreParentGroups) break;
    }
    return true;
}

float CanvasGroup::AlphaAt(const SceneObject& i_Object) {
    float a = 1;
    for (const SceneObject* o = &i_Object; o; o = o->Parent()) {
        const CanvasGroup* g = GroupOf(*o);
        if (!g || !g->IsEnabled()) continue;
        // Nested alphas of 0.5 and 0.5 give 0.25, or 0.5 if the inner group ignores its parents.
        a *= g->m_Alpha;
        if (g->m_IgnoreParentGroups) break;
    }
    return a;
}

}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::CanvasGroup)
