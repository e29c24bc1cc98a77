#pragma once
// Keeps a player's session going when the store on disk refuses a write (a full disk, a database
// locked past its busy timeout, a file that turned read-only). A refused write is said once on
// stderr and kept in memory, where reads find it; every later write outside a transaction first
// tries again to make all kept values durable, together in one transaction, and says so once when
// it succeeds. A transaction whose commit is refused is kept whole the same way, so its writes
// still land together or not at all. Writes never throw. Main thread only.
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "engine/storage/PreferenceStore.h"

namespace engine {

class RetryingPreferenceStore : public PreferenceStore {
public:
    explicit RetryingPreferenceStore(std::unique_ptr<PreferenceStore> i_Durable);

    int GetInt(std::string_view i_Key, int i_Default = 0) override;
    float GetFloat(std::string_view i_Key, float i_Default = 0.0f) override;
    std::string GetString(std::string_view i_Key, std::string_view i_Default = {}) override;
    void SetInt(std::string_view i_Key, int i_Value) override;
    void SetFloat(std::string_view i_Key, float i_Value) override;
    void SetString(std::string_view i_Key, std::string_view i_Value) override;
    bool HasKey(std::string_view i_Key) override;
    void DeleteKey(std::string_view i_Key) override;
    void DeleteAll() override;
    void BeginTransaction() override;
    void CommitTransaction() override;
    void RollbackTransaction() noexcept override;

    // Values the durable store has not taken yet.
    size_t KeptCount() const { return m_Kept.size() + (m_KeptDeleteAll ? 1 : 0); }
    PreferenceStore& Durable() { return *m_Durable; }

private:
    struct Deleted {};
    using Value = std::variant<int, float, std::string, Deleted>;
    using Values = std::map<std::string, Value, std::less<>>;

    // The newest value of a key not yet durable: the open transaction's, then the kept ones.
    // Null when the durable store holds the newest (or, after a kept DeleteAll, nothing does).
    const Value* Newest(std::string_view i_Key) const;
    template <class T, class D>
    T Get(std::string_view i_Key, D i_Default, T (PreferenceStore::*i_Read)(std::string_view, D));
    void Put(std::string_view i_Key, Value i_Value);
    void Apply(const std::string& i_Key, const Value& i_Value);
    // Tries to make the kept values durable in one transaction; true when none are left.
    bool Retry();
    void Report(const std::string& i_Line);

    std::unique_ptr<PreferenceStore> m_Durable;
    Values m_Kept;
    bool m_KeptDeleteAll = false;
    // The outermost open transaction: its writes, and whether the durable store still carries it.
    int m_Depth = 0;
    Values m_TxWrites;
    bool m_TxDeleteAll = false;
    bool m_TxDurable = false;
    bool m_Refused = false;  // the last attempt was refused (said once until one succeeds)
};

}  // namespace engine
