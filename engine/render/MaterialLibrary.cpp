/*
 * Keeps one shared table of materials and one of texture names, and fills the first from JSON.
 * Each parsed file yields one or more materials, and a bad field ends the load with an AssetError
 * that names the file and the path to the field. Looking up, adding or listing materials puts the
 * built-in ones in place first, so no set-up call is needed. Texture names become ids separately
 * and on demand, which lets materials load before their textures exist.
 */
#include "engine/render/MaterialLibrary.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct MaterialState {
    std::map<std::string, std::shared_ptr<Material>, std::less<>> materials;
    std::map<std::string, TextureId, std::less<>> textures;
    std::function<TextureId(const std::string&)> resolver;
    std::set<std::string, std::less<>> reported;  // names already logged as unknown
    // 0 until the sprite is first made. Clear leaves it set, so built-ins made again afterwards
    // reuse the same texture.
    TextureId softParticle = 0;
};
// A function-local static is built on first use, so the library can be called while other statics
// are still being initialised.
MaterialState& S() {
    static MaterialState s;
    return s;
}

void AddBuiltIns(MaterialState& s) {
    // "Default" stands for the whole set: while it is in the table nothing is added, and after
    // Clear the next lookup makes all five again.
    if (s.materials.count("Default")) return;
    auto add = [&](const char* name, Material::Shader shader, Material::Blend blend) {
        auto m = std::make_shared<Material>(name);
        m->SetShader(shader);
        m->SetBlend(blend);
        s.materials[name] = m;
        // The table holds this same object, so settings made on the result reach the shared
        // material.
        return m;
    };
    add("Default", Material::Shader::Lit, Material::Blend::Opaque);
    add("Unlit", Material::Shader::Unlit, Material::Blend::Opaque);
    add("Line", Material::Shader::Unlit, Material::Blend::Transparent)->SetCull(Material::Cull::Off);
    auto particle = add("Particle", Material::Shader::Unlit, Material::Blend::Transparent);
    particle->SetCull(Material::Cull::Off);
    // SoftParticleTexture does not look up materials, so it cannot lead back into this function.
    // Its first call creates a texture, so the first lookup of any material does too.
    particle->SetTexture("_BaseMap", MaterialLibrary::SoftParticleTexture());
    auto additive = add("ParticleAdditive", Material::Shader::Unlit, Material::Blend::Additive);
    additive->SetCull(Material::Cull::Off);
    additive->SetTexture("_BaseMap", MaterialLibrary::SoftParticleTexture());
}

[[noreturn]] void MaterialFail(const std::string& file, const std::string& path, const std::string& msg) {
    throw AssetError(file, path.empty() ? "(top)" : path, msg);
}

// An absent key gives the fallback. A present one must name a value of E, so a misspelt "Opaqe"
// stops the load instead of quietly becoming the default.
template <class E>
E ReadEnum(const Json& j, const char* key, E fallback, const std::string& file, const std::string& path) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    const std::string at = Reflector::Join(path, key);
    if (!it->is_string()) MaterialFail(file, at, std::string("expected a ") + EnumTypeName<E>() + " name");
    auto parsed = EnumParse<E>(it->get<std::string>());
    if (!parsed) MaterialFail(file, at, "unknown " + std::string(EnumTypeName<E>()) + " name \"" + it->get<std::string>() + "\"");
    return *parsed;
}

