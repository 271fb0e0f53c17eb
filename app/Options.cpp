/*
 * Turns the command line into an Options value, or into an exit code when the program should stop.
 * ParseOptions first lifts the --prefs-set words out of the arguments, then lets CLI11 parse the
 * rest straight into the fields, and last refuses options that do not go together. Checks on a
 * single value hang on its option; rules between options wait until all are parsed, since they may
 * come in any order. On an error, `options` may already be partly filled.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <cmath>
#include <cstring>
#include <iostream>

#include "app/MatchSetup.h"
#include "app/TournamentEntry.h"

namespace app {
namespace {

// A file the game is asked to read or write: an empty name is a mistake, not "none".
const CLI::Validator kFileName(
    [](std::string& name) { return name.empty() ? std::string("the file name is empty") : std::string(); }, "FILE",
    "FileName");

// CLI::Range lets NaN through: every comparison with it is false.
const CLI::Validator kFiniteNumber(
    [](std::string& text) {
        double value = 0;
        // Infinity is refused along with NaN. A validator returns its complaint, so the empty
        // string below means the value is accepted.
        if (!CLI::detail::lexical_cast(text, value) || !std::isfinite(value)) return text + " is not a number";
        return std::string();
    },
    "", "FiniteNumber");

// --prefs-set takes its three words exactly as they are, so a key or a value may begin
// with "-"; a "--" may also stand before the value (KEY KIND -- VALUE). The words are
// taken out of `args` before the rest is parsed.
std::optional<int> TakePrefsSet(std::vector<const char*>& args, std::vector<std::string>& words) {
    // Starts at 1 to leave the program's name in place, which the later parse expects as its first
    // argument.
    for (size_t i = 1; i < args.size(); ++i) {
        if (std::strcmp(args[i], "--prefs-set") != 0) continue;
        // `words` must come in empty: words already there are taken as the sign of an earlier
        // --prefs-set.
        if (!words.empty()) {
            std::cerr << "--prefs-set can be given only once\n";
            return 2;
        }
        // `end` is the index of the value, or of the "--" before it. With --prefs-set at 1, KEY is
        // at 2, KIND at 3 and `end` starts at 4; for "volume int -- -5" it moves on to 5, where -5
        // stands.
        size_t end = i + 3;
        const bool separated = end < args.size() && std::strcmp(args[end], "--") == 0;
        if (separated) ++end;
        // Also catches a "--" with nothing after it, so a value that is itself "--" has to be
        // written as "-- --".
        if (end >= args.size()) {
            std::cerr << "--prefs-set needs KEY KIND VALUE (or KEY KIND -- VALUE for a value beginning with \"-\")\n";
            return 2;
        }
        // Copied into strings before the erase below shifts the arguments and changes what these
        // indexes point at.
        words = {args[i + 1], args[i + 2], args[end]};
        args.erase(args.begin() + static_cast<std::ptrdiff_t>(i), args.begin() + static_cast<std::ptrdiff_t>(end) + 1);
        // The argument after the erased ones now stands at `i`; stepping back lets the loop's
        // increment land on it, so a second --prefs-set right behind the first is still noticed.
        // `i` is at least 1 here and cannot wrap.
        --i;
    }
    return std::nullopt;
}

}  // namespace

bool ParseWindowSize(const std::string& value, int& width, int& height) {
    const size_t x = value.find('x');
    // Each side must have one to four characters. "1024x600" splits at 4 and leaves three for the
    // height, while "x600", "1024x" and "10240x600" fail here.
    if (x == std::string::npos || x == 0 || x + 1 >= value.size() || x > 4 || value.size() - x - 1 > 4) return false;
    // Everything but the first 'x' must be a digit, which rules out signs, spaces and a second
    // 'x'.
    for (size_t i = 0; i < value.size(); ++i)
        if (i != x && (value[i] < '0' || value[i] > '9')) return false;
    // At most four digits are left on each side, so stoi can neither throw nor overflow.
    width = std::stoi(value.substr(0, x));
    height = std::stoi(value.substr(x + 1));
    // The outputs are written before the range is tested: "100x100" returns false but leaves 100
    // in both, so callers must go by the result.
    return width >= 320 && width <= 7680 && height >= 240 && height <= 4320;
}

std::optional<int> ParseOptions(int argc, const char* const* argv, Options& options) {
    std::vector<const char*> args(argv, argv + argc);
    // Has to run before CLI11 sees the arguments, which would take a value such as "-5" for an
    // option.
    if (auto exitCode = TakePrefsSet(args, options.prefsSet)) return exitCode;

    CLI::App cli{"A cricket batting game"};
    cli.add_flag("--headless", options.headless, "Run with no window and no sound");
    // Negative counts are refused, so the default of -1 stays a reliable sign that no count was
    // given.
    cli.add_option("--frames", options.frames, "Stop after this many frames")->check(CLI::NonNegativeNumber);
    cli.add_option("--screenshot", options.screenshot,
                   "Write a PNG of the window after --frames frames (default 30) and exit")
        ->check(kFileName);
    cli.add_option("--seed", options.seed, "Seed the game's randomness for a repeatable run");
    cli.add_flag("--prefs-dump", options.prefsDump, "Print the saved preferences as JSON and exit");
    cli.add_flag("--events-dump", options.eventsDump, "Print the analytics event log as JSON lines and exit");
    cli.add_option("--store", options.store,
                   "Play on this save file (and the event log beside it) instead of the usual or in-memory one")
        ->check(kFileName);
    cli.add_option("--script", options.script, "Drive the interface with the steps in this file (see docs/scripts.md)")
        ->check(kFileName);
    // Only for --help: the words are taken out before parsing (see TakePrefsSet).
    std::vector<std::string> prefsSetHelp;
    cli.add_option("--prefs-set", prefsSetHelp, "Write one saved preference and exit: KEY int|float|string [--] VALUE")
        ->expected(3);
    cli.add_option("--bot", options.bot, "Bat with the built-in bot of this skill (0..1)")
        ->check(kFiniteNumber)
        ->check(CLI::Range(0.0, 1.0));
    cli.add_option("--balls", options.balls, "Stop once this many deliveries are over")->check(CLI::PositiveNumber);
    std::vector<std::string> modes = ModeIds();
    // The tournament is not among the ids from ModeIds, so its name is added for the check below
    // to accept it.
    modes.emplace_back(kTournamentMode);
    cli.add_option("--mode", options.mode, "Mode: Chellenges, BeatYourBest, SingleWicket, FiveOversMatch or Tournament")
        ->check(CLI::IsMember(modes));
    // Zero is allowed here, unlike for --balls, and stays distinct from no target because the
    // field is optional.
    cli.add_option("--target", options.target, "Runs to win")->check(CLI::NonNegativeNumber);
    cli.add_flag("--fast", options.fast, "No real-time pacing");
    cli.add_option("--trace", options.trace, "Write the match trace (JSON lines) to this file")->check(kFileName);
    cli.add_option("--ads-config", options.adsConfig, "How the house adverts behave, unit by unit (JSON file)")
        ->check(kFileName);
    cli.add_option("--remote-config", options.remoteConfig,
                   "Take the remote-configuration values from this JSON file (see docs/remote-configuration.md)")
        ->check(kFileName);
    cli.add_option("--scene", options.scene, "Open this scene (e.g. Gameplay, Preview) instead of the start-up chain");
    cli.add_option("--record", options.record, "Record the window's input and frame times to this file")
        ->check(kFileName);
    cli.add_option("--replay", options.replay,
                   "Play back input recorded with --record (windowed or --headless); the run ends with the "
                   "recording unless --frames says otherwise")
        ->check(kFileName);
    cli.add_option("--frame-times", options.frameTimes, "Write each frame's wall time (ms) to this file")
        ->check(kFileName);
    cli.add_option("--quality", options.quality, "Graphics quality low, medium or high (kept for later starts)")
        ->check(CLI::IsMember({"low", "medium", "high"}));
    cli.add_flag("--memory-report", options.memoryReport,
                 "At exit, print what holds the process's memory, one owner a line");
    cli.add_option("--fps", options.fps, "Frames a second of a headless or replayed run (1..1000)")
        ->check(kFiniteNumber)
        ->check(CLI::Range(1.0, 1000.0));
    cli.add_flag("--precise-timing", options.preciseTiming,
                 "Grade every swing at the moment of its input (stores the \"Precise timing\" setting)");
    cli.add_option("--bowling", options.bowling,
                   "Bowling classic (the one bowler) or varied (pace and spin); stores the setting")
        ->check(CLI::IsMember({"classic", "varied"}));
    cli.add_option("--difficulty", options.difficulty, "Difficulty easy, normal or hard; stores the setting")
        ->check(CLI::IsMember({"easy", "normal", "hard"}));
    cli.add_option("--time-of-day", options.timeOfDay,
                   "The ground's light: day, evening or night (floodlit); stores the setting")
        ->check(CLI::IsMember({"day", "evening", "night"}));
    cli.add_option(
           "--bowler", options.bowler,
           "Face one kind of bowler all innings: fast, fast_medium, medium, off_spin or leg_spin (varied bowling)")
        ->check(CLI::IsMember({"fast", "fast_medium", "medium", "off_spin", "leg_spin"}));
    cli.add_option("--replays", options.replays,
                   "Instant replays of fours, sixes and wickets, on or off (off for bots, scripts and replays)")
        ->check(CLI::IsMember({"on", "off"}));
    // Only the verdict is used here: the two numbers are dropped and options.window keeps the
    // text, so whoever needs the size parses it again. An empty text fails too, which lets an
    // empty field mean "not given".
    cli.add_option("--window", options.window, "The window's size, WIDTHxHEIGHT (320x240 to 7680x4320)")
        ->check([](const std::string& value) -> std::string {
            int w = 0, h = 0;
            return ParseWindowSize(value, w, h) ? "" : "a size WIDTHxHEIGHT from 320x240 to 7680x4320";
        });
    // A plain flag: unlike --help it does not end the parse, so the caller gets no exit code and
    // has to look at options.version.
    cli.add_flag("--version", options.version, "Print the game's version and exit");
    try {
        // The count comes from `args`, not argc, as --prefs-set may have taken four or five
        // arguments away.
        cli.parse(static_cast<int>(args.size()), args.data());
    } catch (const CLI::ParseError& e) {
        // --help and --version end well; every command line that does not parse is exit code 2.
        return cli.exit(e) == 0 ? 0 : 2;
    }
    // An empty string can stand for "not given" in these tests because kFileName refuses an empty
    // name.
    if (!options.record.empty() && !options.replay.empty()) {
        std::cerr << "--record and --replay cannot be used together: a replay is never recorded again\n";
        return 2;
    }
    if (!options.record.empty() && options.headless) {
        std::cerr << "--record records the game window's input; it cannot be used with --headless\n";
        return 2;
    }
    // A replay in the window may be re-timed, so "--replay run.rec --fps 30" passes while "--fps
    // 30" alone ends with 2.
    if (options.fps && !options.headless && options.replay.empty()) {
        std::cerr << "--fps sets the frame rate of a headless or replayed run; in the window the display sets it\n";
        return 2;
    }
    // The reverse of the rule for --fps: either a headless run or a replay is enough to refuse a
    // size.
    if (!options.window.empty() && (options.headless || !options.replay.empty())) {
        std::cerr << "--window sizes the game window; a headless run has none and a replay keeps its own\n";
        return 2;
    }
    if (!options.screenshot.empty() && options.headless) {
        std::cerr << "--screenshot needs the game window; it cannot be used with --headless\n";
        return 2;
    }
    // No exit code means that the program goes on with the filled options.
    return std::nullopt;
}

}  // namespace app
