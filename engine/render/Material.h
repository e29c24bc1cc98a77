#pragma once
// Surface settings with named properties. The shaders read these names:
//   "_BaseMap"       texture (a TextureStore id; 0 is white), with offset and scale
//   "_BaseColor"     colour multiplied into the texture ("_Color" is the same property)
//   "_EmissionColor" colour added after lighting
//   "_OutlineSize"   width of the outline hull; 0 draws none (25 gives about 5 px on a 960 px tall view)
//   "_OutlineColor"  colour of the outline
//   "_Desaturate"    0 keeps the colour, 1 shows it in grey
//   "_Cutoff"        fragments with alpha below it are dropped (0 keeps all)
// Other names may be set and read back; they do not change the look.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/EnumNames.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList2D.h"

namespace engine {

class Material {
public:
    enum class Shader { Lit, Unlit };
    enum class Blend { Opaque, Transparent, Additive };
    enum class Cull { Back, Front, Off };

    explicit Material(std::string i_Name = "Material");

    // An independent copy (what a renderer hands out when one instance must differ from the rest).
    std::shared_ptr<Material> Clone() const;

    const std::string& Name() const { return m_Name; }
    void SetName(std::string i_Name) { m_Name = std::move(i_Name); }

    Shader GetShader() const { return m_Shader; }
    void SetShader(Shader i_Shader) { m_Shader = i_Shader; }
    Blend GetBlend() const { return m_Blend; }
    void SetBlend(Blend i_Blend) { m_Blend = i_Blend; }
    Cull GetCull() const { return m_Cull; }
    void SetCull(Cull i_Cull) { m_Cull = i_Cull; }

    bool HasProperty(std::string_view i_Name) const;
    void SetFloat(std::string_view i_Name, float i_Value);
    float GetFloat(std::string_view i_Name) const;  // 0 when absent
    void SetColor(std::string_view i_Name, const Color& i_Value);
    Color GetColor(std::string_view i_Name) const;  // transparent black when absent
    void SetTexture(std::string_view i_Name, TextureId i_Texture);
    // A texture by its registered name, looked up when first drawn (textures may be made after materials load).
    void SetTexture(std::string_view i_Name, const std::string& i_TextureName);
    TextureId GetTexture(std::string_view i_Name) const;
    void SetTextureOffset(std::string_view i_Name, const Vec2& i_Offset);
    Vec2 GetTextureOffset(std::string_view i_Name) const;
    void SetTextureScale(std::string_view i_Name, const Vec2& i_Scale);
    Vec2 GetTextureScale(std::string_view i_Name) const;

    // Shorthands for the main texture and colour.
    Color GetBaseColor() const { return m_Props[kBaseColor].color; }
    void SetBaseColor(const Color& i_Color) { m_Props[kBaseColor].color = i_Color; }
    TextureId GetBaseMap() const { return GetTexture("_BaseMap"); }
    Vec4 GetBaseMapScaleOffset() const;  // scale.xy, offset.xy
    Color GetEmission() const { return m_Props[kEmission].color; }
    float GetOutlineSize() const { return m_Props[kOutlineSize].value; }
    Color GetOutlineColor() const { return m_Props[kOutlineColor].color; }
    float GetDesaturate() const { return m_Props[kDesaturate].value; }
    float GetCutoff() const { return m_Props[kCutoff].value; }

private:
    struct Property {
        std::string name;
        float value = 0;
        Color color = Color::Clear();
        TextureId texture = 0;
        std::string textureName;  // pending look-up when set
        Vec2 offset{0};
        Vec2 scale{1};
    };
    // The fixed properties sit first, in this order.
    enum : size_t { kBaseMap, kBaseColor, kEmission, kOutlineSize, kOutlineColor, kDesaturate, kCutoff, kFixedCount };

    Property* Find(std::string_view i_Name);
    const Property* Find(std::string_view i_Name) const;
    Property& FindOrAdd(std::string_view i_Name);

    std::string m_Name;
    Shader m_Shader = Shader::Lit;
    Blend m_Blend = Blend::Opaque;
    Cull m_Cull = Cull::Back;
    mutable std::vector<Property> m_Props;  // mutable: texture names resolve on first read
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::Material::Shader, Lit, Unlit)
ENGINE_ENUM_NAMES(engine::Material::Blend, Opaque, Transparent, Additive)
ENGINE_ENUM_NAMES(engine::Material::Cull, Back, Front, Off)
