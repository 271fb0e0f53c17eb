#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace app {

std::optional<int> ParseOptions(int argc, const char* const* argv, Options& options) {
    CLI::App cli{"A cricket batting game"};
    cli.add_flag("--headless", options.headless, "Run with no window and no sound");
    cli.add_option("--frames", options.frames, "Stop after this many frames")->check(CLI::NonNegativeNumber);
    cli.add_option("--screenshot", options.screenshot,
                   "Write a PNG of the window after --frames frames (default 30) and exit");
    cli.add_option("--seed", options.seed, "Seed the game's randomness for a repeatable run");
    cli.add_flag("--prefs-dump", options.prefsDump, "Print the saved preferences as JSON and exit");
    cli.add_option("--prefs-set", options.prefsSet, "Write one saved preference and exit: KEY int|float|string VALUE")
        ->expected(3)
        ->allow_extra_args(false);
    cli.add_option("--bot", options.bot, "Bat with the built-in bot of this skill (0..1)")->check(CLI::Range(0.0, 1.0));
    cli.add_option("--balls", options.balls, "Stop once this many deliveries are over")->check(CLI::PositiveNumber);
    cli.add_option("--mode", options.mode, "Mode: Chellenges, BeatYourBest, SingleWicket or FiveOversMatch")
        ->check(CLI::IsMember({"Chellenges", "BeatYourBest", "SingleWicket", "FiveOversMatch"}));
    cli.add_option("--target", options.target, "Runs to win")->check(CLI::NonNegativeNumber);
    cli.add_flag("--fast", options.fast, "No real-time pacing");
    cli.add_option("--trace", options.trace, "Write the match trace (JSON lines) to this file");
    cli.add_option("--scene", options.scene, "Open this scene (e.g. Gameplay, Preview) instead of the start-up chain");
    cli.add_option("--record", options.record, "Record the window's input and frame times to this file");
    cli.add_option("--replay", options.replay, "Play back input recorded with --record (windowed or --headless)");
    cli.add_option("--frame-times", options.frameTimes, "Write each frame's wall time (ms) to this file");
    cli.add_option("--quality", options.quality, "Graphics quality low, medium or high (kept for later starts)")
        ->check(CLI::IsMember({"low", "medium", "high"}));
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }
    if (!options.record.empty() && !options.replay.empty()) {
        std::cerr << "--record and --replay cannot be used together: a replay is never recorded again\n";
        return 2;
    }
    if (!options.record.empty() && options.headless) {
        std::cerr << "--record records the game window's input; it cannot be used with --headless\n";
        return 2;
    }
    return std::nullopt;
}

}  // namespace app
