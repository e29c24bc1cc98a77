#pragma once
// An arena piece that holds still until a thrown weapon touches it, then falls and tumbles.
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class Rigidbody;
}

class ChangeIsKinematic : public engine::Component {
    ENGINE_COMPONENT(ChangeIsKinematic)
public:
    engine::Rigidbody* Bodie() const { return m_Bodie; }

protected:
    void Awake() override;
    void OnCollisionEnter(const engine::Collision& i_Collision) override;
    void OnTriggerEnter(engine::Collider& i_Other) override;

private:
    void Release(const engine::SceneObject& i_Other);
    engine::Rigidbody* m_Bodie = nullptr;
};
