#pragma once
// The burst-apart body of a fighter: inactive pieces under the fighter that fly off at its death.
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class Rigidbody;
}

class FracturedBody : public engine::Component {
    ENGINE_COMPONENT(FracturedBody)
public:
    static constexpr const char* kCenterName = "Center";
    static constexpr float kPieceImpulse = 10;

    // Slow motion, a blood explosion at the centre, and every piece thrown in a random direction
    // (out of the plane of play too) under i_Parent.
    void Explode(engine::Transform* i_Parent);
    // Puts the pieces back in their captured places under this object, kinematic and hidden.
    void Restore();

    const std::vector<engine::Rigidbody*>& Bodies() const { return m_Bodies; }
    engine::Transform* Center() const { return m_Center; }

protected:
    void Awake() override;

private:
    std::vector<engine::Rigidbody*> m_Bodies;
    std::vector<engine::SceneObject*> m_Parents;
    std::vector<engine::Vec3> m_OriginalPositions;
    std::vector<engine::Quat> m_OriginalRotations;
    engine::Transform* m_Center = nullptr;
};
