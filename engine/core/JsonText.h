#pragma once
// Reading JSON that comes from outside the game (settings files, remote values). A text
// longer or nested deeper than the limits is refused before it is parsed, so no reader,
// writer or copy of the result ever recurses without bound, and a malformed text comes
// back as a message instead of an exception.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine::json {

inline constexpr int kMaxDepth = 64;              // arrays and objects inside each other
inline constexpr size_t kMaxBytes = 1024 * 1024;  // a whole document

// True with `out` holding the value; false with `error` saying what is wrong.
bool Parse(std::string_view text, nlohmann::ordered_json& out, std::string& error, int maxDepth = kMaxDepth,
           size_t maxBytes = kMaxBytes);

// The deepest nesting of arrays and objects in `text` (strings skipped), counted without
// parsing; stops counting once it passes `limit`.
int NestingDepth(std::string_view text, int limit);

// `text` cut to at most `maxBytes`, never inside a UTF-8 sequence.
std::string CutUtf8(std::string_view text, size_t maxBytes);

}  // namespace engine::json
