#pragma once
// Keeps an interface element over a point of the 3D world: every frame, after the world has
// moved, the element's pivot is placed where the main camera sees its target, and the element
// takes the target's scale (shrunk with distance when referenceDistance is set). Labels that
// belong to a world object (floating damage numbers) are built as a small canvas under that
// object with a follower on the label. Behind the camera the element is shrunk to nothing.
//
// Template form: { "type": "ScreenFollower", "offset": [0, 0.2, 0], "referenceDistance": 12 }
// The target is the nearest ancestor that is not an interface element.
#include "engine/core/Math.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class ScreenFollower : public UiBehaviour {
    ENGINE_COMPONENT(ScreenFollower)
public:
    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void LateUpdate() override;

    // World offset from the target's position.
    const Vec3& Offset() const { return m_Offset; }
    void SetOffset(const Vec3& v) { m_Offset = v; }
    // Camera distance at which the element shows at its own size; 0 keeps the size at any distance.
    float ReferenceDistance() const { return m_ReferenceDistance; }
    void SetReferenceDistance(float v) { m_ReferenceDistance = v; }

    // The object followed (null when every ancestor is an interface element).
    SceneObject* Target() const;
    // Places the element now.
    void Follow();

private:
    Vec3 m_Offset{0};
    float m_ReferenceDistance = 0;
};

}  // namespace engine
