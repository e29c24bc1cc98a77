#pragma once
// Templates of scene objects, read from JSON files under templates/ of the content folder:
//   { "name": "AxeThrowable", "tag": "Throwable", "layer": 0, "active": true,
//     "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//     "components": [ { "type": "AxeCutter", "m_CanStick": true } ],
//     "children": [ { "name": "Center", "position": [0, 0.1, 0] },
//                   { "template": "Blade", "name": "Edge" } ] }
// A file holds one template, or { "templates": [ ... ] }. A child with "template" instantiates
// that template there, with the child's own keys applied on top.
#include <map>
#include <string>
#include <vector>

#include "engine/assets/Reflector.h"

namespace engine {

class Scene;
class SceneObject;

struct TemplateRef : AssetRef {};

class TemplateLibrary {
public:
    // Reads every template file under i_Folder (relative to the content root) and checks each:
    // component types must be registered and their fields must read cleanly.
    static void LoadFolder(const std::string& i_Folder = "templates");
    // Adds one template from memory (tests, generated content).
    static void Add(const Json& i_Template, const std::string& i_File = "(memory)");
    static bool Has(const std::string& i_Name);
    // The content file a template was read from; empty for an unknown name.
    static std::string FileOf(const std::string& i_Name);
    static std::vector<std::string> Names();
    static void Clear();

    // Builds a copy under i_Parent (or at the root). Awake and OnEnable of all its components run
    // after the whole copy exists, in execution order. Throws AssetError for an unknown name.
    static SceneObject* Instantiate(const std::string& i_Name, Scene& i_Scene, SceneObject* i_Parent = nullptr);
    static SceneObject* Instantiate(const TemplateRef& i_Ref, Scene& i_Scene, SceneObject* i_Parent = nullptr) {
        return Instantiate(i_Ref.name, i_Scene, i_Parent);
    }
    // Builds an object from a node description directly.
    static SceneObject* Build(const Json& i_Node, const std::string& i_File, Scene& i_Scene, SceneObject* i_Parent);

private:
    static void Validate(const Json& i_Node, const std::string& i_File, const std::string& i_Path, int i_Depth);
};

}  // namespace engine
