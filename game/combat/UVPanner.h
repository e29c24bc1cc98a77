#pragma once
// Scrolls the texture coordinates of its object's mesh (moving water, conveyor belts). It works on
// a private copy of the mesh, so the shared one is untouched.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class Mesh;
class MeshRenderer;
}  // namespace engine

namespace CorvaneSDKSlim {

class UVPanner : public engine::Component {
    ENGINE_COMPONENT(UVPanner)
public:
    float AnimationSpeed = 1;
    engine::Vec2 UVPanDirection{1, 0};
    engine::Vec2 UVScale{1, 1};

    void Reflect(engine::Reflector& r) override;
    void Start() override;
    void Update() override;

private:
    engine::MeshRenderer* MeshFilter = nullptr;
    std::shared_ptr<engine::Mesh> m_Mesh;
    std::vector<engine::Vec2> m_UVs;
};

}  // namespace CorvaneSDKSlim
