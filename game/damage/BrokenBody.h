#pragma once
// A loose copy of a limb, hidden until the limb is severed.
#include "engine/core/Math.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class Rigidbody;
}

class BrokenBody : public engine::Component {
    ENGINE_COMPONENT(BrokenBody)
public:
    static constexpr float kSpin = 10;

    // Shows the piece under i_Parent and sends it off along i_Direction, spinning in the plane.
    void Push(const engine::Vec3& i_Direction, engine::Transform* i_Parent);

protected:
    void Awake() override;

private:
    engine::Rigidbody* m_Body = nullptr;
};
