#pragma once
// Draws a mesh (a MeshLibrary name) with a material. Template form:
//   { "type": "MeshRenderer", "mesh": "capsule", "material": "skin", "color": "#ffcc99" }
// "color", when given, tints this renderer's own copy of the material.
#include <memory>
#include <string>

#include "engine/render/Mesh.h"
#include "engine/render/Renderable.h"

namespace engine {

class MeshRenderer : public Renderable {
    ENGINE_COMPONENT(MeshRenderer)
public:
    Kind GetKind() const override { return Kind::Mesh; }
    void Reflect(Reflector& r) override;
    void Awake() override;

    // An unknown name logs once and draws nothing.
    void SetMesh(const std::string& i_Name);
    void SetMesh(std::shared_ptr<const Mesh> i_Mesh);
    const std::shared_ptr<const Mesh>& GetMesh() const;
    const std::string& MeshName() const { return m_MeshName; }

    // The mesh's bounds in world space.
    Bounds WorldBounds() const;

private:
    std::string m_MeshName;
    Color m_Color;
    bool m_HasColor = false;
    mutable std::shared_ptr<const Mesh> m_Mesh;
    mutable bool m_Resolved = false;
};

}  // namespace engine
