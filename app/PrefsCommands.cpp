/*
 * Turns a preference store into JSON text, and one key, kind and value given as text into a stored
 * entry. Both directions use the PrefText escapes, so a key decoded from the dump's JSON names the
 * same entry when it is set. The results serve as exit codes: 0 for done, 1 when the output or the
 * store failed, 2 for bad arguments, which SetPref returns before it touches the store.
 */
#include "app/PrefsCommands.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>
#include <system_error>

#include "app/PrefText.h"
#include "engine/core/Log.h"

namespace app {
namespace {

// The shortest text of the float reads back as the same float when parsed as a float,
// but a JSON reader parses a double and then narrows; for a few floats (7.038531e-26)
// that double rounding lands on a neighbour. Those are written with the double's digits.
double JsonNumberFor(float value) {
    if (!std::isfinite(value)) return value;
    char text[32];
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    double shortest = 0.0;
    std::from_chars(text, end, shortest);
    // For 0.1f the text "0.1" narrows back to the same float, so the dump shows 0.1 and not
    // 0.10000000149011612.
    return static_cast<float>(shortest) == value ? shortest : static_cast<double>(value);
}

std::string Quoted(std::string_view text) {
    // With the default handler, dump throws on invalid UTF-8; replace keeps a malformed argument
    // printable in the error message.
    return nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

int DumpPrefs(const engine::PrefStore& store, std::ostream& out) {
    auto entries = nlohmann::json::array();
    for (const auto& entry : store.Entries()) {
        nlohmann::json item;
        item["key"] = EscapePrefText(entry.key);
        item["kind"] = engine::PrefKindName(entry.Kind());
        if (const auto* i = std::get_if<int32_t>(&entry.value))
            item["value"] = *i;
        else if (const auto* f = std::get_if<float>(&entry.value))
            item["value"] = JsonNumberFor(*f);  // non-finite floats come out as null
        else
            item["value"] = EscapePrefText(std::get<std::string>(entry.value));
        entries.push_back(std::move(item));
    }
    // Cleared so that a failure below is not explained by an older error; the flush brings a
    // buffered write's failure out before the stream is checked.
    errno = 0;
    out << entries.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    out.flush();
    if (!out) {
        engine::log::Error("Could not write the saved preferences to standard output (" +
                           std::string(errno ? std::strerror(errno) : "the output refused them") + ")");
        return 1;
    }
    return 0;
}

int DumpPrefs(const engine::SqlitePrefStore& store, std::ostream& out) {
    if (!store.IsPersistent() && !store.IsReadOnly()) {
        engine::log::Error("Cannot open the save store to dump it: " + store.WriteProblem());
        return 1;
    }
    // The cast selects the overload for the base class; without it this function would call itself
    // forever.
    return DumpPrefs(static_cast<const engine::PrefStore&>(store), out);
}

int SetPref(engine::PrefStore& store, std::string_view escapedKey, std::string_view kind, std::string_view value,
            std::ostream& err) {
    const std::string key = UnescapePrefText(escapedKey);
    const std::string prefix = "cannot set " + Quoted(escapedKey) + ": ";
    if (key.empty()) {
        err << prefix << "the key is empty\n";
        return 2;
    }
    const char* begin = value.data();
    const char* end = value.data() + value.size();
    if (kind == "int") {
        int32_t parsed = 0;
        auto [ptr, ec] = std::from_chars(begin, end, parsed);
        // On overflow from_chars still moves past every digit, so 2147483648 is reported as out of
        // range, while 2147483648x stops at the x and counts as no integer.
        if (ec == std::errc::result_out_of_range && ptr == end) {
            err << prefix << Quoted(value) << " is outside the 32-bit integer range\n";
            return 2;
        }
        if (ec != std::errc() || ptr != end) {
            err << prefix << Quoted(value) << " is not a 32-bit integer\n";
            return 2;
        }
        store.SetInt(key, parsed);
    } else if (kind == "float") {
        float parsed = 0.0f;
        auto [ptr, ec] = std::from_chars(begin, end, parsed);
        // from_chars accepts "inf" and "nan", hence the finite check; the pointer check refuses
        // trailing text such as "1.5x".
        if (ec != std::errc() || ptr != end || !std::isfinite(parsed)) {
            err << prefix << Quoted(value) << " is not a finite 32-bit float\n";
            return 2;
        }
        store.SetFloat(key, parsed);
    } else if (kind == "string") {
        store.SetString(key, UnescapePrefText(value));
    } else {
        err << prefix << "unknown kind " << Quoted(kind) << " (use int, float or string)\n";
        return 2;
    }
    // The setters report nothing here, so the outcome is read from WriteProblem after saving.
    store.Save();
    if (const std::string problem = store.WriteProblem(); !problem.empty()) {
        err << prefix << "the value was not saved: " << problem << '\n';
        return 1;
    }
    return 0;
}

}  // namespace app
