/*
 * Checks one scene's pools against the raw template JSON, without building the scene. Validate
 * loads the templates under the folder into a table keyed by name, finds the scene's PoolManager
 * in it and reads that manager's pool definitions. Three checks then run on those definitions:
 * their own templates, the pool types the code needs, and the pools that components of the loaded
 * templates name. The first problem found throws engine::AssetError, so later ones show only once
 * it is cured.
 */
#include "framework/PoolContentValidator.h"

#include <array>
#include <map>
#include <memory>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/Reflector.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/PoolManagerBase.h"
#include "framework/ePoolType.h"

namespace {

using CorvaneSDKSlim::DictionaryPoolTypeListPoolConfig;

// The file is kept beside the node because one file can hold several templates, so the template's
// name alone would not tell where to look.
struct PoolCheckSource {
    engine::Json node;
    std::string file;
};
using PoolCheckTable = std::map<std::string, PoolCheckSource, std::less<>>;

// Interface pools that the game scene's pool manager does not hold: nothing in the duel takes
// objects from them (the weapon bar and the shop build their own buttons, the coin flights
// their own icons). Every other pool type is taken from by the game's code.
constexpr std::array<ePoolType, 6> kPoolsNotInGameScene{ePoolType::CoinUI,        ePoolType::CollectableUI,
                                                        ePoolType::CollectableEarnMessage, ePoolType::TrajectoryDots,
                                                        ePoolType::WeaponButton,  ePoolType::ShopItem};

// A file holds either one template or an object with a "templates" array; the single form is
// wrapped in a one-element array so that one loop serves both. Entries without a text name are
// passed over, and when a name occurs twice emplace keeps the first one read.
PoolCheckTable ReadPoolCheckTemplates(const std::string& i_Folder) {
    PoolCheckTable table;
    for (const std::string& rel : engine::AssetDatabase::JsonFiles(i_Folder)) {
        engine::Json j = engine::AssetDatabase::ReadJson(rel);
        const bool many = j.is_object() && j.contains("templates") && j["templates"].is_array();
        for (const auto& t : many ? j["templates"] : engine::Json::array({j}))
            if (t.is_object() && t.contains("name") && t["name"].is_string())
                table.emplace(t["name"].get<std::string>(), PoolCheckSource{t, rel});
    }
    return table;
}

// The first PoolManager component in the node's tree, with its path.
const engine::Json* FindPoolManager(const engine::Json& i_Node, std::string& io_Path) {
    // A node's own components are looked at before its children, depth first. The pointer returned
    // leads into i_Node, so the caller must keep that JSON alive.
    if (auto c = i_Node.find("components"); c != i_Node.end() && c->is_array())
        for (const auto& comp : *c)
            if (comp.value("type", std::string()) == "PoolManager") return &comp;
    if (auto ch = i_Node.find("children"); ch != i_Node.end() && ch->is_array())
        for (const auto& child : *ch) {
            // The child's path is built in a local and copied to io_Path only on success, so
            // branches searched in vain leave no trace in it.
            std::string path = io_Path + "/" + child.value("name", std::string("?"));
            if (const engine::Json* found = FindPoolManager(child, path)) {
                io_Path = path;
                return found;
            }
        }
    return nullptr;
}

void RequireTemplate(const engine::TemplateRef& i_Ref, const std::string& i_File, const std::string& i_Where) {
    // An unset reference is told apart from a name that matches no template, because the two need
    // different cures.
    if (!i_Ref.IsSet()) throw engine::AssetError(i_File, i_Where, "the pool has no template, so it cannot make objects");
    if (!engine::TemplateLibrary::Has(i_Ref.name))
        throw engine::AssetError(i_File, i_Where, "the pool's template \"" + i_Ref.name + "\" does not exist");
}

// Only the source a pool really draws from is checked: a Template left over beside UseList, or a
// list beside a single template, raises no error. Positions in messages count from 0, so
// "TemplateList[1]" is the second entry.
void CheckDefinitions(const DictionaryPoolTypeListPoolConfig& i_Pools, const std::string& i_File, const std::string& i_At) {
    for (const auto& [type, config] : i_Pools) {
        const std::string where = i_At + "." + std::string(engine::EnumName(type));
        if (!config.UseList) {
            RequireTemplate(config.Template, i_File, where + ".Template");
            continue;
        }
        if (config.TemplateList.empty())
            throw engine::AssetError(i_File, where + ".TemplateList", "the pool draws from a list, and the list is empty");
        for (size_t i = 0; i < config.TemplateList.size(); ++i)
            RequireTemplate(config.TemplateList[i], i_File, where + ".TemplateList[" + std::to_string(i) + "]");
    }
}

// Goes through the whole enum table, so a newly added pool type is required in the scene until it
// is defined there or listed in kPoolsNotInGameScene.
void CheckCodePools(const DictionaryPoolTypeListPoolConfig& i_Pools, const std::string& i_File, const std::string& i_At) {
    for (const auto& [type, name] : engine::GetEnumTable<ePoolType>().entries) {
        if (i_Pools.Find(type)) continue;
        bool exempt = false;
        for (ePoolType e : kPoolsNotInGameScene) exempt = exempt || e == type;
        if (!exempt)
            throw engine::AssetError(i_File, i_At,
                                     "no pool \"" + std::string(name) + "\" is defined, and the game takes objects from it");
    }
}

// Whether the component's field i_Field is a pool field: reading a name that is no pool into it
// fails as an unknown pool name only if it is one.
bool IsPoolField(const std::string& i_Type, const engine::Json& i_Component, const std::string& i_Field) {
    // The probe exists only to run its Reflect, which knows the type of each field; the JSON alone
    // shows just a string. A type the registry cannot create counts as having no pool fields.
    std::unique_ptr<engine::Component> probe = engine::ComponentRegistry::Create(i_Type);
    if (!probe) return false;
    // Works on a copy, so the bad value never reaches the template table.
    engine::Json copy = i_Component;
    copy[i_Field] = " not a pool ";
    try {
        engine::Reflector r(copy, true, "", "", false);
        probe->Reflect(r);
    } catch (const engine::AssetError& e) {
        // The message has to be examined because other unreadable values can raise the same error
        // type; an AssetError that does not speak of an unknown pool name gives false.
        return std::string(e.what()).find(std::string("unknown ") + engine::EnumTypeName<ePoolType>()) != std::string::npos;
    }
    return false;
}

void CheckNamedPools(const engine::Json& i_Node, const DictionaryPoolTypeListPoolConfig& i_Pools, const std::string& i_File,
                     const std::string& i_Path) {
    if (auto c = i_Node.find("components"); c != i_Node.end() && c->is_array())
        for (const auto& comp : *c) {
            const std::string type = comp.value("type", std::string());
            for (const auto& [field, value] : comp.items()) {
                if (!value.is_string()) continue;
                const auto pool = engine::EnumParse<ePoolType>(value.get<std::string>());
                // The tests run from cheap to costly, as IsPoolField builds a component for each
                // call. It is needed because an ordinary text may happen to match a pool name: a
                // label reading "CoinUI" parses as a pool type, yet is no reference to one.
                if (!pool || i_Pools.Find(*pool) || !IsPoolField(type, comp, field)) continue;
                throw engine::AssetError(i_File, i_Path + ": " + type + "." + field,
                                         "names the pool \"" + value.get<std::string>() + "\", which the scene does not define");
            }
        }
    if (auto ch = i_Node.find("children"); ch != i_Node.end() && ch->is_array())
        for (const auto& child : *ch) CheckNamedPools(child, i_Pools, i_File, i_Path + "/" + child.value("name", std::string("?")));
}

}  // namespace

void PoolContentValidator::Validate(const std::string& i_Scene, const std::string& i_Folder) {
    // The table must outlive the manager pointer found below, which leads into one of its nodes.
    const PoolCheckTable table = ReadPoolCheckTemplates(i_Folder);
    auto scene = table.find(i_Scene);
    if (scene == table.end()) return;
    std::string path = i_Scene;
    const engine::Json* manager = FindPoolManager(scene->second.node, path);
    if (!manager) return;
    const std::string& file = scene->second.file;
    const std::string at = path + ": PoolManager.PoolItemsDefinition";
    DictionaryPoolTypeListPoolConfig pools;
    // Without a PoolItemsDefinition the pools stay empty, and CheckCodePools then reports the
    // first type that is not exempt.
    if (auto defs = manager->find("PoolItemsDefinition"); defs != manager->end())
        engine::ReadFromJson(*defs, pools, file, at);
    CheckDefinitions(pools, file, at);
    CheckCodePools(pools, file, at);
    // Covers every loaded template, not just the scene, since objects made later name pools too.
    // The map is sorted by name, so the same content reports the same template first on each run.
    for (const auto& [name, source] : table) CheckNamedPools(source.node, pools, source.file, name);
}
