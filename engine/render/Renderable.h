#pragma once
// Base of the components the renderer draws: meshes, lines and particle effects. A renderer
// draws when it is enabled, its object is active, and its object's layer is in the camera's mask.
#include <memory>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

class Renderable : public Component {
public:
    enum class Kind { Mesh, Line, Particles };
    virtual Kind GetKind() const = 0;

    // The material drawn with: the instance copy when one was made, else the shared one.
    const std::shared_ptr<Material>& GetSharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> i_Material);
    // This renderer's own copy, made from the shared material on first use, so changing it
    // changes nothing else.
    Material& GetMaterial();
    const Material& GetDrawMaterial() const;

    // Per-instance property changes (they go to the instance copy).
    void SetColor(std::string_view i_Name, const Color& i_Color) { GetMaterial().SetColor(i_Name, i_Color); }
    void SetFloat(std::string_view i_Name, float i_Value) { GetMaterial().SetFloat(i_Name, i_Value); }
    void SetTexture(std::string_view i_Name, TextureId i_Texture) { GetMaterial().SetTexture(i_Name, i_Texture); }

    void Reflect(Reflector& r) override;

protected:
    // The material used until data or code sets one.
    virtual const char* DefaultMaterialName() const { return "Default"; }
    void ResolveMaterial() const;

    std::string m_MaterialName;
    mutable std::shared_ptr<Material> m_Shared;
    std::shared_ptr<Material> m_Instance;
};

}  // namespace engine
