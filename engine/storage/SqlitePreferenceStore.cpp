/*
 * Stores preferences as typed rows of one SQLite table, synced to disk on commit. The constructor
 * checks the folder, then TryOpen validates the file and prepares the statements used from then
 * on; a damaged file is closed, renamed by MoveAside and replaced by a fresh one, while other
 * failures throw. Reads go through Lookup, which leaves the shared m_Get on a row until
 * FinishLookup resets it, and turn errors into defaults. Writes bind a statement and pass it to
 * Write, which throws StorageError on failure.
 */
#include "engine/storage/SqlitePreferenceStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>
#include <system_error>
#include <vector>

#include "engine/storage/StorageError.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kSchemaVersion = 1;
constexpr int kBusyTimeoutMs = 5000;  // other processes (autoplay runs) may share the file

// The CHECK keeps a key's declared type and the stored value's type in step, so a value can never
// be read back as something it was not written as.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type TEXT NOT NULL,"
    " value ANY,"
    " CHECK((type = 'int' AND typeof(value) = 'integer') OR"
    "       (type = 'real' AND typeof(value) = 'real') OR"
    "       (type = 'text' AND typeof(value) = 'text'))"
    ") STRICT, WITHOUT ROWID;";

constexpr const char* kGet = "SELECT type, value FROM prefs WHERE key = ?1;";
constexpr const char* kPut =
    "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3)"
    " ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value;";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1;";
constexpr const char* kDeleteAll = "DELETE FROM prefs;";
// Immediate: the write lock is taken at the start, so a grouped write never fails half-way on a
// busy file.
constexpr const char* kBegin = "BEGIN IMMEDIATE;";
constexpr const char* kCommit = "COMMIT;";
constexpr const char* kRollback = "ROLLBACK;";

