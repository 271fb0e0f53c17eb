#pragma once
// The command line of `cricket`.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    int64_t frames = -1;     // -1: until the player quits
    std::string screenshot;  // PNG of the window after `frames` frames (30 if not given), then exit
    std::optional<uint64_t> seed;
    bool prefsDump = false;
    bool eventsDump = false;  // print the analytics event log as JSON lines and exit
    // The save file to play on (and its event log beside it) instead of the usual one,
    // or, for bot, script, headless and recorded runs, instead of a save in memory.
    std::string store;
    std::string script;                 // a script of steps to drive the interface with
    std::vector<std::string> prefsSet;  // KEY KIND VALUE, as given (a value may begin with "-")
    // Headless matches: a batting bot, the innings' set-up and the match trace.
    std::optional<float> bot;   // skill 0..1
    std::optional<int> balls;   // stop after this many deliveries are over
    std::string mode;           // "Chellenges", "BeatYourBest", "SingleWicket", "FiveOversMatch"
    std::optional<int> target;  // runs to win
    bool fast = false;          // no real-time pacing
    std::string trace;          // JSON-lines match trace
    std::string adsConfig;      // how the house adverts behave, unit by unit (JSON)
    std::string remoteConfig;   // the remote-configuration values and how fetches end (JSON)
    std::string scene;          // open this scene instead of the start-up chain
    // Input recording: the window's input with each frame's time goes to `record`;
    // `replay` plays such a file back instead of the player's input.
    std::string record;
    std::string replay;
    // Each frame's wall time in milliseconds, one line a frame, for the benchmarks.
    std::string frameTimes;
    // "low", "medium" or "high": the graphics quality to draw with, stored for later starts.
    std::string quality;
    // The window's size in logical pixels ("1024x600"); empty: 1280x720 (a replay: its own).
    std::string window;
    // At exit, what holds the process's memory, one owner a line.
    bool memoryReport = false;
    // Frames a second of headless and replayed runs (a replay is re-timed to it).
    std::optional<double> fps;
    // Turns the stored "Precise timing" setting on for this run's save.
    bool preciseTiming = false;
    std::string bowling;     // "classic" or "varied"; empty: as stored
    std::string difficulty;  // "easy", "normal" or "hard"; empty: as stored
    std::string bowler;      // one kind of varied bowler all innings ("fast", ..., "leg_spin"); empty: drawn
    std::string replays;     // "on" or "off": the instant replays this run; empty: by the kind of run
    std::string timeOfDay;   // "day", "evening" or "night" (floodlit); empty: as stored
    bool version = false;    // print the game's version and exit
    // A match goes straight into the batting scene.
    bool match() const { return bot.has_value() || !mode.empty(); }
};

// Fills `options`; returns an exit code when the program should stop at once
// (--help: 0; a command line that does not parse, or options that cannot go together: 2).
std::optional<int> ParseOptions(int argc, const char* const* argv, Options& options);

// "WIDTHxHEIGHT" with both within 320x240 .. 7680x4320: true and the two numbers.
bool ParseWindowSize(const std::string& value, int& width, int& height);

}  // namespace app