// The JSON value alone picks the setter, whatever the property is called: 0.5 sets a float, [1, 0,
// 0] or "#8a9bb0" a colour, and "stripes" a texture name.
void ReadProperty(Material& m, const std::string& name, const Json& v, const std::string& file, const std::string& path) {
    Json node = Json::object();
    // The empty node only serves to construct a Reflector, whose Read converts the colours and
    // vectors below.
    Reflector r(node, true, file, path);
    if (v.is_number()) {
        m.SetFloat(name, v.get<float>());
    } else if (v.is_array() || (v.is_string() && !v.get<std::string>().empty() && v.get<std::string>()[0] == '#')) {
        Color c;
        r.Read(v, c, path);
        m.SetColor(name, c);
    } else if (v.is_string()) {
        m.SetTexture(name, v.get<std::string>());
    } else if (v.is_object()) {
        auto tex = v.find("texture");
        // Scale and offset cannot be given alone: the object form must also name its texture.
        if (tex == v.end() || !tex->is_string()) MaterialFail(file, Reflector::Join(path, "texture"), "expected a texture name");
        m.SetTexture(name, tex->get<std::string>());
        for (auto it = v.begin(); it != v.end(); ++it) {
            const std::string at = Reflector::Join(path, it.key());
            if (it.key() == "texture") continue;
            Vec2 value;
            if (it.key() == "scale") {
                r.Read(*it, value, at);
                m.SetTextureScale(name, value);
            } else if (it.key() == "offset") {
                r.Read(*it, value, at);
                m.SetTextureOffset(name, value);
            } else {
                MaterialFail(file, at, "unknown field (texture, scale, offset)");
            }
        }
    } else {
        MaterialFail(file, path, "expected a number, a colour or a texture");
    }
}

std::shared_ptr<Material> ReadMaterial(const Json& j, const std::string& file, const std::string& path) {
    if (!j.is_object()) MaterialFail(file, path, "expected a material object");
    auto name = j.find("name");
    if (name == j.end() || !name->is_string() || name->get<std::string>().empty())
        MaterialFail(file, Reflector::Join(path, "name"), "a material needs a name");
    auto m = std::make_shared<Material>(name->get<std::string>());
    m->SetShader(ReadEnum(j, "shader", Material::Shader::Lit, file, path));
    m->SetBlend(ReadEnum(j, "blend", Material::Blend::Opaque, file, path));
    m->SetCull(ReadEnum(j, "cull", Material::Cull::Back, file, path));
    if (auto props = j.find("properties"); props != j.end()) {
        const std::string at = Reflector::Join(path, "properties");
        if (!props->is_object()) MaterialFail(file, at, "expected an object of named properties");
        for (auto it = props->begin(); it != props->end(); ++it)
            ReadProperty(*m, it.key(), *it, file, Reflector::Join(at, it.key()));
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& k = it.key();
        // A key that starts with '#' is skipped, which leaves room for notes; any other extra key
        // fails, so a typo such as "shadr" does not pass unnoticed. This holds for the material
        // object only: inside "properties" each key becomes a property.
        if (k != "name" && k != "shader" && k != "blend" && k != "cull" && k != "properties" && (k.empty() || k[0] != '#'))
            MaterialFail(file, Reflector::Join(path, k), "unknown field");
    }
    return m;
}

}  // namespace

// Callers asking for the same name share one object, so changing it changes the look for all of
// them. Use Material::Clone to vary a single one.
std::shared_ptr<Material> MaterialLibrary::Get(std::string_view i_Name) {
    MaterialState& s = S();
    AddBuiltIns(s);
    auto it = s.materials.find(i_Name);
    return it != s.materials.end() ? it->second : nullptr;
}

std::shared_ptr<Material> MaterialLibrary::GetOrDefault(std::string_view i_Name) {
    if (auto m = Get(i_Name)) return m;
    MaterialState& s = S();
    // The name stays in the set until Clear, so a material missed every frame warns once, while
    // the look-up itself is repeated and finds one added later.
    if (!s.reported.count(i_Name)) {
        s.reported.emplace(i_Name);
        log::Warn("unknown material \"{}\": drawn with \"Default\"", i_Name);
    }
    return Get("Default");
}

