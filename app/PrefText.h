#pragma once
// How the support commands write a saved key or text, and read one back: valid UTF-8
// stands as it is, a backslash is written \\ and each byte that is not part of valid
// UTF-8 is written \xHH, so keys that differ only in such bytes stay different in a
// --prefs-dump and can be given back to --prefs-set.
#include <string>
#include <string_view>

namespace app {

std::string EscapePrefText(std::string_view bytes);
// Reads \\ and \xHH back; any other backslash is kept as it is ("C:\games" stays).
std::string UnescapePrefText(std::string_view text);

}  // namespace app