// Extended result codes keep the primary code in the low byte: SQLITE_CORRUPT_INDEX is 779, and
// 779 & 0xff is 11, which is SQLITE_CORRUPT. Without the mask such a code would be treated as an
// ordinary failure and the file would not be moved aside.
bool IsDamage(int i_Code) {
    const int primary = i_Code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

void BindText(sqlite3_stmt* i_Statement, int i_Index, std::string_view i_Text) {
    // Transient: the caller's buffer need not outlive the call.
    sqlite3_bind_text64(i_Statement, i_Index, i_Text.data(), i_Text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// True for a missing or empty file (SQLite starts those fresh) and for a file that begins with
// SQLite's header.
bool HasDatabaseHeader(const fs::path& i_Path) {
    std::error_code ec;
    const auto size = fs::file_size(i_Path, ec);
    if (ec || size == 0) return true;
    static constexpr char kHeader[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f', 'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
    char head[sizeof kHeader] = {};
    std::FILE* f = std::fopen(i_Path.c_str(), "rb");
    if (!f) return true;  // unreadable: SQLite's open reports it with its own words
    const size_t got = std::fread(head, 1, sizeof head, f);
    std::fclose(f);
    // A short file fails here too: 10 bytes of text give got = 10, not 16, so the file counts as
    // not a database.
    return got == sizeof head && std::memcmp(head, kHeader, sizeof head) == 0;
}

// The first line of SQLite's answer, short enough for one line of output.
std::string OneLine(std::string i_Text) {
    i_Text = i_Text.substr(0, i_Text.find('\n'));
    // Text of 161 bytes or more becomes 157 bytes plus three dots, 160 in all; exactly 160 bytes
    // pass unchanged.
    if (i_Text.size() > 160) i_Text = i_Text.substr(0, 157) + "...";
    return i_Text;
}

std::string Quoted(std::string_view i_Key) { return "\"" + std::string(i_Key) + "\""; }

// SQLite names its side files by appending these to the full database name, so WithSuffix appends
// rather than replacing the extension: prefs.db gives prefs.db-wal.
const char* Companions[] = {"-wal", "-shm", "-journal"};

fs::path WithSuffix(const fs::path& i_Path, const std::string& i_Suffix) {
    fs::path p = i_Path;
    p += i_Suffix;
    return p;
}

}  // namespace

// On return the database is open and the statements are ready; otherwise the constructor throws.
// Since a throwing constructor runs no destructor, the paths that fail after opening call Close
// themselves.
SqlitePreferenceStore::SqlitePreferenceStore(fs::path i_Path) : m_Path(std::move(i_Path)) {
    if (m_Path.empty()) throw StorageError("(empty path)", "no preference file given");
    fs::path folder = m_Path.parent_path();
    if (folder.empty()) folder = ".";
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) throw StorageError(folder.string(), "cannot create the preference folder: " + ec.message());
    if (!fs::is_directory(folder, ec)) throw StorageError(folder.string(), "the preference folder is not a folder");
    // SQLite creates its side files next to the database, so the folder itself must be writable
    // and searchable, not only the file.
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
        throw StorageError(folder.string(), std::string("the preference folder is not writable: ") + std::strerror(errno));

    std::string reason;
    if (TryOpen(reason) == OpenResult::Damaged) {
        // The handle is closed before the rename, so SQLite does not go on using the file under
        // its new name.
        Close();
        MoveAside();
        std::fprintf(stderr, "preferences: %s was damaged (%s); moved it to %s and started with defaults\n",
                     m_Path.c_str(), reason.c_str(), m_MovedAside.c_str());
        std::fflush(stderr);
        if (TryOpen(reason) == OpenResult::Damaged) {
            Close();
            throw StorageError(m_Path.string(), "still damaged after moving the old file aside: " + reason);
        }
    }
}

SqlitePreferenceStore::~SqlitePreferenceStore() { Close(); }

// Returns Damaged with o_Reason set when the file's content is at fault, and may then leave m_Db
// open for the caller to close. Other failures close the handle and throw, so a locked or
// unreadable file is not mistaken for a broken one and moved away.
SqlitePreferenceStore::OpenResult SqlitePreferenceStore::TryOpen(std::string& o_Reason) {
    // A file that is not a database at all is found before SQLite opens it, so that its journal
    // companions are moved aside as they were rather than reset by the open.
    if (!HasDatabaseHeader(m_Path)) {
        o_Reason = "not a database file";
        return OpenResult::Damaged;
    }
    const int openRc = sqlite3_open_v2(m_Path.c_str(), &m_Db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (openRc != SQLITE_OK) {
        const std::string message = m_Db ? sqlite3_errmsg(m_Db) : sqlite3_errstr(openRc);
        Close();
        throw StorageError(m_Path.string(), "cannot open the preference file: " + message);
    }
    sqlite3_extended_result_codes(m_Db, 1);
    sqlite3_busy_timeout(m_Db, kBusyTimeoutMs);

    // Runs one statement, collecting the first column of every row. Damage is reported to the
    // caller; any other failure is an error about the path.
    auto run = [&](const char* i_Sql, std::vector<std::string>* o_Rows) -> bool {
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(m_Db, i_Sql, -1, &st, nullptr);
        if (rc == SQLITE_OK) {
            while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
                if (!o_Rows) continue;
                const unsigned char* t = sqlite3_column_text(st, 0);
                o_Rows->emplace_back(t ? reinterpret_cast<const char*>(t) : "");
            }
        }
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
        // Copied before finalize and Close, because SQLite owns the text and may change or free
        // it.
        const std::string message = sqlite3_errmsg(m_Db);
        sqlite3_finalize(st);
        if (rc == SQLITE_OK) return true;
        if (IsDamage(rc)) {
            o_Reason = OneLine(message);
            return false;
        }
        Close();
        throw StorageError(m_Path.string(), std::string("cannot use the preference file (") + i_Sql + "): " + message);
    };

    // A garbage file opens fine; damage only shows when pages are read.
    std::vector<std::string> rows;
    if (!run("PRAGMA quick_check;", &rows)) return OpenResult::Damaged;
    if (rows.size() != 1 || rows[0] != "ok") {
        o_Reason = rows.empty() ? "integrity check gave no answer" : OneLine(rows[0]);
        return OpenResult::Damaged;
    }
    rows.clear();
    if (!run("PRAGMA journal_mode=WAL;", &rows)) return OpenResult::Damaged;
    if (rows.size() != 1 || rows[0] != "wal") {
        Close();
        throw StorageError(m_Path.string(), "cannot switch the preference file to write-ahead logging");
    }
    if (!run("PRAGMA synchronous=FULL;", nullptr)) return OpenResult::Damaged;
    if (!run(kCreateTable, nullptr)) return OpenResult::Damaged;
    rows.clear();
    if (!run("PRAGMA user_version;", &rows)) return OpenResult::Damaged;
    if (rows.size() == 1 && rows[0] == "0") {
        const std::string set = "PRAGMA user_version=" + std::to_string(kSchemaVersion) + ";";
        if (!run(set.c_str(), nullptr)) return OpenResult::Damaged;
    }

    // Prepared after the table is created, since SQLite resolves table and column names at this
    // point. A prefs table that already existed with other columns survives CREATE TABLE IF NOT
    // EXISTS and is caught here.
    for (auto [sql, statement] : {std::pair{kGet, &m_Get}, std::pair{kPut, &m_Put}, std::pair{kDelete, &m_Delete},
                                  std::pair{kDeleteAll, &m_DeleteAll}, std::pair{kBegin, &m_Begin},
                                  std::pair{kCommit, &m_Commit}, std::pair{kRollback, &m_Rollback}}) {
        const int rc = sqlite3_prepare_v3(m_Db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
        if (rc != SQLITE_OK) {
            const std::string message = sqlite3_errmsg(m_Db);
            if (IsDamage(rc)) {
                o_Reason = OneLine(message);
                return OpenResult::Damaged;
            }
            Close();
            throw StorageError(m_Path.string(), "the preference file has an unexpected layout: " + message);
        }
    }
    return OpenResult::Ok;
}

// May be called repeatedly: finalizing a null statement does nothing, and the pointers are
// cleared. Statements go first because an unfinalized one would keep the connection alive past
// sqlite3_close_v2.
void SqlitePreferenceStore::Close() {
    for (sqlite3_stmt** st : {&m_Get, &m_Put, &m_Delete, &m_DeleteAll, &m_Begin, &m_Commit, &m_Rollback}) {
        sqlite3_finalize(*st);
        *st = nullptr;
    }
    if (m_Db) sqlite3_close_v2(m_Db);
    m_Db = nullptr;
}

// Renames the database and its side files to one common new name, so they still belong together
// and no old journal is left for SQLite to apply to the new database.
void SqlitePreferenceStore::MoveAside() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof(stamp), "%Y%m%dT%H%M%SZ", &utc);

    // A name that neither the file nor any of its companions already uses.
    std::error_code ec;
    fs::path target;
    // Rename replaces an existing target on POSIX, so a free name is searched first. The counter
    // separates two moves within the same second: the second one ends in -2.
    for (int n = 1;; ++n) {
        target = WithSuffix(m_Path, std::string(".corrupt-") + stamp + "-" + std::to_string(n));
        bool taken = fs::exists(target, ec);
        for (const char* c : Companions) taken = taken || fs::exists(WithSuffix(target, c), ec);
        if (!taken) break;
    }
    fs::rename(m_Path, target, ec);
    if (ec) throw StorageError(m_Path.string(), "damaged, and cannot be moved aside: " + ec.message());
    for (const char* c : Companions) {
        const fs::path from = WithSuffix(m_Path, c);
        if (!fs::exists(from, ec)) continue;
        fs::rename(from, WithSuffix(target, c), ec);
        if (ec) throw StorageError(from.string(), "damaged, and cannot be moved aside: " + ec.message());
    }
    m_MovedAside = target;
}

// True leaves m_Get on the row, and the caller must read the columns and then call FinishLookup;
// false means it is already reset. A missing key and a read error both give false, but only the
// error is reported.
bool SqlitePreferenceStore::Lookup(std::string_view i_Key) {
    BindText(m_Get, 1, i_Key);
    const int rc = sqlite3_step(m_Get);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) ReportReadError(i_Key);
    FinishLookup();
    return false;
}

