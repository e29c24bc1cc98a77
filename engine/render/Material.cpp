/*
 * Stores surface settings as a growing list of named records, each with room for a float, a colour
 * and a texture. The constructor fills the fixed slots, which the shorthands read by index, so
 * those slots must stay first and in enum order. Access by name goes through Find or FindOrAdd:
 * getters fall back to a default for an unknown name, while setters create it. A texture given by
 * name stays pending until GetTexture can resolve it.
 */
#include "engine/render/Material.h"

#include "engine/render/MaterialLibrary.h"

namespace engine {
namespace {
// Applied both when searching and when adding, so no separate "_Color" record can arise.
std::string_view Canonical(std::string_view i_Name) { return i_Name == "_Color" ? "_BaseColor" : i_Name; }
}  // namespace

// Outline size, desaturation and cutoff keep the record's default of 0, which turns those effects
// off.
Material::Material(std::string i_Name) : m_Name(std::move(i_Name)) {
    m_Props.resize(kFixedCount);
    m_Props[kBaseMap].name = "_BaseMap";
    m_Props[kBaseColor].name = "_BaseColor";
    m_Props[kBaseColor].color = Color::White();
    m_Props[kEmission].name = "_EmissionColor";
    m_Props[kEmission].color = Color::Black();
    m_Props[kOutlineSize].name = "_OutlineSize";
    m_Props[kOutlineColor].name = "_OutlineColor";
    m_Props[kOutlineColor].color = Color::Black();
    m_Props[kDesaturate].name = "_Desaturate";
    m_Props[kCutoff].name = "_Cutoff";
}

std::shared_ptr<Material> Material::Clone() const { return std::make_shared<Material>(*this); }

Material::Property* Material::Find(std::string_view i_Name) {
    const std::string_view name = Canonical(i_Name);
    for (Property& p : m_Props)
        if (p.name == name) return &p;
    return nullptr;
}

const Material::Property* Material::Find(std::string_view i_Name) const {
    return const_cast<Material*>(this)->Find(i_Name);
}

// The reference holds only until the next property is added, since push_back may move the records.
Material::Property& Material::FindOrAdd(std::string_view i_Name) {
    if (Property* p = Find(i_Name)) return *p;
    m_Props.push_back(Property{std::string(Canonical(i_Name))});
    return m_Props.back();
}

bool Material::HasProperty(std::string_view i_Name) const { return Find(i_Name) != nullptr; }

void Material::SetFloat(std::string_view i_Name, float i_Value) { FindOrAdd(i_Name).value = i_Value; }
float Material::GetFloat(std::string_view i_Name) const {
    const Property* p = Find(i_Name);
    return p ? p->value : 0.0f;
}

void Material::SetColor(std::string_view i_Name, const Color& i_Value) { FindOrAdd(i_Name).color = i_Value; }
Color Material::GetColor(std::string_view i_Name) const {
    const Property* p = Find(i_Name);
    return p ? p->color : Color::Clear();
}

// Clearing the name drops a pending look-up, which would otherwise replace this id on the next
// read.
void Material::SetTexture(std::string_view i_Name, TextureId i_Texture) {
    Property& p = FindOrAdd(i_Name);
    p.texture = i_Texture;
    p.textureName.clear();
}

void Material::SetTexture(std::string_view i_Name, const std::string& i_TextureName) {
    Property& p = FindOrAdd(i_Name);
    p.texture = 0;
    p.textureName = i_TextureName;
}

// A successful look-up is stored and the name cleared, so later reads skip the library. On failure
// the name stays and the next read tries again, returning 0 meanwhile.
TextureId Material::GetTexture(std::string_view i_Name) const {
    Property* p = const_cast<Material*>(this)->Find(i_Name);
    if (!p) return 0;
    if (!p->textureName.empty()) {
        const TextureId id = MaterialLibrary::ResolveTexture(p->textureName);
        if (id != 0) {
            p->texture = id;
            p->textureName.clear();
        }
    }
    return p->texture;
}

void Material::SetTextureOffset(std::string_view i_Name, const Vec2& i_Offset) { FindOrAdd(i_Name).offset = i_Offset; }
Vec2 Material::GetTextureOffset(std::string_view i_Name) const {
    const Property* p = Find(i_Name);
    return p ? p->offset : Vec2(0);
}
void Material::SetTextureScale(std::string_view i_Name, const Vec2& i_Scale) { FindOrAdd(i_Name).scale = i_Scale; }
Vec2 Material::GetTextureScale(std::string_view i_Name) const {
    const Property* p = Find(i_Name);
    return p ? p->scale : Vec2(1);
}

Vec4 Material::GetBaseMapScaleOffset() const {
    const Property& p = m_Props[kBaseMap];
    return {p.scale.x, p.scale.y, p.offset.x, p.offset.y};
}

}  // namespace engine
