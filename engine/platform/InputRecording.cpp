/*
 * Turns recorded player input into lines of JSON and back. The first non-empty line of a recording
 * is a header naming the format, version and window size; the lines after it are one frame apiece,
 * with that frame's events in a list. On the way in, Load reads the file's text and Read goes
 * through it line by line, handing lines to ReadHeader, ReadFrame and ReadEvent, which pull out
 * fields through a FieldReader. On the way out, FrameLine builds its events with EventJson.
 * EventJson and ReadEvent share the name tables and must agree on field names. The first problem
 * met rejects the whole recording.
 */
#include "engine/platform/InputRecording.h"

#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string_view>

#include "engine/core/InputFile.h"
#include "engine/core/KeyNames.h"

namespace engine {
namespace {

using json = nlohmann::ordered_json;
using T = InputEvent::Type;

// In the order of the enums, so a name is its value's index (the keys' are in KeyNames.h).
constexpr std::array<std::string_view, static_cast<size_t>(GamepadButton::Count)> kPadNames{"A", "B",     "X",
                                                                                            "Y", "Start", "Back"};
// Sized by the enum's Count, so an enumerator added without a name here would leave an empty name
// at the end instead of failing to compile.
constexpr std::array<std::string_view, static_cast<size_t>(GamepadAxis::Count)> kAxisNames{"LeftX", "LeftY"};
constexpr std::array<std::string_view, static_cast<size_t>(MouseButton::Count)> kMouseNames{"Left", "Right", "Middle"};

// Pairs an event type with the word that stands for it under "k" in a recording.
struct Kind {
    std::string_view name;
    T type;
};
// Used in both directions, by KindName when writing and by ReadEvent when reading. Changing a word
// here makes recordings that already use the old one fail with "unknown event".
constexpr Kind kKinds[] = {
    {"down", T::KeyDown},
    {"up", T::KeyUp},
    {"text", T::Text},
    {"move", T::MouseMove},
    {"press", T::MouseDown},
    {"release", T::MouseUp},
    {"wheel", T::Wheel},
    {"touch_down", T::TouchDown},
    {"touch_move", T::TouchMove},
    {"touch_up", T::TouchUp},
    {"pad_down", T::PadDown},
    {"pad_up", T::PadUp},
    {"axis", T::PadAxis},
    {"pad", T::PadConnected},
    {"focus_lost", T::FocusLost},
    {"resize", T::Resize},
    {"quit", T::Quit},
};

std::string_view KindName(T type) {
    for (const Kind& k : kKinds)
        if (k.type == type) return k.name;
    // Reached only by a type that has no row in kKinds; the types InputEvent declares now all have
    // one.
    return "quit";
}

// Indexes the table with the enum's value, unchecked, so `e` must be a real enumerator below
// Count.
template <class E, size_t N>
std::string Name(const std::array<std::string_view, N>& names, E e) {
    return std::string(names[static_cast<size_t>(e)]);
}

json EventJson(const InputEvent& e) {
    // The ordered JSON type keeps fields in the order they are set, so "k" comes first in the
    // written event.
    json j;
    j["k"] = KindName(e.type);
    switch (e.type) {
        case T::KeyDown:
            j["key"] = Name(kKeyNames, e.key);
            // Left out when false, because Flag reads a missing field as false.
            if (e.repeat) j["repeat"] = true;
            break;
        case T::KeyUp:
            j["key"] = Name(kKeyNames, e.key);
            break;
        case T::Text:
            j["s"] = e.text;
            break;
        case T::MouseDown:
        case T::MouseUp:
            j["button"] = Name(kMouseNames, e.mouse);
            // Button events carry a position too, so they share the x and y written for a move.
            [[fallthrough]];
        case T::MouseMove:
            j["x"] = e.position.x;
            j["y"] = e.position.y;
            break;
        case T::Wheel:
            j["dx"] = e.scroll.x;
            j["dy"] = e.scroll.y;
            break;
        case T::TouchDown:
        case T::TouchMove:
        case T::TouchUp:
            j["id"] = e.pointerId;
            j["x"] = e.position.x;
            j["y"] = e.position.y;
            break;
        case T::PadDown:
        case T::PadUp:
            j["button"] = Name(kPadNames, e.pad);
            break;
        case T::PadAxis:
            j["axis"] = Name(kAxisNames, e.axis);
            j["v"] = e.value;
            break;
        case T::PadConnected:
            j["connected"] = e.connected;
            break;
        case T::Resize:
            j["w"] = e.size.x;
            j["h"] = e.size.y;
            break;
        case T::FocusLost:
        case T::Quit:
            break;
    }
    // An unknown age (0) is not written; ReadEvent falls back to 0 when the field is missing.
    if (e.age > 0) j["age"] = e.age;
    return j;
}

// Reads one line's fields; the first problem found is kept in `problem`.
class FieldReader {
public:
    // Keeps a reference only, so the JSON object must outlive the reader.
    explicit FieldReader(const json& object) : j_(object) {}

