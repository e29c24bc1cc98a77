/*
 * Gives components shortcuts to their object, scene and scheduler, and tells the scene when they
 * are switched on or off. The accessors, named calls and routine stops go through m_Object
 * unchecked, so they need an attached component.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scene.h"

namespace engine {

Transform& Component::GetTransform() const { return m_Object->GetTransform(); }
Scene& Component::GetScene() const { return m_Object->GetScene(); }
const std::string& Component::Name() const { return m_Object->Name(); }

bool Component::IsActiveAndEnabled() const {
    return m_Enabled && !m_Destroyed && m_Object && m_Object->ActiveInHierarchy();
}

void Component::SetEnabled(bool i_Enabled) {
    if (m_Enabled == i_Enabled) return;
    m_Enabled = i_Enabled;
    // Without an object only the flag is stored, as there is no scene to tell.
    if (!m_Object) return;
    if (i_Enabled) GetScene().Wake(this);
    else GetScene().Sleep(this);
}

void Component::Invoke(std::string_view i_Name, float i_Delay, std::function<void()> i_Call, bool i_Unscaled) {
    GetScene().GetScheduler().Invoke(this, i_Name, i_Delay, std::move(i_Call), i_Unscaled);
}
void Component::CancelInvoke(std::string_view i_Name) { GetScene().GetScheduler().CancelInvoke(this, i_Name); }
void Component::CancelInvoke() {
    // Cancels the named calls only; routines keep running.
    auto& s = GetScene().GetScheduler();
    s.CancelInvokes(this);
}
bool Component::IsInvoking(std::string_view i_Name) const { return GetScene().GetScheduler().IsInvoking(this, i_Name); }

RoutineHandle Component::StartRoutine(Routine i_Routine) {
    // An active object is enough, so a disabled component can still start routines. Otherwise the
    // routine is dropped and an empty handle returned.
    if (!IsActiveAndEnabled() && !(m_Object && m_Object->ActiveInHierarchy())) return {};
    return GetScene().GetScheduler().Start(this, std::move(i_Routine));
}
void Component::StopRoutine(RoutineHandle i_Handle) { GetScene().GetScheduler().Stop(i_Handle); }
void Component::StopAllRoutines() { GetScene().GetScheduler().StopRoutines(this); }

}  // namespace engine
