#pragma once
// Twenty loose bodies in flight over an arena, as weapons and fragments are during a turn: half
// are boxes, half small balls with continuous collision, thrown up and across the duel plane.
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace bench {

inline void AddLooseBodies(engine::Scene& i_Scene, float i_Height) {
    using engine::Vec3;
    for (int i = 0; i < 20; ++i) {
        auto* o = i_Scene.CreateObject("Loose");
        o->GetTransform().SetPosition(Vec3(0, i_Height + 0.25f * (i % 4), -1.5f + 0.15f * i));
        auto* rb = o->AddComponent<engine::Rigidbody>();
        if (i % 2) {
            o->AddComponent<engine::BoxCollider>()->SetSize(Vec3(0.25f, 0.1f, 0.3f));
            rb->SetMass(2);
        } else {
            o->AddComponent<engine::SphereCollider>()->SetRadius(0.05f);
            rb->SetMass(0.3f);
            rb->SetCollisionDetection(engine::CollisionDetectionMode::Continuous);
        }
        rb->SetCanSleep(false);
        rb->SetVelocity(Vec3(0, 2.0f + 0.1f * i, (i % 3 - 1) * 3.0f));
    }
}

}  // namespace bench
