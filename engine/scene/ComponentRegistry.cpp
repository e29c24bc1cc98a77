/*
 * Keeps one process-wide table from type name to factory, filled by the registration macro's
 * static initialisers and read whenever a component is made or looked up by name.
 */
#include "engine/scene/ComponentRegistry.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {
// Built on first use, because registrations run from static initialisers in other source files,
// whose order against this one is not fixed.
std::map<std::string, ComponentRegistry::Factory, std::less<>>& ComponentTable() {
    static std::map<std::string, ComponentRegistry::Factory, std::less<>> table;
    return table;
}
}  // namespace

bool ComponentRegistry::Register(std::string_view i_Name, Factory i_Factory) {
    // A repeated name replaces the earlier factory.
    ComponentTable()[std::string(i_Name)] = std::move(i_Factory);
    return true;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view i_Name) {
    auto it = ComponentTable().find(i_Name);
    return it == ComponentTable().end() ? nullptr : it->second();
}

bool ComponentRegistry::Has(std::string_view i_Name) { return ComponentTable().find(i_Name) != ComponentTable().end(); }

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> names;
    for (auto& [k, v] : ComponentTable()) names.push_back(k);
    return names;
}

}  // namespace engine
