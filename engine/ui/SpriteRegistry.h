#pragma once
// Sprites by name, so interface data can say "sprite": "UI/Button". Sprites live for the run.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Sprite.h"

namespace engine {

class SpriteRegistry {
public:
    // Adds or replaces the sprite under its name.
    static std::shared_ptr<const Sprite> Add(Sprite i_Sprite);
    // Null when no sprite has that name.
    static std::shared_ptr<const Sprite> Find(std::string_view i_Name);
    static bool Has(std::string_view i_Name) { return Find(i_Name) != nullptr; }
    static std::vector<std::string> Names();
    static size_t Count();
};

}  // namespace engine
