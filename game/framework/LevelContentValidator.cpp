/*
 * Loads the template files, builds each tree with its nested templates merged in, and throws
 * engine::AssetError at the first thing the game would look up by name or index and not find. Each
 * template is read into a table first, since one may nest another from a different file. Every
 * expanded tree is then walked for what its components need below them, and kept. The arena lists
 * of the configuration are checked last, against those kept trees, so that inherited components
 * count. Nothing is returned: finishing without an exception is the pass.
 */
#include "framework/LevelContentValidator.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/Reflector.h"
#include "damage/FracturedBody.h"
#include "economy/ShopsData.h"
#include "framework/GameConfig.h"
#include "framework/Level.h"
#include "framework/LevelsVariablesEditor.h"

namespace {

// A template as written, before expansion, with the file it came from so that an error can name
// it.
struct Source {
    engine::Json node;
    std::string file;
};
using Table = std::map<std::string, Source, std::less<>>;

// Counts template hops and child levels together. Its purpose is to end the recursion when
// templates nest each other in a circle: a template that has itself as a child uses two levels per
// round.
constexpr int kMaxDepth = 32;

std::string NameOf(const engine::Json& i_Node) {
    auto it = i_Node.find("name");
    return it != i_Node.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A node with its nested templates expanded the way instantiation builds them: the named
// template's tree, renamed, with the node's own components and children added.
engine::Json Expand(const engine::Json& i_Node, const Table& i_Table, int i_Depth) {
    // Past the limit the node comes back as written, with its template reference unresolved.
    if (i_Depth > kMaxDepth || !i_Node.is_object()) return i_Node;
    engine::Json out = engine::Json::object();
    if (auto t = i_Node.find("template"); t != i_Node.end() && t->is_string()) {
        // An unknown template name is not an error here; the node simply starts empty and keeps
        // what it declares itself.
        if (auto found = i_Table.find(t->get<std::string>()); found != i_Table.end())
            out = Expand(found->second.node, i_Table, i_Depth + 1);
    }
    // Expanded nodes carry both arrays even when the source omits them, because the checks below
    // index them on const nodes, where a missing key is not allowed.
    if (!out.contains("components")) out["components"] = engine::Json::array();
    if (!out.contains("children")) out["children"] = engine::Json::array();
    // The node's own name wins; without one it keeps the name of its template.
    if (auto n = i_Node.find("name"); n != i_Node.end()) out["name"] = *n;
    // Added after the inherited components, never replacing them, so a type present in both
    // appears twice.
    if (auto c = i_Node.find("components"); c != i_Node.end() && c->is_array())
        for (const auto& comp : *c) out["components"].push_back(comp);
    if (auto ch = i_Node.find("children"); ch != i_Node.end() && ch->is_array())
        for (const auto& child : *ch) out["children"].push_back(Expand(child, i_Table, i_Depth + 1));
    return out;
}

// Searches depth first at any level below the node. The node itself does not count, so a component
// cannot satisfy a requirement with its own object's name.
bool HasDescendant(const engine::Json& i_Node, const std::string& i_Name) {
    for (const auto& child : i_Node["children"])
        if (NameOf(child) == i_Name || HasDescendant(child, i_Name)) return true;
    return false;
}

std::string StringField(const engine::Json& i_Component, const char* i_Field) {
    auto it = i_Component.find(i_Field);
    return it != i_Component.end() && it->is_string() ? it->get<std::string>() : std::string();
}

void Require(const engine::Json& i_Node, const std::string& i_Name, const std::string& i_What, const Source& i_Source,
             const std::string& i_Path) {
    // An empty name means the field is unset, missing or not a string, and then nothing is
    // required.
    if (i_Name.empty() || HasDescendant(i_Node, i_Name)) return;
    throw engine::AssetError(i_Source.file, i_Path,
                             i_What + " needs a descendant named \"" + i_Name + "\", and there is none");
}

void CollectSkinNames(const engine::Json& i_Node, std::vector<std::string>& o_Names) {
    for (const auto& comp : i_Node["components"])
        if (StringField(comp, "type") == "Skin") o_Names.push_back(StringField(comp, "m_ItemName"));
    for (const auto& child : i_Node["children"]) CollectSkinNames(child, o_Names);
}

// Every item of the selector's kind in the shop catalogue has a piece to show below it.
void RequireSkinPieces(const engine::Json& i_Node, const engine::Json& i_Selector, const Source& i_Source,
                       const std::string& i_Path) {
    const ShopsData* shops = ShopsData::Instance();
    // A missing or empty m_Type counts as "Skin".
    const auto type = engine::EnumParse<eItemType>(StringField(i_Selector, "m_Type").empty() ? "Skin" : StringField(i_Selector, "m_Type"));
    const ShopData* shop = shops && type ? shops->Get(*type) : nullptr;
    // With no catalogue, an unknown item type or no shop of that type there is nothing to compare
    // against, so the selector passes.
    if (!shop) return;
    std::vector<std::string> pieces;
    CollectSkinNames(i_Node, pieces);
    // The comparison runs one way: with items A and B and pieces A and C, B throws, while the
    // surplus C is accepted.
    for (const ItemData& item : shop->m_Items)
        if (std::find(pieces.begin(), pieces.end(), item.Name) == pieces.end())
            throw engine::AssetError(i_Source.file, i_Path,
                                     "the skin selector needs a Skin piece named \"" + item.Name + "\" for the shop item \"" +
                                         item.Name + "\", and there is none");
}

// Each requirement is searched from the node that carries the component, not from the root. The
// path grows on the way down for the error text, and a child without a name appears by index, as
// in "Arena/[2]".
void CheckNode(const engine::Json& i_Node, const Source& i_Source, const std::string& i_Path) {
    for (const auto& comp : i_Node["components"]) {
        const std::string type = StringField(comp, "type");
        if (type == "Level") {
            Require(i_Node, Level::kPlayerPosName, "the arena", i_Source, i_Path);
            Require(i_Node, Level::kAIPosName, "the arena", i_Source, i_Path);
        } else if (type == "DismembermentManager") {
            Require(i_Node, StringField(comp, "MainBody"), "the fighter's MainBody", i_Source, i_Path);
            Require(i_Node, StringField(comp, "SpawnAnimal"), "the fighter's SpawnAnimal", i_Source, i_Path);
            // Entries that are not strings are skipped, so an empty slot in the list is allowed.
            if (auto d = comp.find("m_Dismemberment"); d != comp.end() && d->contains("valueData"))
                for (const auto& piece : (*d)["valueData"])
                    if (piece.is_string()) Require(i_Node, piece.get<std::string>(), "a visible body piece", i_Source, i_Path);
        } else if (type == "SkinSelector") {
            RequireSkinPieces(i_Node, comp, i_Source, i_Path);
        } else if (type == "FracturedBody") {
            Require(i_Node, FracturedBody::kCenterName, "the fractured body", i_Source, i_Path);
        } else if (type == "Fracture") {
            if (i_Node["children"].empty())
                throw engine::AssetError(i_Source.file, i_Path, "a fracture needs a first child holding its pieces");
        }
    }
    const auto& children = i_Node["children"];
    for (size_t i = 0; i < children.size(); ++i) {
        const std::string name = NameOf(children[i]);
        CheckNode(children[i], i_Source, i_Path + "/" + (name.empty() ? "[" + std::to_string(i) + "]" : name));
    }
}

// Loose copies of limbs are looked up anywhere below the fighter.
void CheckBrokenParts(const engine::Json& i_Root, const engine::Json& i_Node, const Source& i_Source,
                      const std::string& i_Path) {
    // The search starts at the root because the loose copy may sit in another branch than the limb
    // that names it, which is why CheckNode cannot do this.
    for (const auto& comp : i_Node["components"])
        if (StringField(comp, "type") == "DismemberedBodyPart")
            Require(i_Root, StringField(comp, "m_BrokenPart"), "the body part's loose copy", i_Source, i_Path);
    for (const auto& child : i_Node["children"]) CheckBrokenParts(i_Root, child, i_Source, i_Path + "/" + NameOf(child));
}

Table ReadTemplates(const std::string& i_Folder) {
    Table table;
    for (const std::string& rel : engine::AssetDatabase::JsonFiles(i_Folder)) {
        engine::Json j = engine::AssetDatabase::ReadJson(rel);
        // A file holds either a "templates" array or a single template as its root object; the
        // latter is wrapped in a one-element array so that one loop serves both. Templates without
        // a name are dropped, as nothing could refer to them, and emplace keeps the first of two
        // with the same name.
        const bool many = j.is_object() && j.contains("templates") && j["templates"].is_array();
        for (const auto& t : many ? j["templates"] : engine::Json::array({j}))
            if (const std::string name = NameOf(t); !name.empty()) table.emplace(name, Source{t, rel});
    }
    return table;
}

// Looks only at the root's components, including those inherited from its template; a Level on a
// child does not count.
bool CarriesLevel(const engine::Json& i_Node) {
    for (const auto& comp : i_Node["components"])
        if (StringField(comp, "type") == "Level") return true;
    return false;
}

void CheckLists(const CorvaneSDKSlim::LevelsVariablesEditor& i_Levels, const std::string& i_File, const Table& i_Table,
                const std::map<std::string, engine::Json, std::less<>>& i_Expanded) {
    const size_t structures = i_Levels.AllLevelStructures.size();
    for (size_t i = 0; i < structures; ++i) {
        const std::string& name = i_Levels.AllLevelStructures[i].Level.name;
        const std::string at = "Levels.AllLevelStructures[" + std::to_string(i) + "].Level";
        auto found = i_Expanded.find(name);
        if (name.empty() || found == i_Expanded.end())
            throw engine::AssetError(i_File, at, "no arena template named \"" + name + "\"");
        // The lookup with at() cannot fail, since the expanded trees have the same keys as the
        // table.
        if (!CarriesLevel(found->second))
            throw engine::AssetError(i_Table.at(name).file, name, "an arena template must carry a Level");
    }
    // InitalLevels may be empty, but this list may not. As its entries need valid indices, an
    // empty AllLevelStructures cannot pass either.
    if (i_Levels.LoopedLevel.empty())
        throw engine::AssetError(i_File, "Levels.LoopedLevel", "needs at least one entry, or levels past the initial list have no arena");
    auto checkList = [&](const std::vector<LevelNumbers>& i_List, const std::string& i_Name) {
        for (size_t e = 0; e < i_List.size(); ++e) {
            const std::string at = "Levels." + i_Name + "[" + std::to_string(e) + "].LevelStructures";
            if (i_List[e].LevelStructures.empty()) throw engine::AssetError(i_File, at, "an entry needs at least one arena variant");
            for (size_t v = 0; v < i_List[e].LevelStructures.size(); ++v) {
                const int index = static_cast<int>(i_List[e].LevelStructures[v]);
                // With 3 structures, 0 to 2 are valid; a 3 in the second looped entry is reported
                // at "Levels.LoopedLevel[1].LevelStructures[0]". The negative test comes first
                // because the cast would turn -1 into a huge number.
                if (index < 0 || static_cast<size_t>(index) >= structures)
                    throw engine::AssetError(i_File, at + "[" + std::to_string(v) + "]",
                                             "arena " + std::to_string(index) + " is not in AllLevelStructures");
            }
        }
    };
    checkList(i_Levels.InitalLevels, "InitalLevels");
    checkList(i_Levels.LoopedLevel, "LoopedLevel");
}

}  // namespace

// Each template is checked as a root of its own as well as inside those that nest it, so a
// component's requirements must be met within its own template. For a nested fault the error names
// the file of the tree being walked, which may be the outer template's.
void LevelContentValidator::Validate(const CorvaneSDKSlim::LevelsVariablesEditor& i_Levels, const std::string& i_ConfigFile,
                                     const std::string& i_Folder) {
    const Table table = ReadTemplates(i_Folder);
    std::map<std::string, engine::Json, std::less<>> expanded;
    for (const auto& [name, source] : table) {
        engine::Json tree = Expand(source.node, table, 0);
        CheckNode(tree, source, name);
        CheckBrokenParts(tree, tree, source, name);
        // The move empties the tree, so it has to follow both checks.
        expanded.emplace(name, std::move(tree));
    }
    CheckLists(i_Levels, i_ConfigFile, table, expanded);
}

void LevelContentValidator::Validate() {
    const auto* config = CorvaneSDKSlim::GameConfig::Instance();
    // Unlike a missing shop catalogue, a missing configuration is an error, since without it there
    // are no arena lists to check.
    if (!config) throw engine::AssetError("config/GameConfig.json", "(file)", "the configuration is missing");
    Validate(config->Levels);
}
