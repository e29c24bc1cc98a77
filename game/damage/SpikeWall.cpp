#include "damage/SpikeWall.h"

#include "damage/DismemberedBodyPart.h"
#include "engine/physics/Collision.h"
#include "engine/scene/SceneObject.h"

ENGINE_REGISTER_COMPONENT(SpikeWall)

void SpikeWall::OnCollisionEnter(const engine::Collision& i_Collision) {
    if (m_IsTriggered || !i_Collision.sceneObject || !IsBodyTag(*i_Collision.sceneObject)) return;
    if (DismemberedBodyPart* part = StruckPart(i_Collision); part && i_Collision.ContactCount() > 0) {
        // The normal points from the body toward the wall: the fighter is pulled onto the spikes.
        const engine::Vec3 toWall = engine::math::SafeNormalize(i_Collision.GetContact(0).normal);
        part->PushAllBody(toWall, static_cast<float>(Damage()), nullptr, true);
    }
    m_IsTriggered = true;
}

void SpikeWall::Explode(float, const engine::Vec3&) {}
