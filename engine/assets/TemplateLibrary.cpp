/*
 * Keeps named JSON templates in one process-wide table and builds trees of scene objects from
 * them. Loading a folder checks each template in full before storing it, then, once all files are
 * read, checks that the template names they mention exist. Building walks the stored JSON
 * recursively: it creates an object, or builds the template the node refers to, then applies the
 * node's own fields, components, children and active flag. Checking and building share ApplyNode
 * and MakeComponent, so both accept the same values. Bad data leaves as an AssetError with file
 * and path.
 */
#include "engine/assets/TemplateLibrary.h"

#include <cmath>
#include <filesystem>

#include "engine/assets/AssetDatabase.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {
struct Entry {
    Json node;
    std::string file;
};
// Template names the components of templates being checked refer to, resolved once all are read.
std::vector<AssetRefUse>* g_TemplateRefUses = nullptr;
// Remembers how many references had been collected in total once a file was read, so that a
// reference can be traced back to its file. Two files holding 2 and 3 references store 2 and 5;
// reference index 2 then belongs to the second file.
struct TemplateRefUseFile {
    std::string file;
    size_t count;
};
// Created on first use. Map entries keep their address while others are added, which lets the
// build and the name check hold references into the table.
std::map<std::string, Entry, std::less<>>& Table() {
    static std::map<std::string, Entry, std::less<>> table;
    return table;
}

const char* const kNodeKeys[] = {"name", "tag", "layer", "active", "position", "rotation", "scale",
                                 "components", "children", "template", "keepOnClear"};

// Keys starting with # are accepted and otherwise ignored, so content can carry notes beside the
// real keys.
bool IsNodeKey(const std::string& k) {
    for (const char* n : kNodeKeys)
        if (k == n) return true;
    return !k.empty() && k[0] == '#';
}