// Ends the read. Until the reset, the statement stays on its row and holds its read transaction
// open.
void SqlitePreferenceStore::FinishLookup() {
    sqlite3_reset(m_Get);
    sqlite3_clear_bindings(m_Get);
}

void SqlitePreferenceStore::ReportReadError(std::string_view i_Key) {
    // Reads fall back to defaults; one line is enough to show the file has a problem without
    // flooding the output from per-frame reads.
    if (m_ReadErrorReported) return;
    m_ReadErrorReported = true;
    std::fprintf(stderr, "preferences: %s: cannot read %s (%s); using defaults\n", m_Path.c_str(),
                 Quoted(i_Key).c_str(), sqlite3_errmsg(m_Db));
    std::fflush(stderr);
}

int SqlitePreferenceStore::GetInt(std::string_view i_Key, int i_Default) {
    int result = i_Default;
    if (!Lookup(i_Key)) return result;
    if (std::strcmp(reinterpret_cast<const char*>(sqlite3_column_text(m_Get, 0)), "int") == 0) {
        const sqlite3_int64 v = sqlite3_column_int64(m_Get, 1);
        // The column holds 64 bits: a stored 3000000000 exceeds a 32-bit int and gives the default
        // instead of a wrapped number.
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) result = static_cast<int>(v);
    }
    FinishLookup();
    return result;
}

float SqlitePreferenceStore::GetFloat(std::string_view i_Key, float i_Default) {
    float result = i_Default;
    if (!Lookup(i_Key)) return result;
    if (std::strcmp(reinterpret_cast<const char*>(sqlite3_column_text(m_Get, 0)), "real") == 0)
        result = static_cast<float>(sqlite3_column_double(m_Get, 1));
    FinishLookup();
    return result;
}

