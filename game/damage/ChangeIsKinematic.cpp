/*
 * Frees a kinematic body when an object tagged Throwable touches it. Solid and trigger contacts
 * both lead to Release, which nothing here undoes.
 */
#include "damage/ChangeIsKinematic.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "framework/eTags.h"

ENGINE_REGISTER_COMPONENT(ChangeIsKinematic)

void ChangeIsKinematic::Awake() { m_Bodie = GetComponentInParent<engine::Rigidbody>(); }

void ChangeIsKinematic::OnCollisionEnter(const engine::Collision& i_Collision) {
    if (i_Collision.sceneObject) Release(*i_Collision.sceneObject);
}

void ChangeIsKinematic::OnTriggerEnter(engine::Collider& i_Other) { Release(i_Other.GetSceneObject()); }

void ChangeIsKinematic::Release(const engine::SceneObject& i_Other) {
    // The body may sit on a parent, so touching a child collider is enough to free it.
    if (m_Bodie && i_Other.CompareTag(Tags::Throwable)) m_Bodie->SetIsKinematic(false);
}
