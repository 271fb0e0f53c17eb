#pragma once
// How the save file's rows are read, shared by the store and the one-value reader: a
// kind name beside the value, a float kept as its bit pattern.
#include <optional>
#include <string>

#include "engine/save/PrefStore.h"

struct sqlite3_stmt;

namespace engine::prefrows {

// A read-only WAL database in a folder SQLite cannot write to opens only as an
// immutable file: file:<path, percent-encoded>?immutable=1.
std::string ImmutableUri(const std::string& path);

// Text from a column, keeping any bytes it holds (embedded NULs included).
std::string ColumnText(sqlite3_stmt* stmt, int column);

// The value of a row whose kind is in column `kindColumn` and value in the next one;
// nothing when the two do not make a value of that kind.
std::optional<PrefValue> RowValue(sqlite3_stmt* stmt, int kindColumn);

}  // namespace engine::prefrows
