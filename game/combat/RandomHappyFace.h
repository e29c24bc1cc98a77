#pragma once
// Shows a random happy face whenever it is enabled.
#include <string>

#include "engine/scene/ComponentRegistry.h"

namespace engine {
class Material;
}

class RandomHappyFace : public engine::Component {
    ENGINE_COMPONENT(RandomHappyFace)
public:
    void Reflect(engine::Reflector& r) override;
    void Awake() override;
    void OnEnable() override;

private:
    std::string m_FaceObject = "Face";  // the object whose renderer shows the face
    engine::Material* m_PlayerFaceMat = nullptr;
};
