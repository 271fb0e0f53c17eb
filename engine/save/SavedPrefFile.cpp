#include "engine/save/SavedPrefFile.h"

#include <sqlite3.h>

#include <memory>

#include "engine/save/PrefRows.h"

namespace engine {
namespace {

// The save's layout: a kind name beside the value; a float is kept as its bit pattern.
constexpr const char* kSelectOne = "SELECT kind, value FROM prefs WHERE key = ?1";

struct Connection {
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    ~Connection() {
        sqlite3_finalize(stmt);
        sqlite3_close_v2(db);
    }
};

// Opens the file read-only and runs the lookup's first step.
int Look(Connection& c, const std::string& name, int flags, std::string_view key) {
    int rc = sqlite3_open_v2(name.c_str(), &c.db, flags, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(c.db, 1);
        sqlite3_busy_timeout(c.db, 2000);
        rc = sqlite3_prepare_v2(c.db, kSelectOne, -1, &c.stmt, nullptr);
    }
    if (rc == SQLITE_OK)
        rc = sqlite3_bind_text64(c.stmt, 1, key.empty() ? "" : key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (rc == SQLITE_OK) rc = sqlite3_step(c.stmt);
    return rc;
}

}  // namespace

std::optional<PrefValue> ReadSavedPref(const std::string& path, std::string_view key, std::string& problem) {
    problem.clear();
    auto c = std::make_unique<Connection>();
    int rc = Look(*c, path, SQLITE_OPEN_READONLY, key);
    if ((rc & 0xff) == SQLITE_CANTOPEN || (rc & 0xff) == SQLITE_READONLY) {
        // The WAL's index cannot be opened beside the file (a read-only folder): the file
        // alone is whole once its writer has closed it.
        c = std::make_unique<Connection>();
        const int again = Look(*c, prefrows::ImmutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, key);
        if (again == SQLITE_ROW || again == SQLITE_DONE) rc = again;
    }
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) {
        problem = "the save file " + path + " cannot be read (" +
                  (c->db ? std::string(sqlite3_errmsg(c->db)) : std::string(sqlite3_errstr(rc))) + ")";
        return std::nullopt;
    }
    return prefrows::RowValue(c->stmt, 0);
}

}  // namespace engine