std::string TemplateName(const Json& node) {
    auto it = node.find("name");
    return it != node.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Arenas span a few metres: a position or scale thousands of metres out (a fighter placed two
// billion metres up) is a typing slip, refused at load instead of a duel that can never end.
constexpr float kNodeVectorLimit = 1000.0f;

// The limit itself is allowed: 1000 passes, 1000.5 fails. The negated comparison also refuses a
// NaN, which a plain greater-than test would let through.
void BoundNodeVector(const Reflector& r, const Vec3& v, const std::string& path) {
    for (int i = 0; i < 3; ++i)
        if (!(std::abs(v[i]) <= kNodeVectorLimit))
            r.Fail(path + "[" + std::to_string(i) + "]", "must be from -1000 to 1000");
}

// Reads a node's own fields onto o, or (o null) only checks them, so a template is checked whole at load.
void ApplyNode(const Json& n, const std::string& file, const std::string& path, SceneObject* o) {
    // Reflector takes a mutable Json, hence the copy. It serves only for Read and Fail here and
    // claims no keys, so it is not strict; the callers test the keys with IsNodeKey.
    Json copy = n;
    Reflector r(copy, true, file, path, false);
    if (auto it = n.find("name"); it != n.end()) {
        std::string name;
        r.Read(*it, name, path + ".name");
        if (o) o->SetName(name);
    }
    if (auto it = n.find("tag"); it != n.end()) {
        std::string tag;
        r.Read(*it, tag, path + ".tag");
        if (o) o->SetTag(tag);
    }
    if (auto it = n.find("layer"); it != n.end()) {
        int layer = 0;
        r.Read(*it, layer, path + ".layer");
        if (layer < 0 || layer > 31) r.Fail(path + ".layer", "layer must be 0 to 31");
        if (o) o->SetLayer(layer);
    }
    if (auto it = n.find("keepOnClear"); it != n.end()) {
        bool keep = false;
        r.Read(*it, keep, path + ".keepOnClear");
        if (o) o->SetKeepOnClear(keep);
    }
    if (auto it = n.find("position"); it != n.end()) {
        Vec3 p;
        r.Read(*it, p, path + ".position");
        BoundNodeVector(r, p, path + ".position");
        if (o) o->GetTransform().SetLocalPosition(p);
    }
    if (auto it = n.find("rotation"); it != n.end()) {
        Quat q;
        r.Read(*it, q, path + ".rotation");
        if (o) o->GetTransform().SetLocalRotation(q);
    }
    if (auto it = n.find("scale"); it != n.end()) {
        // A single number scales all axes alike: 2 becomes (2, 2, 2).
        if (it->is_number()) {
            float s = 1;
            r.Read(*it, s, path + ".scale");
            BoundNodeVector(r, Vec3(s), path + ".scale");
            if (o) o->GetTransform().SetLocalScale(Vec3(s));
        } else {
            Vec3 s;
            r.Read(*it, s, path + ".scale");
            BoundNodeVector(r, s, path + ".scale");
            if (o) o->GetTransform().SetLocalScale(s);
        }
    }
}

// Creates the component named by "type" and lets its own Reflect pull the fields out of the JSON.
// Fields the data omits keep the component's defaults. The caller owns the result; templ only
// appears in the message for an unknown type.
std::unique_ptr<Component> MakeComponent(const Json& c, const std::string& file, const std::string& path,
                                         const std::string& templ) {
    if (!c.is_object()) throw AssetError(file, path, "expected a component object");
    auto type = c.find("type");
    if (type == c.end() || !type->is_string()) throw AssetError(file, path, "component without a \"type\"");
    const std::string typeName = type->get<std::string>();
    auto comp = ComponentRegistry::Create(typeName);
    if (!comp)
        throw AssetError(file, path, "unknown component type \"" + typeName + "\" in template \"" + templ + "\"");
    Json copy = c;
    Reflector r(copy, true, file, path);
    // Null except while LoadFolder is reading, so components made for a build record no
    // references.
    r.CollectRefs(g_TemplateRefUses);
    // No field reads "type", so without this claim CheckUnclaimed would refuse it as an unknown
    // key.
    r.Claim("type");
    comp->Reflect(r);
    r.CheckUnclaimed();
    return comp;
}

// Builds one node and everything below it under parent and returns its object. Depth grows by one
// for each template reference and each level of children, so a template that includes itself ends
// in an error at depth 33 instead of exhausting the stack.
SceneObject* BuildNode(const Json& n, const std::string& file, const std::string& path, Scene& scene,
                       SceneObject* parent, const std::string& templ, int depth) {
    if (depth > 32) throw AssetError(file, path, "templates nest too deeply (a template includes itself?)");
    if (!n.is_object()) throw AssetError(file, path, "expected an object");
    SceneObject* o = nullptr;
    if (auto it = n.find("template"); it != n.end()) {
        if (!it->is_string()) throw AssetError(file, path + ".template", "expected a template name");
        auto found = Table().find(it->get<std::string>());
        if (found == Table().end())
            throw AssetError(file, path + ".template", "unknown template \"" + it->get<std::string>() + "\"");
        // The referenced template is built first, with its own file and name for messages, and the
        // current node is then laid over it. A node with "template" and "position" keeps the
        // template's name, scale and components but moves the object; its own components and
        // children are added to the template's.
        o = BuildNode(found->second.node, found->second.file, found->first, scene, parent, found->first, depth + 1);
    } else {
        o = scene.CreateObject(TemplateName(n), parent);
    }
    ApplyNode(n, file, path, o);
    for (auto it = n.begin(); it != n.end(); ++it)
        if (!IsNodeKey(it.key())) throw AssetError(file, path + "." + it.key(), "unknown key of a scene object");
    if (auto it = n.find("components"); it != n.end()) {
        if (!it->is_array()) throw AssetError(file, path + ".components", "expected an array");
        for (size_t i = 0; i < it->size(); ++i)
            o->AddComponent(MakeComponent((*it)[i], file, Reflector::Index(path + ".components", i), templ));
    }
    if (auto it = n.find("children"); it != n.end()) {
        if (!it->is_array()) throw AssetError(file, path + ".children", "expected an array");
        for (size_t i = 0; i < it->size(); ++i)
            BuildNode((*it)[i], file, Reflector::Index(path + ".children", i), scene, o, templ, depth + 1);
    }
    // Applied last, when components and children are attached; a value here also overrides the one
    // a referenced template has set.
    if (auto it = n.find("active"); it != n.end()) {
        if (!it->is_boolean()) throw AssetError(file, path + ".active", "expected true or false");
        o->SetActive(it->get<bool>());
    }
    return o;
}
}  // namespace

void TemplateLibrary::Validate(const Json& n, const std::string& file, const std::string& path, int depth) {
    if (depth > 32) throw AssetError(file, path, "templates nest too deeply");
    if (!n.is_object()) throw AssetError(file, path, "expected an object");
    for (auto it = n.begin(); it != n.end(); ++it)
        if (!IsNodeKey(it.key())) throw AssetError(file, path + "." + it.key(), "unknown key of a scene object");
    // Every field is read here as instantiation will read it, so a bad value stops loading
    // instead of surfacing when a pool or arena first builds the template.
    ApplyNode(n, file, path, nullptr);
    if (auto it = n.find("active"); it != n.end() && !it->is_boolean())
        throw AssetError(file, path + ".active", "expected true or false");
    // Only the kind of value is checked, because the named template may stand in a file not read
    // yet. LoadFolder looks the name up afterwards.
    if (auto it = n.find("template"); it != n.end() && !it->is_string())
        throw AssetError(file, path + ".template", "expected a template name");
    if (auto it = n.find("components"); it != n.end()) {
        if (!it->is_array()) throw AssetError(file, path + ".components", "expected an array");
        // The component is built only to run its checks and is destroyed at once. While a folder
        // loads, this is also what fills the list of references.
        for (size_t i = 0; i < it->size(); ++i) MakeComponent((*it)[i], file, Reflector::Index(path + ".components", i), path);
    }
    if (auto it = n.find("children"); it != n.end()) {
        if (!it->is_array()) throw AssetError(file, path + ".children", "expected an array");
        for (size_t i = 0; i < it->size(); ++i) Validate((*it)[i], file, Reflector::Index(path + ".children", i), depth + 1);
    }
}

// The entry is stored only after Validate returns, so a refused template never enters the table.
// The name is required since it is the key, and a duplicate is an error rather than a replacement.
void TemplateLibrary::Add(const Json& i_Template, const std::string& i_File) {
    const std::string name = TemplateName(i_Template);
    if (name.empty()) throw AssetError(i_File, "(top)", "template without a \"name\"");
    if (Table().count(name)) throw AssetError(i_File, name, "template \"" + name + "\" is defined twice (first in " + Table()[name].file + ")");
    Validate(i_Template, i_File, name, 0);
    Table()[name] = Entry{i_Template, i_File};
}

void TemplateLibrary::LoadFolder(const std::string& i_Folder) {
    const auto dir = AssetDatabase::Root() / i_Folder;
    if (!std::filesystem::is_directory(dir)) throw AssetError(dir.string(), "(folder)", "template folder is missing");
    std::vector<AssetRefUse> refs;
    std::vector<TemplateRefUseFile> refFiles;
    g_TemplateRefUses = &refs;
    try {
        for (const std::string& rel : AssetDatabase::JsonFiles(i_Folder)) {
            Json j = AssetDatabase::ReadJson(rel);
            if (j.is_object() && j.contains("templates")) {
                const Json& list = j["templates"];
                if (!list.is_array()) throw AssetError(rel, "templates", "expected an array");
                for (const Json& t : list) Add(t, rel);
            } else {
                Add(j, rel);
            }
            refFiles.push_back({rel, refs.size()});
        }
    } catch (...) {
        // refs is a local of this function, so the global pointer must be cleared before the
        // exception leaves, or later component reads would write to a dead vector.
        g_TemplateRefUses = nullptr;
        throw;
    }
    g_TemplateRefUses = nullptr;
    // Fields naming templates (a pool's template, a weapon's projectile) must resolve.
    size_t fileIndex = 0;
    // Both lists are in reading order, so fileIndex only moves forward, passing over files without
    // references. It cannot run off the end: the last count equals refs.size(), which is above i.
    // References of other kinds are skipped.
    for (size_t i = 0; i < refs.size(); ++i) {
        while (refFiles[fileIndex].count <= i) ++fileIndex;
        if (*refs[i].kind == typeid(TemplateRef) && !Has(refs[i].name))
            throw AssetError(refFiles[fileIndex].file, refs[i].path, "unknown template \"" + refs[i].name + "\"");
    }
    // Nested template names must resolve.
    for (auto& [name, e] : Table()) {
        std::vector<std::pair<const Json*, std::string>> stack{{&e.node, name}};
        while (!stack.empty()) {
            // Copied, not bound by reference, because pop_back destroys the element. The Json
            // pointers stay valid as the table does not change during the walk.
            auto [n, path] = stack.back();
            stack.pop_back();
            if (auto it = n->find("template"); it != n->end() && (!it->is_string() || !Has(it->get<std::string>())))
                throw AssetError(e.file, path + ".template", "unknown template " + it->dump());
            if (auto it = n->find("children"); it != n->end())
                for (size_t i = 0; i < it->size(); ++i) stack.push_back({&(*it)[i], Reflector::Index(path + ".children", i)});
        }
    }
}

bool TemplateLibrary::Has(const std::string& i_Name) { return Table().count(i_Name) > 0; }

std::string TemplateLibrary::FileOf(const std::string& i_Name) {
    auto it = Table().find(i_Name);
    return it == Table().end() ? std::string() : it->second.file;
}

// Names come out sorted, following the map's order.
std::vector<std::string> TemplateLibrary::Names() {
    std::vector<std::string> names;
    for (auto& [k, v] : Table()) names.push_back(k);
    return names;
}

// Must not run during a build, since BuildNode holds references into the stored nodes.
void TemplateLibrary::Clear() { Table().clear(); }

SceneObject* TemplateLibrary::Instantiate(const std::string& i_Name, Scene& i_Scene, SceneObject* i_Parent) {
    auto it = Table().find(i_Name);
    if (it == Table().end()) throw AssetError("templates", i_Name, "unknown template \"" + i_Name + "\"");
    // The batch spans the whole tree and is closed only once BuildNode has returned; an AssetError
    // skips Close and leaves the batch to its destructor.
    SceneBatch batch(i_Scene);
    SceneObject* built = BuildNode(it->second.node, it->second.file, i_Name, i_Scene, i_Parent, i_Name, 0);
    batch.Close();
    return built;
}

// The node need not be in the table or have passed Validate: BuildNode checks keys and values
// itself as it goes. Templates it refers to must already be loaded.
SceneObject* TemplateLibrary::Build(const Json& i_Node, const std::string& i_File, Scene& i_Scene, SceneObject* i_Parent) {
    SceneBatch batch(i_Scene);
    SceneObject* built = BuildNode(i_Node, i_File, TemplateName(i_Node), i_Scene, i_Parent, TemplateName(i_Node), 0);
    batch.Close();
    return built;
}

}  // namespace engine
