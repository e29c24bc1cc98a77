/*
 * Starts a flight by copying the launch rectangle's position, scale and size, then handing the
 * path to CollectableFlight as a burst or a linear move. Both paths end in Land, which reports to
 * the owner and returns the icon to its pool.
 */
#include "economy/EarnObjectUI.h"

#include "economy/CollectableFlight.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

ENGINE_REGISTER_COMPONENT(EarnObjectUI)

void EarnObjectUI::Animate(engine::RectTransform& i_LaunchRect, engine::RectTransform& i_Target, eEarnObjectSpawnMode i_Mode,
                           const EarnObjectUIAnimData& i_Data) {
    m_Sequence.Kill(false);
    engine::Transform& t = GetTransform();
    t.SetPosition(i_LaunchRect.GetTransform().Position());
    t.SetLocalScale(i_LaunchRect.GetTransform().LocalScale());
    // Without a rectangle there is nothing to fly, so the icon lands at once and its owner still
    // hears of it.
    if (!m_RectTransform) return Land();
    m_RectTransform->SetSizeDelta(i_LaunchRect.Size());
    m_Sequence = i_Mode == eEarnObjectSpawnMode::Burst
                     ? CollectableFlight::Burst(*m_RectTransform, i_Target, i_Data.BurstMode, [this] { Land(); })
                     : CollectableFlight::Linear(*m_RectTransform, i_Target, i_Data.LinearMode, [this] { Land(); });
}
