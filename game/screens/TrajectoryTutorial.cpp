/*
 * Registers the guide line's component; its void operations do nothing, and the direction check
 * answers false whatever it is given.
 */
#include "screens/TrajectoryTutorial.h"

#include "engine/scene/ComponentRegistry.h"

ENGINE_REGISTER_COMPONENT(TrajectoryTutorial)

void TrajectoryTutorial::SetTrail(const engine::Vec3&) {}

bool TrajectoryTutorial::IsPushDirectionCorrect(const engine::Vec3&) const { return false; }

void TrajectoryTutorial::SetCorrectColor() {}

void TrajectoryTutorial::SetStandardColor() {}

void TrajectoryTutorial::HideTutorial() {}
