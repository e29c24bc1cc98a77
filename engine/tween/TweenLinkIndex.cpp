/*
 * Keeps a hash table from an object's address to a slot index, using addresses only as keys and
 * never reading through them. Lookups start at the key's home entry and walk forward, wrapping
 * around, until they meet the key or an empty entry. Set keeps the table at most half full, so
 * that walk always ends.
 */
#include "engine/tween/TweenLinkIndex.h"

#include <cstdint>

namespace engine {

size_t TweenLinkIndex::Home(const void* i_Key) const {
    // Fibonacci hashing spreads pointers, whose low bits are mostly alignment.
    const uint64_t h = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(i_Key)) * 0x9E3779B97F4A7C15ull;
    // The size is a power of two, so the mask acts as a modulo.
    return static_cast<size_t>(h >> 32) & (m_Table.size() - 1);
}

uint32_t TweenLinkIndex::Find(const void* i_Key) const {
    if (m_Table.empty() || !i_Key) return kNone;
    for (size_t i = Home(i_Key);; i = (i + 1) & (m_Table.size() - 1)) {
        const Entry& e = m_Table[i];
        if (e.key == i_Key) return e.head;
        if (!e.key) return kNone;
    }
}

void TweenLinkIndex::Set(const void* i_Key, uint32_t i_Head) {
    if (!i_Key) return;
    // A table of 64 holds 32 keys, and adding the 33rd doubles it to 128.
    if ((m_Size + 1) * 2 > m_Table.size()) Grow(m_Table.empty() ? 64 : m_Table.size() * 2);
    for (size_t i = Home(i_Key);; i = (i + 1) & (m_Table.size() - 1)) {
        Entry& e = m_Table[i];
        if (e.key == i_Key) {
            e.head = i_Head;
            return;
        }
        if (!e.key) {
            e = Entry{i_Key, i_Head};
            ++m_Size;
            return;
        }
    }
}

void TweenLinkIndex::Erase(const void* i_Key) {
    if (m_Table.empty() || !i_Key) return;
    const size_t mask = m_Table.size() - 1;
    size_t i = Home(i_Key);
    while (m_Table[i].key != i_Key) {
        if (!m_Table[i].key) return;
        i = (i + 1) & mask;
    }
    // Backward-shift deletion: pull later entries of the probe run into the hole so lookups never
    // stop early at it.
    size_t hole = i;
    for (size_t j = (hole + 1) & mask; m_Table[j].key; j = (j + 1) & mask) {
        const size_t home = Home(m_Table[j].key);
        // An entry may move only if the hole is not before its home. With the hole at 5 and an
        // entry at 7, home 5 moves but home 6 stays. The second case covers a run that wraps past
        // the end.
        const bool movable = hole <= j ? (home <= hole || home > j) : (home <= hole && home > j);
        if (movable) {
            m_Table[hole] = m_Table[j];
            hole = j;
        }
    }
    m_Table[hole] = Entry{};
    --m_Size;
}

void TweenLinkIndex::Reserve(size_t i_Keys) {
    size_t capacity = 64;
    while (capacity < i_Keys * 2) capacity *= 2;
    if (capacity > m_Table.size()) Grow(capacity);
}

void TweenLinkIndex::Grow(size_t i_Capacity) {
    std::vector<Entry> old;
    old.swap(m_Table);
    m_Table.assign(i_Capacity, Entry{});
    // Set counts each key again as it is put back.
    m_Size = 0;
    for (const Entry& e : old)
        if (e.key) Set(e.key, e.head);
}

}  // namespace engine
