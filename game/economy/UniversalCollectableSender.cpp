/*
 * Takes its flight's type, animation and start point from the call, then leaves the sending to
 * RewardSender.
 */
#include "economy/UniversalCollectableSender.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

ENGINE_REGISTER_COMPONENT(UniversalCollectableSender)

bool UniversalCollectableSender::Send(eCollectableType i_Type, int i_Amount, eCollectableSendAnimType i_AnimType,
                                      const engine::Vec2& i_ScreenPosition, Callback i_OnComplete) {
    // Returning before the fields below are written keeps the running send's type, amount and
    // position as they were.
    if (IsSending()) return RewardSender::Send(m_RectTransform, std::move(i_OnComplete));  // refused, as any second send
    m_CollectableType = i_Type;
    m_AnimType = i_AnimType;
    m_IsOverrideTarget = false;
    // Window pixels are the interface's world units.
    GetTransform().SetPosition(engine::Vec3(i_ScreenPosition.x, i_ScreenPosition.y, 0));
    StoreAmount(i_Amount);
    return RewardSender::Send(m_RectTransform, std::move(i_OnComplete));
}
