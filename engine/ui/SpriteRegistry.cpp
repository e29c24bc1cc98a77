/*
 * Maps names to shared, immutable sprites through one table that every function here reaches by
 * the same accessor.
 */
#include "engine/ui/SpriteRegistry.h"

#include <map>

namespace engine {
namespace {
std::map<std::string, std::shared_ptr<const Sprite>, std::less<>>& SpriteTable() {
    static std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> table;
    return table;
}
}  // namespace

std::shared_ptr<const Sprite> SpriteRegistry::Add(Sprite i_Sprite) {
    auto s = std::make_shared<const Sprite>(std::move(i_Sprite));
    // Re-adding a name drops only the table's reference, so holders of the earlier sprite keep it
    // valid until they let go.
    SpriteTable()[s->Name()] = s;
    return s;
}

std::shared_ptr<const Sprite> SpriteRegistry::Find(std::string_view i_Name) {
    auto it = SpriteTable().find(i_Name);
    return it == SpriteTable().end() ? nullptr : it->second;
}

std::vector<std::string> SpriteRegistry::Names() {
    std::vector<std::string> names;
    for (auto& [k, v] : SpriteTable()) names.push_back(k);
    return names;
}

size_t SpriteRegistry::Count() { return SpriteTable().size(); }

}  // namespace engine
