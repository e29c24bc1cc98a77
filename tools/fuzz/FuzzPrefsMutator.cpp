#include "FuzzPrefsMutator.h"

#include <sqlite3.h>

#include <iterator>
#include <vector>

#include "FuzzMutator.h"

namespace duel_fuzz {
namespace {

struct FuzzPrefsRow {
    std::string key, type;
};

std::vector<FuzzPrefsRow> FuzzPrefsRows(sqlite3* i_Db) {
    std::vector<FuzzPrefsRow> rows;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(i_Db, "SELECT key, type FROM prefs ORDER BY key;", -1, &statement, nullptr) != SQLITE_OK) return rows;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
        rows.push_back({key ? key : "", type ? type : ""});
    }
    sqlite3_finalize(statement);
    return rows;
}

std::string FuzzPrefsQuoted(const std::string& i_Text) {
    std::string out = "'";
    for (char c : i_Text) out += c == '\'' ? std::string("''") : std::string(1, c);
    return out + "'";
}

// A statement that gives one stored value something its type allows but the game may not mean.
std::string FuzzPrefsOddValue(const FuzzPrefsRow& i_Row, FuzzMutator& io_Random) {
    const char* const ints[] = {"-1", "-1000", "0", "2147483647", "2147483648", "-2147483648", "9223372036854775807", "-5"};
    const char* const reals[] = {"-1.0", "1e308", "-1e308", "0.0", "1e30", "9e15"};
    const char* const texts[] = {"''", "'\xff\xfe'", "'x'", "'-1'", "'1e400'"};
    std::string value;
    if (i_Row.type == "int") value = ints[io_Random.Below(std::size(ints))];
    else if (i_Row.type == "real") value = reals[io_Random.Below(std::size(reals))];
    else value = texts[io_Random.Below(std::size(texts))];
    return "UPDATE prefs SET value = " + value + " WHERE key = " + FuzzPrefsQuoted(i_Row.key) + ";";
}

}  // namespace

bool FuzzPrefsMutator::Mutate(const std::string& i_Path, FuzzMutator& io_Random, std::string& o_Description) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(i_Path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        o_Description = "sqlite could not open the copy";
        sqlite3_close(db);
        return false;
    }
    const std::vector<FuzzPrefsRow> rows = FuzzPrefsRows(db);
    std::string sql;
    const size_t how = io_Random.Below(10);
    if (how < 6 && !rows.empty()) {
        const size_t changes = 1 + io_Random.Below(3);
        for (size_t c = 0; c < changes; ++c) sql += FuzzPrefsOddValue(rows[io_Random.Below(rows.size())], io_Random);
    } else if (how < 7 && !rows.empty()) {
        sql = "DELETE FROM prefs WHERE key = " + FuzzPrefsQuoted(rows[io_Random.Below(rows.size())].key) + ";";
    } else if (how < 8) {
        const char* const versions[] = {"0", "2", "-1", "99"};
        sql = std::string("PRAGMA user_version = ") + versions[io_Random.Below(std::size(versions))] + ";";
    } else if (how < 9) {
        sql = "DROP TABLE prefs; CREATE TABLE prefs(key TEXT, type TEXT, value);"
              "INSERT INTO prefs VALUES('Coins', NULL, 5), (NULL, 'int', 1), ('Level', 'int', 'text');";
    } else {
        sql = "DROP TABLE prefs;";
    }
    char* error = nullptr;
    const bool ok = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK;
    o_Description = sql.substr(0, 200) + (ok ? "" : std::string(" (failed: ") + (error ? error : "?") + ")");
    sqlite3_free(error);
    sqlite3_close(db);
    return ok;
}

}  // namespace duel_fuzz
