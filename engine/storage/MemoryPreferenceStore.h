#pragma once
// A preference store that lives only as long as the process: the default before start-up installs
// the real one, and the store of tests.
#include <map>
#include <string>
#include <variant>

#include "engine/storage/PreferenceStore.h"

namespace engine {

class MemoryPreferenceStore : public PreferenceStore {
public:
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

    size_t Count() const { return m_Values.size(); }

private:
    using Value = std::variant<int, float, std::string>;
    template <class T>
    const T* Find(std::string_view i_Key) const;

    std::map<std::string, Value, std::less<>> m_Values;
    // The values before the outermost open transaction, restored on rollback.
    std::map<std::string, Value, std::less<>> m_Snapshot;
    int m_TransactionDepth = 0;
};

}  // namespace engine
