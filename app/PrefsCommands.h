#pragma once
// Support commands on the preferences store: dump it as JSON, set one value.
#include <ostream>
#include <string_view>

#include "engine/save/PrefStore.h"
#include "engine/save/SqlitePrefStore.h"

namespace app {

// Writes every entry as a JSON array of {"key","kind","value"} objects sorted by key,
// then a newline. Floats are written so they read back as the same float. Keys and
// texts are escaped as PrefText.h says. Returns 0, or 1 (logged) when `out` refused them.
int DumpPrefs(const engine::PrefStore& store, std::ostream& out);
// The same for the save file: 1 (logged), with nothing written to `out`, when the file
// could not be opened at all (a folder in its place, a device...). A save that can only
// be read is dumped.
int DumpPrefs(const engine::SqlitePrefStore& store, std::ostream& out);

// Sets key to value parsed as kind ("int", "float" or "string") and saves; the key and
// a text value are read with the escapes of PrefText.h. On a bad
// key, kind or value nothing is written, a message goes to err and 2 is returned; when
// the store could not keep the value on disk, the reason goes to err and 1 is returned.
int SetPref(engine::PrefStore& store, std::string_view key, std::string_view kind, std::string_view value,
            std::ostream& err);

}  // namespace app
