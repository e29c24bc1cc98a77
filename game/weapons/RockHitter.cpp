/*
 * Sorts a contact by the struck object's tag: an opponent is struck, the arena counts a bounce and
 * ends the turn, and another throwable only counts a bounce.
 */
#include "weapons/RockHitter.h"

#include "engine/physics/Collision.h"
#include "engine/scene/SceneObject.h"

ENGINE_REGISTER_COMPONENT(RockHitter)

void RockHitter::Action(const engine::Collision& i_Collision) {
    engine::SceneObject& struck = *i_Collision.sceneObject;
    if (!m_AttackingTag.empty() && struck.CompareTag(m_AttackingTag)) {
        StrikeOpponent(i_Collision);
    } else if (struck.CompareTag("Ground") || struck.CompareTag("Obstacle")) {
        ++m_BounceCount;
        ActionPerformed();
    } else if (struck.CompareTag("Throwable")) {
        ++m_BounceCount;
    }
}
