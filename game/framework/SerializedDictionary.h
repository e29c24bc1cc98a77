#pragma once
// A keyed table that data files can hold. Files store it as two parallel lists,
//   { "keyData": [k0, k1, ...], "valueData": [v0, v1, ...] }
// and the table keeps them in step: before writing it fills both lists from its entries; after
// reading it rebuilds its entries from them, the last occurrence of a repeated key winning.
// Entries iterate in insertion order (not hash order): game behaviour walks these tables and a
// replay must walk them the same way every run.
#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/assets/Reflector.h"

template <class K, class V>
class SerializedDictionary {
public:
    using Entry = std::pair<K, V>;

    // What files hold; kept equal to the entries by OnBeforeSerialize / OnAfterDeserialize.
    std::vector<K> keyData;
    std::vector<V> valueData;

    SerializedDictionary() = default;
    SerializedDictionary(std::initializer_list<Entry> i_Entries) {
        for (const Entry& e : i_Entries) Set(e.first, e.second);
    }

    size_t Count() const { return m_Entries.size(); }
    bool Empty() const { return m_Entries.empty(); }
    bool ContainsKey(const K& i_Key) const { return m_Index.count(i_Key) != 0; }

    // Null when the key is absent.
    V* Find(const K& i_Key) {
        auto it = m_Index.find(i_Key);
        return it == m_Index.end() ? nullptr : &m_Entries[it->second].second;
    }
    const V* Find(const K& i_Key) const {
        auto it = m_Index.find(i_Key);
        return it == m_Index.end() ? nullptr : &m_Entries[it->second].second;
    }
    bool TryGetValue(const K& i_Key, V& o_Value) const {
        const V* v = Find(i_Key);
        if (v) o_Value = *v;
        return v != nullptr;
    }

    // Inserts a default value at the end when the key is absent.
    V& operator[](const K& i_Key) {
        if (V* v = Find(i_Key)) return *v;
        m_Index.emplace(i_Key, m_Entries.size());
        m_Entries.emplace_back(i_Key, V{});
        return m_Entries.back().second;
    }
    // Replaces the value of an existing key in place (its position is kept).
    void Set(const K& i_Key, V i_Value) { (*this)[i_Key] = std::move(i_Value); }

    bool Remove(const K& i_Key) {
        auto it = m_Index.find(i_Key);
        if (it == m_Index.end()) return false;
        const size_t at = it->second;
        m_Entries.erase(m_Entries.begin() + static_cast<std::ptrdiff_t>(at));
        m_Index.erase(it);
        for (auto& [key, index] : m_Index)
            if (index > at) --index;
        return true;
    }
    void Clear() {
        m_Entries.clear();
        m_Index.clear();
    }

    auto begin() { return m_Entries.begin(); }
    auto end() { return m_Entries.end(); }
    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }

    // Entry i of both lists forms one pair, in enumeration order.
    void OnBeforeSerialize() {
        keyData.clear();
        valueData.clear();
        keyData.reserve(m_Entries.size());
        valueData.reserve(m_Entries.size());
        for (const Entry& e : m_Entries) {
            keyData.push_back(e.first);
            valueData.push_back(e.second);
        }
    }
    // Rebuilds the entries from the lists. The lists are written together, so a shorter value
    // list means the file was edited by hand and cannot be trusted: the caller reports it.
    // Returns false in that case and leaves the entries empty.
    bool OnAfterDeserialize() {
        Clear();
        if (valueData.size() < keyData.size()) return false;
        for (size_t i = 0; i < keyData.size(); ++i) Set(keyData[i], valueData[i]);
        return true;
    }

    void Reflect(engine::Reflector& r) {
        if (!r.IsReading()) OnBeforeSerialize();
        r("keyData", keyData);
        r("valueData", valueData);
        if (r.IsReading() && !OnAfterDeserialize())
            r.Fail(engine::Reflector::Join(r.Path(), "valueData"),
                   "is shorter than keyData (" + std::to_string(valueData.size()) + " values for " +
                       std::to_string(keyData.size()) + " keys)");
    }

private:
    std::vector<Entry> m_Entries;
    std::unordered_map<K, size_t> m_Index;
};
