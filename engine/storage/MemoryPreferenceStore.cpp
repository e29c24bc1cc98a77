/*
 * Keeps preferences in an ordered map of variants, where a read succeeds only if the stored
 * alternative matches the type asked for. A transaction works on the live map, so reads inside it
 * see pending writes at once; undoing it relies on a full copy taken when the outermost one
 * begins. Commit discards that copy, rollback puts it back.
 */
#include "engine/storage/MemoryPreferenceStore.h"

namespace engine {

template <class T>
const T* MemoryPreferenceStore::Find(std::string_view i_Key) const {
    auto it = m_Values.find(i_Key);
    return it == m_Values.end() ? nullptr : std::get_if<T>(&it->second);
}

int MemoryPreferenceStore::GetInt(std::string_view i_Key, int i_Default) {
    const int* v = Find<int>(i_Key);
    return v ? *v : i_Default;
}

float MemoryPreferenceStore::GetFloat(std::string_view i_Key, float i_Default) {
    const float* v = Find<float>(i_Key);
    return v ? *v : i_Default;
}

std::string MemoryPreferenceStore::GetString(std::string_view i_Key, std::string_view i_Default) {
    const std::string* v = Find<std::string>(i_Key);
    return v ? *v : std::string(i_Default);
}

void MemoryPreferenceStore::SetInt(std::string_view i_Key, int i_Value) {
    m_Values.insert_or_assign(std::string(i_Key), Value(i_Value));
}

void MemoryPreferenceStore::SetFloat(std::string_view i_Key, float i_Value) {
    m_Values.insert_or_assign(std::string(i_Key), Value(i_Value));
}

void MemoryPreferenceStore::SetString(std::string_view i_Key, std::string_view i_Value) {
    m_Values.insert_or_assign(std::string(i_Key), Value(std::string(i_Value)));
}

bool MemoryPreferenceStore::HasKey(std::string_view i_Key) { return m_Values.find(i_Key) != m_Values.end(); }

void MemoryPreferenceStore::DeleteKey(std::string_view i_Key) {
    auto it = m_Values.find(i_Key);
    if (it != m_Values.end()) m_Values.erase(it);
}

void MemoryPreferenceStore::DeleteAll() { m_Values.clear(); }

void MemoryPreferenceStore::BeginTransaction() {
    // Only the step from depth 0 to 1 copies; a nested begin, from 1 to 2, must not overwrite the
    // outer starting point.
    if (m_TransactionDepth++ == 0) m_Snapshot = m_Values;
}

void MemoryPreferenceStore::CommitTransaction() {
    if (m_TransactionDepth == 0) return;
    if (--m_TransactionDepth == 0) m_Snapshot.clear();
}

void MemoryPreferenceStore::RollbackTransaction() noexcept {
    if (m_TransactionDepth == 0) return;
    m_TransactionDepth = 0;
    // Swapping does not allocate, which suits noexcept; the depth is already 0, so commits still
    // due from outer levels do nothing.
    m_Values.swap(m_Snapshot);
    m_Snapshot.clear();
}

}  // namespace engine
