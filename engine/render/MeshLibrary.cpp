/*
 * Keeps a table of finished, read-only meshes by name and fills it from three sources: shapes
 * generated on request, meshes handed in by code, and JSON definitions that join several parts
 * into one mesh. A definition is baked when it loads: the vertices of its parts are transformed,
 * tinted and copied, so replacing a part's mesh later does not alter it. Definitions within one
 * file may come in any order, since they are built once the ones they use are ready.
 */
#include "engine/render/MeshLibrary.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/assets/AssetDatabase.h"
#include "engine/render/MeshFactory.h"

namespace engine {
namespace {

struct MeshPart {
    std::string shape;
    std::string mesh;
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    Color color;
    void Reflect(Reflector& r) {
        r("shape", shape)("mesh", mesh)("position", position)("rotation", rotation)("scale", scale)("color", color);
    }
};

struct MeshDefinition {
    std::string name;
    std::vector<MeshPart> parts;
    void Reflect(Reflector& r) { r("name", name)("parts", parts); }
};

// Entries are shared pointers to const, so a mesh that is replaced or cleared here stays valid for
// whoever still holds it.
std::map<std::string, std::shared_ptr<const Mesh>, std::less<>>& MeshTable() {
    static std::map<std::string, std::shared_ptr<const Mesh>, std::less<>> table;
    return table;
}

std::shared_ptr<const Mesh> Build(const MeshDefinition& def, const std::string& file, const std::string& path) {
    Mesh out;
    for (size_t i = 0; i < def.parts.size(); ++i) {
        const MeshPart& part = def.parts[i];
        const std::string partPath = Reflector::Index(path + ".parts", i);
        // The two tests are equal when both names are given or both are missing, and either case
        // is an error.
        if (part.shape.empty() == part.mesh.empty())
            throw AssetError(file, partPath, "a part names either a \"shape\" or a \"mesh\"");
        std::shared_ptr<const Mesh> source;
        Mesh shape;
        if (!part.shape.empty()) {
            if (!MeshFactory::Build(part.shape, shape))
                throw AssetError(file, partPath + ".shape",
                                 "unknown shape \"" + part.shape + "\" (box, sphere, capsule, cylinder, cone, plane, quad)");
        } else {
            // Get also knows the procedural shapes, so "mesh": "box" works unless an added mesh
            // has taken that name.
            source = MeshLibrary::Get(part.mesh);
            if (!source) throw AssetError(file, partPath + ".mesh", "unknown mesh \"" + part.mesh + "\"");
        }
        out.Append(source ? *source : shape, math::TRS(part.position, part.rotation, part.scale), part.color);
    }
    // Finished once, after the last part, so the bounds and outline normals cover the joined mesh.
    out.Finish();
    return std::make_shared<const Mesh>(std::move(out));
}

}  // namespace

// The table is searched first, so an added mesh called "box" hides the shape. A generated shape is
// stored for the next request; a failed look-up is not remembered.
std::shared_ptr<const Mesh> MeshLibrary::Get(std::string_view i_Name) {
    auto& table = MeshTable();
    if (auto it = table.find(i_Name); it != table.end()) return it->second;
    Mesh shape;
    if (!MeshFactory::Build(i_Name, shape)) return nullptr;
    auto made = std::make_shared<const Mesh>(std::move(shape));
    table.emplace(std::string(i_Name), made);
    return made;
}

// Asking about a shape also builds and stores it.
bool MeshLibrary::Has(std::string_view i_Name) { return Get(i_Name) != nullptr; }

void MeshLibrary::Add(const std::string& i_Name, Mesh i_Mesh) {
    i_Mesh.Finish();
    MeshTable()[i_Name] = std::make_shared<const Mesh>(std::move(i_Mesh));
}

void MeshLibrary::AddFromJson(const Json& i_Data, const std::string& i_File) {
    std::vector<MeshDefinition> defs;
    if (i_Data.is_object() && i_Data.contains("meshes")) {
        Json copy = i_Data;
        Reflector r(copy, true, i_File, "");
        r("meshes", defs);
        r.CheckUnclaimed();
    } else {
        defs.emplace_back();
        ReadFromJson(i_Data, defs.back(), i_File);
    }
    // Parts may name meshes defined later in the same file: build in dependency order.
    std::vector<bool> built(defs.size(), false);
    // Each useful round builds at least one mesh, so as many rounds as meshes are enough. If A
    // uses B, B uses C and they are listed in that order, the rounds build C, then B, then A.
    for (size_t round = 0; round < defs.size(); ++round) {
        bool progress = false;
        for (size_t i = 0; i < defs.size(); ++i) {
            if (built[i]) continue;
            // Only unbuilt meshes of this file hold a part back. A name the file does not define
            // counts as ready, and Build reports it if the library does not know it either.
            const bool ready = std::all_of(defs[i].parts.begin(), defs[i].parts.end(), [&](const MeshPart& p) {
                if (p.mesh.empty()) return true;
                for (size_t k = 0; k < defs.size(); ++k)
                    if (!built[k] && defs[k].name == p.mesh) return false;
                return true;
            });
            if (!ready) continue;
            const std::string path = defs.size() > 1 ? Reflector::Index("meshes", i) : "";
            if (defs[i].name.empty()) throw AssetError(i_File, Reflector::Join(path, "name"), "a mesh needs a name");
            MeshTable()[defs[i].name] = Build(defs[i], i_File, path);
            built[i] = progress = true;
        }
        if (!progress) break;
    }
    // What is left is in a circle or depends on one, including a mesh that names itself. Meshes
    // built before this point stay in the table.
    for (size_t i = 0; i < defs.size(); ++i)
        if (!built[i]) throw AssetError(i_File, defs[i].name, "mesh parts refer to each other in a circle");
}

// Files load one after another, so a part can name a mesh from an earlier file but not from a
// later one.
void MeshLibrary::LoadFolder(const std::string& i_Folder) {
    for (const std::string& file : AssetDatabase::JsonFiles(i_Folder)) AddFromJson(AssetDatabase::ReadJson(file), file);
}

// Shapes are listed only once they have been requested.
std::vector<std::string> MeshLibrary::Names() {
    std::vector<std::string> names;
    for (auto& [name, mesh] : MeshTable()) names.push_back(name);
    return names;
}

void MeshLibrary::Clear() { MeshTable().clear(); }

}  // namespace engine
