/*
 * Offers the world bounds of its object's RectTransform as the clip area, and holds that
 * rectangle's mask slot from Awake until it is destroyed.
 */
#include "engine/ui/RectMask.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectMask::~RectMask() {
    if (RectTransform* rt = FindRect()) rt->ClearCompanion(this);
}

void RectMask::Awake() {
    RectTransform& rt = GetRectTransform();
    // An earlier mask on the object keeps the slot.
    if (!rt.GetMask()) rt.SetCompanion(this);
}

void RectMask::OnDestroy() {
    if (RectTransform* rt = FindRect()) rt->ClearCompanion(this);
}

engine::Rect RectMask::ClipRect() { return GetRectTransform().WorldBounds(); }

}  // namespace engine

ENGINE_REGISTER_COMPONENT(engine::RectMask)
