#pragma once
// The match trace: one JSON object a line, each stamped with the game time `t`
// (scaled seconds) and an event name `ev`. Tests and tools read these names, so
// keep them stable. Writing costs nothing while no trace is open.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Trace {
public:
    // Starts writing to a file (truncated); false and an error line if it cannot be opened.
    // A line is never cut short: one that cannot be written whole ends the file (logged).
    static bool OpenFile(const std::string& path);
    // Keeps the lines in memory (tests).
    static void OpenMemory();
    // False when the file did not get every line.
    static bool Close();
    static bool enabled();

    // Writes {"t":..,"ev":ev, ...fields}. `fields` must be an object (or null).
    static void Event(std::string_view ev, const nlohmann::ordered_json& fields = nullptr);

    // Lines kept by OpenMemory, oldest first.
    static const std::vector<std::string>& Lines();
};

}  // namespace engine
