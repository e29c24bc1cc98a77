/*
 * Splits contacts by tag: the opponent is knocked and held before the handover, while ground or
 * obstacles merely turn the shark along the surface.
 */
#include "weapons/SharkThrowable.h"

#include "engine/physics/Collision.h"
#include "engine/scene/SceneObject.h"

ENGINE_REGISTER_COMPONENT(SharkThrowable)

void SharkThrowable::Action(const engine::Collision& i_Collision) {
    engine::SceneObject& struck = *i_Collision.sceneObject;
    if (IsOpponent(struck)) {
        HandOver(KnockAndHold(i_Collision));
    } else if (struck.CompareTag("Ground") || struck.CompareTag("Obstacle")) {
        LookAlongWall(i_Collision.contacts.front().normal);
    }
}