void MaterialLibrary::Add(std::shared_ptr<Material> i_Material) {
    MaterialState& s = S();
    // The built-ins must go in first. A loaded "Default" would otherwise make AddBuiltIns return
    // early, leaving out "Line", "Particle" and the rest; in this order it just replaces the
    // built-in one.
    AddBuiltIns(s);
    // The pointer must not be null. std::move is only a cast, so Name() is still readable for the
    // key; the pointer is emptied later, inside the assignment.
    s.materials[i_Material->Name()] = std::move(i_Material);
}

void MaterialLibrary::AddFromJson(const Json& i_Data, const std::string& i_File) {
    if (i_Data.is_object() && i_Data.contains("materials")) {
        const Json& list = i_Data["materials"];
        if (!list.is_array()) MaterialFail(i_File, "materials", "expected an array");
        // Entries are added as they are read: if the third is bad, the first two are already in
        // the table.
        for (size_t i = 0; i < list.size(); ++i) Add(ReadMaterial(list[i], i_File, Reflector::Index("materials", i)));
    } else {
        Add(ReadMaterial(i_Data, i_File, ""));
    }
}

void MaterialLibrary::LoadFolder(const std::string& i_Folder) {
    for (const std::string& file : AssetDatabase::JsonFiles(i_Folder)) AddFromJson(AssetDatabase::ReadJson(file), file);
}

std::vector<std::string> MaterialLibrary::Names() {
    MaterialState& s = S();
    AddBuiltIns(s);
    std::vector<std::string> names;
    for (auto& [n, m] : s.materials) names.push_back(n);
    return names;
}

// Materials already handed out live on with their holders. The resolver is dropped as well and has
// to be set again.
void MaterialLibrary::Clear() {
    MaterialState& s = S();
    s.materials.clear();
    s.textures.clear();
    s.resolver = nullptr;
    s.reported.clear();
}

void MaterialLibrary::RegisterTexture(const std::string& i_Name, TextureId i_Texture) { S().textures[i_Name] = i_Texture; }

void MaterialLibrary::SetTextureResolver(std::function<TextureId(const std::string&)> i_Resolver) {
    S().resolver = std::move(i_Resolver);
}

TextureId MaterialLibrary::ResolveTexture(const std::string& i_Name) {
    MaterialState& s = S();
    if (auto it = s.textures.find(i_Name); it != s.textures.end()) return it->second;
    // The resolver's answer is not stored in the table, so it is asked again on each call for that
    // name. An id of 0 from it counts as unknown.
    if (s.resolver)
        if (const TextureId id = s.resolver(i_Name); id != 0) return id;
    if (!s.reported.count(i_Name)) {
        s.reported.insert(i_Name);
        log::Warn("unknown texture \"{}\": drawn white until it exists", i_Name);
    }
    return 0;
}

TextureId MaterialLibrary::SoftParticleTexture() {
    MaterialState& s = S();
    if (s.softParticle != 0) return s.softParticle;
    constexpr int kSize = 64;
    std::vector<uint8_t> pixels(kSize * kSize * 4);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Pixel centres map to -1..1 across the image: x = 0 gives -0.984 and x = 32 gives
            // 0.016. The half-pixel shift keeps the disc symmetrical.
            const float dx = (x + 0.5f) / kSize * 2 - 1, dy = (y + 0.5f) / kSize * 2 - 1;
            const float d = std::sqrt(dx * dx + dy * dy);
            const float a = math::Clamp01(1.0f - d);
            uint8_t* p = &pixels[(y * kSize + x) * 4];
            p[0] = p[1] = p[2] = 255;
            // The smoothstep curve a * a * (3 - 2 * a) flattens the fade at both the centre and
            // the rim. Half way out a is 0.5 and so is the result; in a corner d is about 1.39, so
            // a clamps to 0 and the pixel is fully transparent.
            p[3] = static_cast<uint8_t>(std::lround(255.0f * a * a * (3 - 2 * a)));
        }
    s.softParticle = TextureStore::Create(kSize, kSize, TextureStore::Format::RGBA8, pixels.data(), true);
    return s.softParticle;
}

}  // namespace engine