std::string SqlitePreferenceStore::GetString(std::string_view i_Key, std::string_view i_Default) {
    std::string result(i_Default);
    if (!Lookup(i_Key)) return result;
    if (std::strcmp(reinterpret_cast<const char*>(sqlite3_column_text(m_Get, 0)), "text") == 0) {
        const unsigned char* text = sqlite3_column_text(m_Get, 1);
        // The size is asked after the text, since fetching text may convert the value; using it
        // keeps zero bytes inside the string.
        const int size = sqlite3_column_bytes(m_Get, 1);
        result.assign(reinterpret_cast<const char*>(text), static_cast<size_t>(size));
    }
    FinishLookup();
    return result;
}

// Binds key and type, leaving parameter 3 to the caller. SQLITE_STATIC makes no copy of i_Type, so
// it must outlive the step; the callers pass literals.
void SqlitePreferenceStore::BeginPut(std::string_view i_Key, const char* i_Type) {
    BindText(m_Put, 1, i_Key);
    sqlite3_bind_text(m_Put, 2, i_Type, -1, SQLITE_STATIC);
}

void SqlitePreferenceStore::SetInt(std::string_view i_Key, int i_Value) {
    BeginPut(i_Key, "int");
    sqlite3_bind_int(m_Put, 3, i_Value);
    Write(m_Put, i_Key, "store");
}

void SqlitePreferenceStore::SetFloat(std::string_view i_Key, float i_Value) {
    BeginPut(i_Key, "real");
    // Widening a finite float to double is exact, so the narrowing in GetFloat returns the same
    // value that was stored.
    sqlite3_bind_double(m_Put, 3, static_cast<double>(i_Value));
    Write(m_Put, i_Key, "store");
}

void SqlitePreferenceStore::SetString(std::string_view i_Key, std::string_view i_Value) {
    BeginPut(i_Key, "text");
    BindText(m_Put, 3, i_Value);
    Write(m_Put, i_Key, "store");
}

bool SqlitePreferenceStore::HasKey(std::string_view i_Key) {
    if (!Lookup(i_Key)) return false;
    FinishLookup();
    return true;
}

void SqlitePreferenceStore::DeleteKey(std::string_view i_Key) {
    BindText(m_Delete, 1, i_Key);
    Write(m_Delete, i_Key, "delete");
}

void SqlitePreferenceStore::DeleteAll() { Write(m_DeleteAll, {}, "delete every key"); }

void SqlitePreferenceStore::BeginTransaction() {
    if (m_TransactionDepth++ > 0) return;
    try {
        Write(m_Begin, {}, "begin a transaction");
    } catch (...) {
        // Back to 0 so that the next begin issues BEGIN again instead of counting as nested.
        m_TransactionDepth = 0;
        throw;
    }
}

void SqlitePreferenceStore::CommitTransaction() {
    if (m_TransactionDepth == 0) return;
    if (--m_TransactionDepth > 0) return;
    // COMMIT syncs the whole group before it returns; a failed one leaves nothing pending.
    try {
        Write(m_Commit, {}, "commit");
    } catch (...) {
        // A refused COMMIT, for example on a busy file, can leave the transaction open, so it is
        // ended here before the error goes on.
        RollbackTransaction();
        throw;
    }
}

void SqlitePreferenceStore::RollbackTransaction() noexcept {
    m_TransactionDepth = 0;
    if (!m_Rollback || sqlite3_get_autocommit(m_Db)) return;  // nothing open (SQLite may have ended it)
    sqlite3_step(m_Rollback);
    sqlite3_reset(m_Rollback);
}

// Runs a bound statement once and makes it ready for reuse whether or not it succeeded; only then
// does it throw. The message is saved before the reset, because later SQLite calls may change it.
void SqlitePreferenceStore::Write(sqlite3_stmt* i_Statement, std::string_view i_Key, const char* i_What) {
    // Outside a transaction the step is a whole transaction, synced before it returns.
    const int rc = sqlite3_step(i_Statement);
    const std::string message = rc == SQLITE_DONE ? std::string() : sqlite3_errmsg(m_Db);
    sqlite3_reset(i_Statement);
    sqlite3_clear_bindings(i_Statement);
    if (rc != SQLITE_DONE)
        Fail(std::string("cannot ") + i_What + (i_Key.empty() ? "" : " " + Quoted(i_Key)) + ": " + message);
}

void SqlitePreferenceStore::Fail(const std::string& i_What) const { throw StorageError(m_Path.string(), i_What); }

}  // namespace engine
