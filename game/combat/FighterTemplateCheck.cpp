/*
 * Confirms that the objects fighter code looks up by name exist below the fighter component's
 * object in the template JSON. Check takes the file and path from the reader, FindNode walks that
 * path to the object, and CollectNames gathers the names below it. Each entry of RequiredNames
 * that the set lacks is reported through the reader's Fail. A static set of keys outlives the
 * calls, so a template already gone through is not parsed again.
 */
#include "combat/FighterTemplateCheck.h"

#include <set>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Reflector.h"
#include "engine/ragdoll/Ragdoll.h"

namespace {
// Names below a template node: its children's names (a child instantiating another template
// without a name of its own takes that template's name), recursively.
void CollectNames(const engine::Json& i_Node, std::set<std::string>& o_Names) {
    // A node with no "children" array adds nothing, which also ends the recursion.
    auto children = i_Node.find("children");
    if (children == i_Node.end() || !children->is_array()) return;
    for (const engine::Json& child : *children) {
        if (!child.is_object()) continue;
        // A child's own name wins over its template's name; a child with neither adds no name, but
        // its children are still visited.
        if (auto n = child.find("name"); n != child.end() && n->is_string())
            o_Names.insert(n->get<std::string>());
        else if (auto t = child.find("template"); t != child.end() && t->is_string())
            o_Names.insert(t->get<std::string>());
        CollectNames(child, o_Names);
    }
}

// The node a reader's path points at: "<Template>.children[i]....components[k]" names the
// component; its object is the path without the last part.
const engine::Json* FindNode(const engine::Json& i_File, const std::string& i_Path) {
    // Without a dot, find gives npos and substr takes the whole path, so the path is just the
    // template's name.
    const size_t dot = i_Path.find('.');
    const std::string templateName = i_Path.substr(0, dot);
    const engine::Json* node = nullptr;
    if (i_File.is_object() && i_File.contains("templates") && i_File["templates"].is_array()) {
        for (const engine::Json& t : i_File["templates"])
            if (t.is_object() && t.value("name", std::string()) == templateName) node = &t;
    } else if (i_File.is_object()) {
        // A file with no "templates" array is itself the template, and the name in the path is not
        // compared.
        node = &i_File;
    }
    if (!node || dot == std::string::npos) return node;
    std::string rest = i_Path.substr(dot + 1);
    while (!rest.empty()) {
        const size_t next = rest.find('.');
        const std::string part = rest.substr(0, next);
        rest = next == std::string::npos ? std::string() : rest.substr(next + 1);
        // For "Fighter.children[2].components[0]" the first part is "children[2]"; substr(9)
        // leaves "2]", which stoul reads as 2. The next part, "components[0]", ends the walk at
        // that child.
        if (part.rfind("children[", 0) != 0) break;  // the component itself: its object is found
        const size_t index = std::stoul(part.substr(9));
        auto children = node->find("children");
        if (children == node->end() || !children->is_array() || index >= children->size()) return nullptr;
        node = &(*children)[index];
    }
    return node;
}
}  // namespace

const std::vector<std::string>& FighterTemplateCheck::RequiredNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n{kThrowableSpawn, kRPG, kHoming};
        for (std::string_view part : engine::Ragdoll::kPartNames) n.emplace_back(part);
        return n;
    }();
    return names;
}

void FighterTemplateCheck::Check(engine::Reflector& i_Reader) {
    static std::set<std::string> s_Checked;
    // The root is part of the key, so the same relative file under another asset root is checked
    // separately.
    const std::string key = engine::AssetDatabase::Root().string() + "|" + i_Reader.File() + "|" + i_Reader.Path();
    if (s_Checked.count(key)) return;
    // Returning before the key is stored leaves the template open to a later check.
    if (!engine::AssetDatabase::Exists(i_Reader.File())) return;
    const engine::Json file = engine::AssetDatabase::ReadJson(i_Reader.File());
    const engine::Json* node = FindNode(file, i_Reader.Path());
    if (!node) return;
    std::set<std::string> names;
    CollectNames(*node, names);
    for (const std::string& required : RequiredNames())
        if (!names.count(required))
            i_Reader.Fail(i_Reader.Path(), "fighter template has no object named \"" + required + "\"");
    s_Checked.insert(key);
}