    const std::string& problem() const { return problem_; }
    bool ok() const { return problem_.empty(); }

    float Number(const char* field, std::optional<float> fallback = std::nullopt) {
        return static_cast<float>(Double(field, fallback));
    }

    // A missing field is a problem only when no fallback is given; a field that is present but
    // wrong is a problem either way. After a failure the returned 0 is just a filler, so callers
    // check ok() before using what they read.
    double Double(const char* field, std::optional<double> fallback = std::nullopt) {
        const auto it = j_.find(field);
        if (it == j_.end()) {
            if (!fallback) Fail(std::string("\"") + field + "\" is missing");
            return fallback.value_or(0);
        }
        // The type is tested first because get<double>() throws on a value that is not a number.
        // The range test is written as a negated "less than" so that NaN would fail it as well.
        if (!it->is_number() || !(std::abs(it->get<double>()) < 1e9)) {
            Fail(std::string("\"") + field + "\" is not a number in range");
            return 0;
        }
        return it->get<double>();
    }

    // A number written with a fraction is refused even when it is whole: 3 passes, 3.0 does not.
    int64_t Integer(const char* field) {
        const auto it = j_.find(field);
        if (it == j_.end() || !it->is_number_integer()) {
            Fail(std::string("\"") + field + "\" is missing or not a whole number");
            return 0;
        }
        return it->get<int64_t>();
    }

    bool Flag(const char* field) {
        const auto it = j_.find(field);
        if (it == j_.end()) return false;
        if (!it->is_boolean()) Fail(std::string("\"") + field + "\" is not true or false");
        return it->is_boolean() && it->get<bool>();
    }

    std::string Text(const char* field) {
        const auto it = j_.find(field);
        if (it == j_.end() || !it->is_string()) {
            Fail(std::string("\"") + field + "\" is missing or not a text");
            return {};
        }
        return it->get<std::string>();
    }

    // Finds the name's index in the table and casts it to the enum, the reverse of Name. Entries
    // before `first` are not accepted, and `first` is also the filler returned after a failure.
    template <class E, size_t N>
    E Named(const char* field, const std::array<std::string_view, N>& names, size_t first = 0) {
        const std::string name = Text(field);
        for (size_t i = first; i < N; ++i)
            if (names[i] == name) return static_cast<E>(i);
        if (ok()) Fail(std::string("unknown ") + field + " \"" + name + "\"");
        return static_cast<E>(first);
    }

