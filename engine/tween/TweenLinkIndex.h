#pragma once
// Internal: maps a scene object to the first of the tweens linked to it (the rest are chained
// through the tweens themselves). Open addressing with linear probing, so once its table is big
// enough adding and removing allocate nothing.
#include <cstdint>
#include <vector>

namespace engine {

class TweenLinkIndex {
public:
    static constexpr uint32_t kNone = 0xFFFFFFFFu;

    // kNone when the object has no linked tween.
    uint32_t Find(const void* i_Key) const;
    void Set(const void* i_Key, uint32_t i_Head);
    void Erase(const void* i_Key);
    void Reserve(size_t i_Keys);
    size_t Size() const { return m_Size; }

private:
    struct Entry {
        const void* key = nullptr;
        uint32_t head = kNone;
    };
    size_t Home(const void* i_Key) const;
    void Grow(size_t i_Capacity);

    std::vector<Entry> m_Table;  // size is zero or a power of two; null keys are empty
    size_t m_Size = 0;
};

}  // namespace engine
