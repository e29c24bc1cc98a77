#pragma once
// The preference store on disk: one SQLite database in the user's data folder. Every write is its
// own durable transaction (WAL journal, full sync), so a killed process keeps every write that
// returned and never shows a half-written value. A damaged file is moved aside at open and the
// store starts fresh, saying so in one line on stderr.
#include <filesystem>
#include <string>

#include "engine/storage/PreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqlitePreferenceStore : public PreferenceStore {
public:
    // Opens the store at i_Path, creating it and its folder when missing. Throws StorageError
    // (naming the path) when the folder or the file cannot be created, opened or written.
    explicit SqlitePreferenceStore(std::filesystem::path i_Path);
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    int GetInt(std::string_view i_Key, int i_Default = 0) override;
    float GetFloat(std::string_view i_Key, float i_Default = 0.0f) override;
    std::string GetString(std::string_view i_Key, std::string_view i_Default = {}) override;
    // Throw StorageError when the value could not be made durable.
    void SetInt(std::string_view i_Key, int i_Value) override;
    void SetFloat(std::string_view i_Key, float i_Value) override;
    void SetString(std::string_view i_Key, std::string_view i_Value) override;
    bool HasKey(std::string_view i_Key) override;
    void DeleteKey(std::string_view i_Key) override;
    void DeleteAll() override;
    // Throw StorageError when the transaction cannot start or could not be made durable (the
    // pending writes are then dropped).
    void BeginTransaction() override;
    void CommitTransaction() override;
    void RollbackTransaction() noexcept override;

    const std::filesystem::path& Path() const { return m_Path; }
    // Where a damaged file found at open was moved to; empty when the file was healthy.
    const std::filesystem::path& MovedAsidePath() const { return m_MovedAside; }

private:
    enum class OpenResult { Ok, Damaged };
    OpenResult TryOpen(std::string& o_Reason);
    void Close();
    void MoveAside();
    // Runs the lookup for a key; true with the statement on its row when the key exists.
    bool Lookup(std::string_view i_Key);
    void FinishLookup();
    // Binds the key and type of an upsert; the caller binds the value.
    void BeginPut(std::string_view i_Key, const char* i_Type);
    // Runs a prepared write; throws StorageError when it did not commit.
    void Write(sqlite3_stmt* i_Statement, std::string_view i_Key, const char* i_What);
    void ReportReadError(std::string_view i_Key);
    [[noreturn]] void Fail(const std::string& i_What) const;

    std::filesystem::path m_Path;
    std::filesystem::path m_MovedAside;
    sqlite3* m_Db = nullptr;
    sqlite3_stmt* m_Get = nullptr;
    sqlite3_stmt* m_Put = nullptr;
    sqlite3_stmt* m_Delete = nullptr;
    sqlite3_stmt* m_DeleteAll = nullptr;
    sqlite3_stmt* m_Begin = nullptr;
    sqlite3_stmt* m_Commit = nullptr;
    sqlite3_stmt* m_Rollback = nullptr;
    int m_TransactionDepth = 0;
    bool m_ReadErrorReported = false;
};

}  // namespace engine
