#pragma once
// Meshes by name: the procedural shapes of MeshFactory, and meshes built from parts, read from
// JSON files under meshes/ of the content folder:
//   { "name": "axe", "parts": [
//       { "shape": "cylinder", "position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [0.05, 0.3, 0.05],
//         "color": "#6b4a2b" },
//       { "mesh": "axe_blade", "position": [0, 0.25, 0.05] } ] }
// A file holds one mesh, or { "meshes": [ ... ] }. A part is a shape or another named mesh,
// placed by position, rotation (Euler degrees) and scale, tinted by colour.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Reflector.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshLibrary {
public:
    // Null for an unknown name. Shapes are built on first request.
    static std::shared_ptr<const Mesh> Get(std::string_view i_Name);
    static bool Has(std::string_view i_Name);
    static void Add(const std::string& i_Name, Mesh i_Mesh);
    // Reads every .json file under i_Folder (relative to the content root); a missing folder adds nothing.
    // Bad data is an AssetError naming the file and the field.
    static void LoadFolder(const std::string& i_Folder = "meshes");
    // Adds the meshes of one parsed file (one mesh or { "meshes": [...] }).
    static void AddFromJson(const Json& i_Data, const std::string& i_File = "(memory)");
    static std::vector<std::string> Names();
    // Forgets added and loaded meshes (shapes come back on request).
    static void Clear();
};

}  // namespace engine
