#pragma once
// A flat key-value store of ints, floats and strings that survives restarts. Reads never fail:
// an absent key, or a key stored with another type, yields the given default. Each write is
// complete when it returns. Main thread only.
#include <string>
#include <string_view>

namespace engine {

class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual int GetInt(std::string_view i_Key, int i_Default = 0) = 0;
    virtual float GetFloat(std::string_view i_Key, float i_Default = 0.0f) = 0;
    virtual std::string GetString(std::string_view i_Key, std::string_view i_Default = {}) = 0;

    // A write replaces the key's value whatever type it had before.
    virtual void SetInt(std::string_view i_Key, int i_Value) = 0;
    virtual void SetFloat(std::string_view i_Key, float i_Value) = 0;
    virtual void SetString(std::string_view i_Key, std::string_view i_Value) = 0;

    virtual bool HasKey(std::string_view i_Key) = 0;
    virtual void DeleteKey(std::string_view i_Key) = 0;
    virtual void DeleteAll() = 0;

    // Writes between Begin and Commit become durable together or not at all (a purchase takes
    // the coins and grants the item in one go). Calls nest: only the outermost pair counts.
    // Reads inside see the pending writes. Rollback drops every pending write, ends the outermost
    // transaction too, and never throws.
    virtual void BeginTransaction() = 0;
    virtual void CommitTransaction() = 0;
    virtual void RollbackTransaction() noexcept = 0;
};

}  // namespace engine
