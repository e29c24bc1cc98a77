#pragma once
// One rarity tab of a shop: its title and how many item slots it shows (for the coming-soon
// tab, how many placeholder slots).
#include <string>

namespace engine {
class Reflector;
}

struct UniqueTabData {
    std::string Label;
    int ItemsNumber = 0;

    void Reflect(engine::Reflector& r);
};
