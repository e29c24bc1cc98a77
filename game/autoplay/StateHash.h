#pragma once
// A 64-bit digest of the game state that a duel's outcome depends on: the clocks and the random
// stream's position, the level and turn states, both fighters' health and every live rigid body's
// pose and motion. Two runs of the same build from the same seed and inputs give the same digest
// at the same frame; any difference in behaviour shows up in the next one taken.
#include <cstdint>
#include <cstring>
#include <string_view>

namespace engine {
class Scene;
}  // namespace engine

class StateHash {
public:
    // FNV-1a over the bytes fed in.
    void Add(const void* i_Data, size_t i_Size);
    template <class T>
    void AddValue(const T& i_Value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &i_Value, sizeof(T));
        Add(bytes, sizeof(T));
    }
    void AddFloat(float i_Value);
    void AddText(std::string_view i_Text);
    uint64_t Value() const { return m_Hash; }

    // The digest of the running game in i_Scene.
    static uint64_t OfGame(const engine::Scene& i_Scene);

private:
    uint64_t m_Hash = 14695981039346656037ull;
};
