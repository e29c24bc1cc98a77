#pragma once
// Shared materials by name, read from JSON files under materials/ of the content folder:
//   { "name": "steel", "shader": "Lit", "blend": "Opaque", "cull": "Back",
//     "properties": { "_BaseColor": "#8a9bb0", "_OutlineSize": 0, "_OutlineColor": [1, 1, 1],
//                     "_BaseMap": { "texture": "stripes", "scale": [4, 1], "offset": [0, 0] } } }
// A property is a number (float), a colour ("#RRGGBB" or [r, g, b(, a)]), or a texture (its name,
// or an object with "texture", "scale" and "offset"). A file holds one material or { "materials": [...] }.
// Built in: "Default" (lit white), "Unlit", "Line", "Particle" (soft round sprite, blended),
// "ParticleAdditive".
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Reflector.h"
#include "engine/render/Material.h"

namespace engine {

class MaterialLibrary {
public:
    // The shared material; null for an unknown name.
    static std::shared_ptr<Material> Get(std::string_view i_Name);
    // As Get, but an unknown name logs once and answers "Default".
    static std::shared_ptr<Material> GetOrDefault(std::string_view i_Name);
    static void Add(std::shared_ptr<Material> i_Material);
    // Reads every .json file under i_Folder (relative to the content root); a missing folder adds nothing.
    static void LoadFolder(const std::string& i_Folder = "materials");
    static void AddFromJson(const Json& i_Data, const std::string& i_File = "(memory)");
    static std::vector<std::string> Names();
    static void Clear();

    // Textures by name for "_BaseMap" and friends: registered names first, then the resolver
    // (procedural sprites plug in here). 0 when neither knows the name.
    static void RegisterTexture(const std::string& i_Name, TextureId i_Texture);
    static void SetTextureResolver(std::function<TextureId(const std::string&)> i_Resolver);
    static TextureId ResolveTexture(const std::string& i_Name);
    // The soft round sprite particles use by default.
    static TextureId SoftParticleTexture();
};

}  // namespace engine
