/*
 * Keeps one process-wide map from type name to factory, filled by registrations and read whenever
 * a component is created by name.
 */
#include "engine/scene/ComponentRegistry.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {
std::map<std::string, ComponentRegistry::Factory, std::less<>>& Table() {
    // Built on first use, so registrations made during static initialisation find a constructed
    // map whatever order the sources run in.
    static std::map<std::string, ComponentRegistry::Factory, std::less<>> table;
    return table;
}
}  // namespace

bool ComponentRegistry::Register(std::string_view i_Name, Factory i_Factory) {
    // Registering a name again replaces the earlier factory.
    Table()[std::string(i_Name)] = std::move(i_Factory);
    return true;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view i_Name) {
    auto it = Table().find(i_Name);
    return it == Table().end() ? nullptr : it->second();
}

bool ComponentRegistry::Has(std::string_view i_Name) { return Table().find(i_Name) != Table().end(); }

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> names;
    for (auto& [k, v] : Table()) names.push_back(k);
    return names;
}

}  // namespace engine
