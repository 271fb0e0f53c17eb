/*
 * Screens JSON text by length and bracket depth before the library parses it, and shortens text at
 * a UTF-8 boundary. The cheap checks come first because the depth scan needs no recursion, while
 * working on a deeply nested value does.
 */
#include "engine/core/JsonText.h"

namespace engine::json {

int NestingDepth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            // A backslash covers just the next character: in "\\" the second one is used up as
            // escaped, so the last quote closes the string.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > deepest) deepest = depth;
            // With a limit of 64 this returns 65 at the 65th open bracket, enough for Parse to
            // refuse the text.
            if (deepest > limit) return deepest;
        } else if (c == ']' || c == '}') {
            if (depth > 0) --depth;
        }
    }
    return deepest;
}

bool Parse(std::string_view text, nlohmann::ordered_json& out, std::string& error, int maxDepth, size_t maxBytes) {
    if (text.size() > maxBytes) {
        error = "longer than " + std::to_string(maxBytes) + " bytes";
        return false;
    }
    if (NestingDepth(text, maxDepth) > maxDepth) {
        error = "nested deeper than " + std::to_string(maxDepth) + " levels";
        return false;
    }
    try {
        // A parse that throws never reaches the assignment, so `out` keeps its earlier value.
        out = nlohmann::ordered_json::parse(text.begin(), text.end());
        return true;
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
        return false;
    }
}

std::string CutUtf8(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) return std::string(text);
    // text[end] is the first byte left out. Cutting the three bytes of "aé" at 2 finds a
    // continuation byte there, steps back to 1 and returns "a".
    size_t end = maxBytes;
    // Back off the continuation bytes (10xxxxxx) of a sequence the cut would split.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return std::string(text.substr(0, end));
}

}  // namespace engine::json
