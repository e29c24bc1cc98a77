#pragma once
// A ground and one fighter built from the standard rig.
#include "../physics/PhysicsFixture.h"
#include "engine/ragdoll/MuscleHitReceiver.h"
#include "engine/ragdoll/Ragdoll.h"
#include "engine/ragdoll/RagdollBehaviour.h"
#include "engine/ragdoll/RagdollBuilder.h"

namespace ragdoll_test {

using engine::Quat;
using engine::Vec3;

class RagdollFixture : public physics_test::PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        Ground(0, 6);
        played.clear();
        lowestHips = 1e9f;
    }

    engine::SceneObject* Spawn(const Vec3& i_At = Vec3(0), float i_Yaw = 0, const std::string& i_Tag = "BodyPart") {
        engine::RagdollBuildSettings s;
        s.layer = 9;
        s.tag = i_Tag;
        fighter = engine::RagdollBuilder::Build(*scene, s);
        rig = fighter->GetComponentInChildren<engine::Ragdoll>();
        behaviour = fighter->GetComponentInChildren<engine::RagdollBehaviour>();
        behaviour->SetAnimationCallback([this](const engine::RagdollAnimatorEvent& e) { played.push_back(e.animationState); });
        rig->Teleport(i_At, engine::math::Euler(Vec3(0, i_Yaw, 0)));
        return fighter;
    }
    float HipsHeight() const { return rig->HipsCenter().y; }
    // Knocks the whole body like a blast: loose, then the same impulse on every part.
    void Knock(const Vec3& i_Impulse) {
        behaviour->SetState(engine::BehaviourState::Unpinned);
        for (auto& m : rig->Muscles()) {
            m.Body()->SetVelocity(Vec3(0));
            m.Body()->AddForce(i_Impulse, engine::ForceMode::Impulse);
        }
    }
    // Runs until the rig is balanced again; the seconds it took, or -1. Notes the lowest the hips got.
    float SecondsToStand(float i_Limit) {
        for (int i = 0; i < static_cast<int>(i_Limit * 60); ++i) {
            Steps(1);
            lowestHips = std::min(lowestHips, HipsHeight());
            if (behaviour->State() == engine::BehaviourState::Puppet) return (i + 1) / 60.0f;
        }
        return -1;
    }
    float lowestHips = 1e9f;

    engine::SceneObject* fighter = nullptr;
    engine::Ragdoll* rig = nullptr;
    engine::RagdollBehaviour* behaviour = nullptr;
    std::vector<std::string> played;
};

}  // namespace ragdoll_test
