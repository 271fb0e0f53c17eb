/*
 * Turns SQLite columns into preference values, and a path into a URI for immutable opening. A row
 * yields a value only when its kind name, storage type and range agree.
 */
#include "engine/save/PrefRows.h"

#include <sqlite3.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>

namespace engine::prefrows {

std::string ImmutableUri(const std::string& path) {
    std::string uri = "file:";
    // Unsigned, because isalnum must not be given a negative value.
    for (const unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            // Holds a percent sign, two hex digits and the NUL: a space becomes %20.
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            uri += escaped;
        }
    }
    return uri + "?immutable=1";
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    // Asked after the text, since fetching that may convert the value and change its length.
    const int bytes = sqlite3_column_bytes(stmt, column);
    return text ? std::string(text, static_cast<size_t>(bytes)) : std::string();
}

std::optional<PrefValue> RowValue(sqlite3_stmt* stmt, int kindColumn) {
    const int valueColumn = kindColumn + 1;
    const std::string kind = ColumnText(stmt, kindColumn);
    const int type = sqlite3_column_type(stmt, valueColumn);
    if (kind == PrefKindName(PrefKind::String) && (type == SQLITE_TEXT || type == SQLITE_BLOB))
        return PrefValue(ColumnText(stmt, valueColumn));
    if (type != SQLITE_INTEGER) return std::nullopt;
    const sqlite3_int64 number = sqlite3_column_int64(stmt, valueColumn);
    if (kind == PrefKindName(PrefKind::Int) && number >= std::numeric_limits<int32_t>::min() &&
        number <= std::numeric_limits<int32_t>::max())
        return PrefValue(static_cast<int32_t>(number));
    // The number is the float's 32 bits, not its numeric value: 1065353216 comes back as 1.0f.
    if (kind == PrefKindName(PrefKind::Float) && number >= 0 && number <= std::numeric_limits<uint32_t>::max()) {
        const auto bits = static_cast<uint32_t>(number);
        float f;
        std::memcpy(&f, &bits, sizeof f);
        return PrefValue(f);
    }
    return std::nullopt;
}

}  // namespace engine::prefrows
