/*
 * Replaces a pane with pooled shards, whether the weapon arrives as a solid collision or as a
 * trigger overlap. Both handlers check m_IsTriggered and the Throwable tag before calling Shatter,
 * while Explode calls it directly and ignores its arguments.
 */
#include "damage/GlassWallObstacle.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/SceneObject.h"
#include "framework/PoolManager.h"
#include "framework/eTags.h"

ENGINE_REGISTER_COMPONENT(GlassWallObstacle)

void GlassWallObstacle::OnCollisionEnter(const engine::Collision& i_Collision) {
    if (!m_IsTriggered && i_Collision.sceneObject && i_Collision.sceneObject->CompareTag(Tags::Throwable)) Shatter();
}

// Panes are usually triggers, so the weapon flies on through where the glass was.
void GlassWallObstacle::OnTriggerEnter(engine::Collider& i_Other) {
    if (!m_IsTriggered && i_Other.GetSceneObject().CompareTag(Tags::Throwable)) Shatter();
}

void GlassWallObstacle::Explode(float, const engine::Vec3&) { Shatter(); }

// The pane is hidden even when the pool yields no shards.
void GlassWallObstacle::Shatter() {
    if (auto* pools = CorvaneSDKSlim::PoolManager::Instance()) {
        if (engine::SceneObject* shards = pools->Dequeue(ePoolType::FracturedGlass, GetTransform().Position()))
            shards->GetTransform().SetRotation(GetTransform().Rotation());
    }
    m_IsTriggered = true;
    GetSceneObject().SetActive(false);
}