    // Later problems are dropped because they often follow from the first. A resize without "w"
    // reads as 0 and then also fails the size check, but the message still says that "w" is
    // missing.
    void Fail(std::string why) {
        if (problem_.empty()) problem_ = std::move(why);
    }

private:
    const json& j_;
    std::string problem_;
};

std::optional<InputEvent> ReadEvent(const json& j, std::string* problem) {
    if (!j.is_object()) {
        *problem = "an event is not an object";
        return std::nullopt;
    }
    FieldReader r(j);
    const std::string kind = r.Text("k");
    InputEvent e;
    bool known = false;
    for (const Kind& k : kKinds)
        if (k.name == kind) {
            e.type = k.type;
            known = true;
        }
    if (r.ok() && !known) r.Fail("unknown event \"" + kind + "\"");
    // Must come before the switch: a new InputEvent has the type Quit, so an unknown word would
    // otherwise pass as the player closing the window.
    if (!r.ok()) {
        *problem = r.problem();
        return std::nullopt;
    }
    switch (e.type) {
        case T::KeyDown:
        case T::KeyUp:
            // Starts at index 1, so the first entry of the key table is not accepted as a recorded
            // key.
            e.key = r.Named<Key>("key", kKeyNames, 1);
            e.repeat = r.Flag("repeat");
            break;
        case T::Text:
            e.text = r.Text("s");
            break;
        case T::MouseDown:
        case T::MouseUp:
            e.mouse = r.Named<MouseButton>("button", kMouseNames);
            [[fallthrough]];
        case T::MouseMove:
            e.position = {r.Number("x"), r.Number("y")};
            break;
        case T::Wheel:
            e.scroll = {r.Number("dx", 0.0f), r.Number("dy", 0.0f)};
            break;
        case T::TouchDown:
        case T::TouchMove:
        case T::TouchUp: {
            const int64_t id = r.Integer("id");
            // Checked at 64 bits, before the cast to int could change the value.
            if (id < 0 || id > 0x7fffffff) r.Fail("\"id\" is not a finger id");
            e.pointerId = static_cast<int>(id);
            e.position = {r.Number("x"), r.Number("y")};
            break;
        }
        case T::PadDown:
        case T::PadUp:
            e.pad = r.Named<GamepadButton>("button", kPadNames);
            break;
        case T::PadAxis:
            e.axis = r.Named<GamepadAxis>("axis", kAxisNames);
            e.value = r.Number("v");
            if (std::abs(e.value) > 1) r.Fail("\"v\" is outside -1..1");
            break;
        case T::PadConnected:
            e.connected = r.Flag("connected");
            break;
        case T::Resize:
            e.size = {r.Number("w"), r.Number("h")};
            if (e.size.x < 1 || e.size.y < 1) r.Fail("the window size is not positive");
            break;
        case T::FocusLost:
        case T::Quit:
            break;
    }
    e.age = r.Number("age", 0.0f);
    // Applies to all event types. An age of 0.02 passes; -0.1 or 1.5 rejects the event.
    if (!(e.age >= 0 && e.age <= 1)) r.Fail("\"age\" is outside 0..1 s");
    if (!r.ok()) {
        *problem = r.problem();
        return std::nullopt;
    }
    return e;
}

std::optional<RecordedFrame> ReadFrame(const json& j, std::string* problem) {
    if (!j.is_object()) {
        *problem = "a frame line is not a JSON object";
        return std::nullopt;
    }
    FieldReader r(j);
    RecordedFrame f;
    f.frame = r.Integer("f");
    if (r.ok() && f.frame < 0) r.Fail("the frame number is negative");
    // The time is optional and stays unset when absent, which differs from a recorded time of 0.
    if (j.contains("t")) f.time = r.Double("t");
    f.dt = r.Number("dt", InputRecording::kDefaultFrameSeconds);
    // Zero is excluded, 60 seconds is still allowed. A missing "dt" has already become the default
    // frame time.
    if (r.ok() && !(f.dt > 0 && f.dt <= 60)) r.Fail("\"dt\" is not a frame time");
    if (!r.ok()) {
        *problem = r.problem();
        return std::nullopt;
    }
    // A frame without "ev" is valid and simply has no events, which is how FrameLine writes a
    // quiet frame.
    if (const auto it = j.find("ev"); it != j.end()) {
        if (!it->is_array()) {
            *problem = "\"ev\" is not a list";
            return std::nullopt;
        }
        for (const json& ev : *it) {
            std::optional<InputEvent> e = ReadEvent(ev, problem);
            if (!e) return std::nullopt;
            f.events.push_back(std::move(*e));
        }
    }
    return f;
}

bool ReadHeader(const json& j, InputRecording& out, std::string* problem) {
    // The object test comes first because value() throws on other JSON types. A missing "format"
    // becomes null, which never equals the format's name.
    if (!j.is_object() || j.value("format", json()) != InputRecording::kFormat) {
        *problem = "this is not an input recording (its first line must name the format \"" +
                   std::string(InputRecording::kFormat) + "\")";
        return false;
    }
    const json version = j.value("version", json());
    if (!version.is_number_integer() || version.get<int64_t>() != InputRecording::kVersion) {
        *problem = "recording version " + version.dump() + " is not one this game reads (version " +
                   std::to_string(InputRecording::kVersion) + ")";
        return false;
    }
    const json window = j.value("window", json());
    // The tests run left to right: array, then length, then types, so neither indexing nor
    // get<double>() meets a value it cannot handle. Sides from 1 up to but not including 100000
    // are accepted.
    if (!window.is_array() || window.size() != 2 || !window[0].is_number() || !window[1].is_number() ||
        !(window[0].get<double>() >= 1 && window[0].get<double>() < 1e5) ||
        !(window[1].get<double>() >= 1 && window[1].get<double>() < 1e5)) {
        *problem = "\"window\" must be the recorded window's width and height in pixels";
        return false;
    }
    out.windowSize = {window[0].get<float>(), window[1].get<float>()};
    return true;
}

}  // namespace

std::optional<InputRecording> InputRecording::Load(const std::string& path, std::string* error) {
    std::string text, readError;
    // The reason goes into a local string first because `error` may be null.
    if (!ReadInputFile(path, kMaxFileBytes, text, readError)) {
        if (error) *error = readError;
        return std::nullopt;
    }
    std::istringstream in(std::move(text));
    return Read(in, path, error);
}

std::optional<InputRecording> InputRecording::Read(std::istream& in, const std::string& name, std::string* error) {
    InputRecording recording;
    std::string line;
    int64_t lineNumber = 0;
    bool headerSeen = false;
    // Captures the line number by reference, so the message names the line being read when it is
    // called.
    auto fail = [&](const std::string& why) -> std::optional<InputRecording> {
        if (error) *error = name + " line " + std::to_string(lineNumber) + ": " + why;
        return std::nullopt;
    };
    while (std::getline(in, line)) {
        ++lineNumber;
        // Lines ending in CR LF keep the CR after getline; without this a blank line of that kind
        // would not count as empty.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        // With exceptions turned off, a line that does not parse comes back as a discarded value,
        // tested next.
        const json j = json::parse(line, nullptr, false);
        if (j.is_discarded()) return fail(headerSeen ? "damaged (not a JSON line)" : "this is not an input recording");
        std::string problem;
        if (!headerSeen) {
            if (!ReadHeader(j, recording, &problem)) return fail(problem);
            headerSeen = true;
            continue;
        }
        std::optional<RecordedFrame> frame = ReadFrame(j, &problem);
        if (!frame) return fail(problem);
        // Frame numbers must strictly increase, but gaps are fine: 9 may follow 5, a second 5 may
        // not.
        if (!recording.frames.empty() && frame->frame <= recording.frames.back().frame)
            return fail("frame " + std::to_string(frame->frame) + " comes after frame " +
                        std::to_string(recording.frames.back().frame));
        recording.frames.push_back(std::move(*frame));
    }
    // Reaching the end of the input also stops the loop; bad() singles out a real read error, so a
    // partly read recording is not returned as complete.
    if (in.bad()) return fail("could not be read to the end");
    if (!headerSeen) {
        if (error) *error = name + ": is empty, not an input recording (its first line names the format)";
        return std::nullopt;
    }
    return recording;
}

std::string InputRecording::HeaderLine(const Vec2& windowSize) {
    json j;
    j["format"] = kFormat;
    j["version"] = kVersion;
    // Rounded to whole pixels, so a width of 1279.6 is stored as 1280.
    j["window"] = {std::lround(windowSize.x), std::lround(windowSize.y)};
    return j.dump();
}

std::string InputRecording::FrameLine(const RecordedFrame& frame) {
    json j;
    j["f"] = frame.frame;
    if (frame.time) j["t"] = *frame.time;
    j["dt"] = frame.dt;
    if (!frame.events.empty()) {
        json events = json::array();
        for (const InputEvent& e : frame.events) events.push_back(EventJson(e));
        j["ev"] = std::move(events);
    }
    // Text typed by the player may be anything; a broken character must not break the file.
    return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace engine
