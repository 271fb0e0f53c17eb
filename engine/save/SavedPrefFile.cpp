#include "engine/save/SavedPrefFile.h"

#include <sqlite3.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>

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

// A WAL file in a folder SQLite may not write to reads only as an immutable file.
std::string ImmutableUri(const std::string& path) {
    std::string uri = "file:";
    for (const unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            uri += escaped;
        }
    }
    return uri + "?immutable=1";
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    const int bytes = sqlite3_column_bytes(stmt, column);
    return text ? std::string(text, static_cast<size_t>(bytes)) : std::string();
}

std::optional<PrefValue> RowValue(sqlite3_stmt* stmt) {
    const std::string kind = ColumnText(stmt, 0);
    const int type = sqlite3_column_type(stmt, 1);
    if (kind == PrefKindName(PrefKind::String) && (type == SQLITE_TEXT || type == SQLITE_BLOB))
        return PrefValue(ColumnText(stmt, 1));
    if (type != SQLITE_INTEGER) return std::nullopt;
    const sqlite3_int64 number = sqlite3_column_int64(stmt, 1);
    if (kind == PrefKindName(PrefKind::Int) && number >= std::numeric_limits<int32_t>::min() &&
        number <= std::numeric_limits<int32_t>::max())
        return PrefValue(static_cast<int32_t>(number));
    if (kind == PrefKindName(PrefKind::Float) && number >= 0 && number <= std::numeric_limits<uint32_t>::max()) {
        const auto bits = static_cast<uint32_t>(number);
        float f;
        std::memcpy(&f, &bits, sizeof f);
        return PrefValue(f);
    }
    return std::nullopt;
}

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
        const int again = Look(*c, ImmutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, key);
        if (again == SQLITE_ROW || again == SQLITE_DONE) rc = again;
    }
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) {
        problem = "the save file " + path + " cannot be read (" +
                  (c->db ? std::string(sqlite3_errmsg(c->db)) : std::string(sqlite3_errstr(rc))) + ")";
        return std::nullopt;
    }
    return RowValue(c->stmt);
}

}  // namespace engine
