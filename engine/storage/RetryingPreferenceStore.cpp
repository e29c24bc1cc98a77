/*
 * Layers pending values over a durable store: reads ask Newest for the open transaction's writes,
 * then the kept ones, and reach the durable store only when neither decides. Writes go through Put
 * or DeleteAll, which pass them down and hold them in memory when a StorageError comes back. Retry
 * later replays what is held as one transaction. Only StorageError is caught, so the durable store
 * has to signal a refused write with that type.
 */
#include "engine/storage/RetryingPreferenceStore.h"

#include <cstdio>
#include <utility>

#include "engine/storage/StorageError.h"

namespace engine {

RetryingPreferenceStore::RetryingPreferenceStore(std::unique_ptr<PreferenceStore> i_Durable)
    : m_Durable(std::move(i_Durable)) {}

// Searches from newest to oldest, and a delete-all stops the search at its layer. With coins=5
// kept, a transaction that calls DeleteAll and then sets gems=1 sees gems as 1 and coins as
// Deleted, so neither the kept 5 nor a durable value shows through.
const RetryingPreferenceStore::Value* RetryingPreferenceStore::Newest(std::string_view i_Key) const {
    // Static because callers receive its address.
    static const Value k_Deleted{Deleted{}};
    if (m_Depth > 0) {
        if (auto it = m_TxWrites.find(i_Key); it != m_TxWrites.end()) return &it->second;
        if (m_TxDeleteAll) return &k_Deleted;
    }
    if (auto it = m_Kept.find(i_Key); it != m_Kept.end()) return &it->second;
    if (m_KeptDeleteAll) return &k_Deleted;
    return nullptr;
}

// A held value of another type, or a Deleted marker, yields the default without asking the durable
// store, whose value is older.
template <class T, class D>
T RetryingPreferenceStore::Get(std::string_view i_Key, D i_Default, T (PreferenceStore::*i_Read)(std::string_view, D)) {
    if (const Value* v = Newest(i_Key)) {
        if (const T* value = std::get_if<T>(v)) return *value;
        return T(i_Default);
    }
    return (m_Durable.get()->*i_Read)(i_Key, i_Default);
}

int RetryingPreferenceStore::GetInt(std::string_view i_Key, int i_Default) {
    return Get<int, int>(i_Key, i_Default, &PreferenceStore::GetInt);
}
float RetryingPreferenceStore::GetFloat(std::string_view i_Key, float i_Default) {
    return Get<float, float>(i_Key, i_Default, &PreferenceStore::GetFloat);
}
std::string RetryingPreferenceStore::GetString(std::string_view i_Key, std::string_view i_Default) {
    return Get<std::string, std::string_view>(i_Key, i_Default, &PreferenceStore::GetString);
}

bool RetryingPreferenceStore::HasKey(std::string_view i_Key) {
    if (const Value* v = Newest(i_Key)) return !std::holds_alternative<Deleted>(*v);
    return m_Durable->HasKey(i_Key);
}

void RetryingPreferenceStore::SetInt(std::string_view i_Key, int i_Value) { Put(i_Key, i_Value); }
void RetryingPreferenceStore::SetFloat(std::string_view i_Key, float i_Value) { Put(i_Key, i_Value); }
void RetryingPreferenceStore::SetString(std::string_view i_Key, std::string_view i_Value) {
    Put(i_Key, std::string(i_Value));
}
void RetryingPreferenceStore::DeleteKey(std::string_view i_Key) { Put(i_Key, Deleted{}); }

void RetryingPreferenceStore::Put(std::string_view i_Key, Value i_Value) {
    std::string key(i_Key);
    if (m_Depth > 0) {
        if (m_TxDurable) {
            try {
                Apply(key, i_Value);
            } catch (const StorageError& e) {
                // The durable store drops the whole transaction; it is kept here instead.
                m_Durable->RollbackTransaction();
                m_TxDurable = false;
                Report(std::string("a write was refused (") + e.what() + ")");
            }
        }
        // Recorded even when the durable store took the write: if the commit is refused later,
        // this copy is all that is left to keep.
        m_TxWrites[std::move(key)] = std::move(i_Value);
        return;
    }
    // A direct write is possible only when nothing is kept; otherwise a later retry could put an
    // older kept value over this newer one.
    if (m_Kept.empty() && !m_KeptDeleteAll) {
        try {
            Apply(key, i_Value);
            return;
        } catch (const StorageError& e) {
            m_Kept[std::move(key)] = std::move(i_Value);
            Report(std::string("a write was refused (") + e.what() + ")");
            return;
        }
    }
    m_Kept[std::move(key)] = std::move(i_Value);
    Retry();
}

void RetryingPreferenceStore::DeleteAll() {
    if (m_Depth > 0) {
        if (m_TxDurable) {
            try {
                m_Durable->DeleteAll();
            } catch (const StorageError& e) {
                m_Durable->RollbackTransaction();
                m_TxDurable = false;
                Report(std::string("a write was refused (") + e.what() + ")");
            }
        }
        // Earlier writes of this transaction are wiped by the delete; the flag then also hides
        // kept and durable values.
        m_TxWrites.clear();
        m_TxDeleteAll = true;
        return;
    }
    m_Kept.clear();
    m_KeptDeleteAll = true;
    Retry();
}

void RetryingPreferenceStore::Apply(const std::string& i_Key, const Value& i_Value) {
    if (const int* i = std::get_if<int>(&i_Value))
        m_Durable->SetInt(i_Key, *i);
    else if (const float* f = std::get_if<float>(&i_Value))
        m_Durable->SetFloat(i_Key, *f);
    else if (const std::string* s = std::get_if<std::string>(&i_Value))
        m_Durable->SetString(i_Key, *s);
    else
        m_Durable->DeleteKey(i_Key);
}

// Must run with no transaction open on the durable store, as a nested commit there would make
// nothing durable.
bool RetryingPreferenceStore::Retry() {
    if (m_Kept.empty() && !m_KeptDeleteAll) return true;
    const size_t count = KeptCount();
    try {
        m_Durable->BeginTransaction();
        // Deleting first is right because the writes still in m_Kept came after the delete;
        // DeleteAll and a committed delete both clear the older ones.
        if (m_KeptDeleteAll) m_Durable->DeleteAll();
        for (const auto& [key, value] : m_Kept) Apply(key, value);
        m_Durable->CommitTransaction();
    } catch (const StorageError& e) {
        m_Durable->RollbackTransaction();
        Report(std::string("saving again was refused (") + e.what() + ")");
        return false;
    }
    m_Kept.clear();
    m_KeptDeleteAll = false;
    // Silent unless a refusal was reported, since DeleteAll also comes through here on an ordinary
    // call.
    if (m_Refused) {
        m_Refused = false;
        std::fprintf(stderr, "preferences: saved again; the %zu values kept in memory are stored\n", count);
    }
    return true;
}

void RetryingPreferenceStore::BeginTransaction() {
    if (m_Depth++ > 0) return;
    m_TxWrites.clear();
    m_TxDeleteAll = false;
    m_TxDurable = false;
    // The transaction builds on what is durable: values kept from refused writes go first.
    if (!Retry()) return;
    try {
        m_Durable->BeginTransaction();
        m_TxDurable = true;
    } catch (const StorageError& e) {
        Report(std::string("a transaction was refused (") + e.what() + ")");
    }
}

void RetryingPreferenceStore::CommitTransaction() {
    if (m_Depth == 0 || --m_Depth > 0) return;
    if (m_TxDurable) {
        m_TxDurable = false;
        try {
            m_Durable->CommitTransaction();
            m_TxWrites.clear();
            m_TxDeleteAll = false;
            return;
        } catch (const StorageError& e) {
            Report(std::string("a transaction was refused (") + e.what() + ")");
        }
    }
    // Kept whole: the next retry makes all of it durable in one transaction, or none of it.
    if (m_TxDeleteAll) {
        // The transaction's delete covers older kept writes, so they go before its own writes are
        // merged in.
        m_Kept.clear();
        m_KeptDeleteAll = true;
    }
    // Merged key by key: kept coins=5 with coins=3 from the transaction leaves 3, and without a
    // delete the other kept keys stay.
    for (auto& [key, value] : m_TxWrites) m_Kept[key] = std::move(value);
    m_TxWrites.clear();
    m_TxDeleteAll = false;
}

void RetryingPreferenceStore::RollbackTransaction() noexcept {
    if (m_Depth == 0) return;
    // Ends all nesting levels at once; values kept from before the transaction are untouched.
    m_Depth = 0;
    if (m_TxDurable) m_Durable->RollbackTransaction();
    m_TxDurable = false;
    m_TxWrites.clear();
    m_TxDeleteAll = false;
}

void RetryingPreferenceStore::Report(const std::string& i_What) {
    if (m_Refused) return;
    m_Refused = true;
    std::fprintf(stderr, "preferences: %s; playing on with the values in memory and saving again later\n",
                 i_What.c_str());
}

}  // namespace engine
