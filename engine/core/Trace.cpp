/*
 * Turns events into single JSON lines and sends them to an open file, or to a list in memory when
 * tracing is on without a file. Both open calls close the previous trace first, so lines from two
 * traces never mix.
 */
#include "engine/core/Trace.h"

#include <cmath>

#include "engine/core/LineFile.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {
namespace {
struct State {
    bool enabled = false;
    LineFile file{"the trace"};
    std::vector<std::string> lines;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

bool Trace::OpenFile(const std::string& path) {
    Close();
    if (!S().file.Open(path)) {
        log::Error("Cannot write the trace to " + path + ": " + S().file.error());
        return false;
    }
    S().enabled = true;
    return true;
}

void Trace::OpenMemory() {
    Close();
    S().enabled = true;
}

bool Trace::Close() {
    const bool written = S().file.Close();
    S().lines.clear();
    S().enabled = false;
    return written;
}

bool Trace::enabled() { return S().enabled; }

void Trace::Event(std::string_view ev, const nlohmann::ordered_json& fields) {
    if (!S().enabled) return;
    nlohmann::ordered_json line;
    // Without a world the time is 0. A time of 1.23456 is written as 1.235.
    const World* world = World::Current();
    // Millisecond resolution keeps traces readable and identical run to run.
    line["t"] = world ? std::round(world->clock().time() * 1000.0) / 1000.0 : 0.0;
    line["ev"] = ev;
    // Fields follow `t` and `ev` in their own order; null adds none.
    if (fields.is_object())
        for (const auto& [key, value] : fields.items()) line[key] = value;
    // Invalid UTF-8 is replaced, where the default handler would throw.
    std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    if (S().file.isOpen())
        S().file.Write(text);
    else
        S().lines.push_back(std::move(text));
}

// Close empties this list, so read it before closing or reopening.
const std::vector<std::string>& Trace::Lines() { return S().lines; }

}  // namespace engine
