// cricket: starts the game, or answers one support command about the saved preferences.
#include <malloc.h>

#include <csignal>
#include <iostream>
#include <optional>

#include "app/AdsSession.h"
#include "app/EventsCommands.h"
#include "app/FrameWatch.h"
#include "app/InningsLaunch.h"
#include "app/InputSession.h"
#include "app/MatchTrace.h"
#include "app/MiniGameEntry.h"
#include "app/Options.h"
#include "app/PracticeEntry.h"
#include "app/PrefsCommands.h"
#include "app/RemoteConfigSession.h"
#include "app/TournamentEntry.h"
#include "app/WindowedRun.h"
#include "app/script/ScriptRunner.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/HeadlessLoop.h"
#include "engine/core/Log.h"
#include "engine/core/MemoryReport.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/core/World.h"
#include "engine/save/MemoryPrefStore.h"
#include "engine/save/PlayerPrefs.h"
#include "engine/save/SqlitePrefStore.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/core/SceneNames.h"
#include "game/core/TutorialSteps.h"
#include "game/gameplay/ReplaySettings.h"
#include "game/gameplay/VariedBowling.h"
#include "game/modes/MatchModes.h"
#include "game/startup/StartupChain.h"
#include "scenes/GameScenes.h"
#include "services/analytics/EventLog.h"
#include "services/store/LocalStorePages.h"

namespace {
engine::World* gWorld = nullptr;

void OnSignal(int) {
    if (gWorld) gWorld->RequestQuit();
}

void PrintMemoryReport(const engine::World& world) {
    std::cout << engine::FormatMemoryReport(engine::MemoryLedger::Entries(), world.ObjectCount(),
                                            engine::ReadProcessMemory())
              << std::flush;
}
}  // namespace

int main(int argc, char** argv) {
    // glibc gives each thread that allocates (the font loader, the sound loaders, the renderer's
    // threads) an arena of its own, whose freed pages stay resident; two are shared instead.
    mallopt(M_ARENA_MAX, 2);
    // And freed heap goes back to the system as soon as 128 KiB lie free at its top: glibc's own
    // threshold climbs as the renderer's compiler frees large blocks, and the pages it keeps
    // then stay resident for the whole run.
    mallopt(M_TRIM_THRESHOLD, 128 * 1024);
    app::Options options;
    if (auto exitCode = app::ParseOptions(argc, argv, options)) return *exitCode;
    if (options.version) {
        std::cout << "cricket " << CRICKET_VERSION << "\n";
        return 0;
    }

    // --store names the save file; the analytics event log lives beside it.
    const std::string storePath = options.store.empty() ? engine::SqlitePrefStore::DefaultPath() : options.store;
    if (options.eventsDump) return app::DumpEvents(services::EventLog::PathBeside(storePath), std::cout);

    // A bot, headless or replayed match plays as a fresh install with the tutorial done, on
    // a store of its own, so a seeded run repeats exactly and the saved game is untouched.
    // A player's own match in the window is played on the saved game.
    // Recorded and replayed sessions are isolated the same way, so a replay meets the
    // same saved state (the easy-ball counter, the best score...) as its recording.
    // Scripted sessions too. --store plays any of them on that file instead.
    engine::MemoryPrefStore matchStore;
    const bool isolated = options.store.empty() && (options.bot || !options.replay.empty() || !options.record.empty() ||
                                                    !options.script.empty() || (options.headless && options.match()));
    // An isolated run never opens the saved game's file.
    const bool prefsCommand = options.prefsDump || !options.prefsSet.empty();
    std::optional<engine::SqlitePrefStore> store;
    if (!isolated || prefsCommand) store.emplace(storePath);
    engine::PlayerPrefs::Use(store ? static_cast<engine::PrefStore*>(&*store) : &matchStore);

    if (options.prefsDump) return app::DumpPrefs(*store, std::cout);
    if (!options.prefsSet.empty())
        return app::SetPref(*store, options.prefsSet[0], options.prefsSet[1], options.prefsSet[2], std::cerr);

    app::InputSession input;
    if (auto exitCode = input.Open(options)) return *exitCode;
    if (options.fps) input.Retime(static_cast<float>(1.0 / *options.fps));
    std::vector<app::script::ScriptLine> scriptLines;
    if (!options.script.empty())
        if (auto exitCode = app::script::LoadScript(options.script, scriptLines)) return *exitCode;

    app::AdsSession ads;
    if (auto exitCode = ads.Configure(options.adsConfig)) return *exitCode;
    app::RemoteConfigSession remoteConfig(options.remoteConfig);

    if (options.seed) engine::Random::Seed(*options.seed);

    if (isolated) {
        engine::PlayerPrefs::Use(&matchStore);
        app::WriteFreshInstall();
    } else if (!options.mode.empty() && app::TutorialDue()) {
        // A mode asked for by name is played as asked, tutorial or not.
        Constants::SetPrefs(PrefKeys::TutorialManager, TutorialStep::kDealOfferShown);
    }
    if (options.preciseTiming) Constants::SetPrefs(PrefKeys::PreciseTiming, 1);
    if (!options.bowling.empty()) Constants::SetPrefs(PrefKeys::BowlingVariety, options.bowling == "varied" ? 1 : 0);
    if (!options.bowler.empty()) {
        Constants::SetPrefs(PrefKeys::BowlingVariety, 1);
        for (const BowlerKind& kind : AllBowlers())
            if (options.bowler == kind.id) VariedBowling::faced = kind.type;
    }
    if (!options.difficulty.empty())
        Constants::SetPrefs(PrefKeys::Difficulty, options.difficulty == "easy"   ? 0
                                                  : options.difficulty == "hard" ? 2
                                                                                 : 1);
    // The bots, scripts, recordings and their playback keep their timing as it always was:
    // no instant replays unless asked for; a player's game follows the stored setting.
    if (!options.replays.empty())
        ReplaySettings::forced = options.replays == "on";
    else if (options.bot || !options.script.empty() || !options.replay.empty() || !options.record.empty() ||
             options.headless)
        ReplaySettings::forced = false;
    if (!options.timeOfDay.empty())
        Constants::SetPrefs(PrefKeys::TimeOfDay, options.timeOfDay == "evening" ? 1
                                                 : options.timeOfDay == "night" ? 2
                                                                                : 0);
    // A save that has not begun the tutorial starts with the tutorial's innings.
    const bool tutorial = options.mode.empty() && app::TutorialDue();
    const std::string beatYourBest = Rules(MatchMode::BeatYourBest).id;
    // The event log goes where the save does: beside its file, or in memory with it.
    app::AnalyticsSession analytics(isolated ? std::string() : services::EventLog::PathBeside(storePath));
    if (!options.trace.empty() && !engine::Trace::OpenFile(options.trace)) return 1;

    // A window plays through the sound device; headless runs stay silent and keep a log.
    engine::AudioSystem::SetPreferredOutput(options.headless ? engine::AudioOutput::Silent
                                                             : engine::AudioOutput::Device);

    engine::World world;
    gWorld = &world;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    // The player's launch in a window takes the whole start-up chain, consent dialog
    // included; automated runs go straight on (see docs/start-up.md).
    StartupChain::full = !options.headless && !options.match() && options.scene.empty() && options.replay.empty() &&
                         options.record.empty();
    StartupChain::askConsent = StartupChain::full && !isolated;
    scenes::RegisterAll(world.scenes());
    ads.Start(world, options.headless);
    // Store pages open in the desktop's browser only for a player at the window.
    services::LocalStorePages storePages(!options.headless && options.script.empty() && options.replay.empty());
    services::StorePages::Use(&storePages);
    remoteConfig.Start(world);
    if (!options.trace.empty()) app::TraceSounds(world);
    // Made before any scene, so each frame the script's step runs before the game's components.
    const bool tournament = options.mode == app::kTournamentMode;
    if (tournament && options.bot && options.script.empty()) {
        // The bot plays the tournament through its screen, as the script step does.
        std::string error;
        scriptLines.push_back(
            {1, "tournament",
             app::script::StepRegistry::Instance().Parse("tournament", {{std::to_string(*options.bot)}, ""}, error)});
    }
    app::script::ScriptRunner* script =
        scriptLines.empty()
            ? nullptr
            : &app::script::StartScript(world, options.script.empty() ? "--mode Tournament" : options.script,
                                        std::move(scriptLines));
    if (tournament) {
        app::LaunchTournament(world);
    } else if (options.scene == SceneName::kMiniGame) {
        app::LaunchMiniGame(world, options.bot);
    } else if (options.match()) {
        app::LaunchInnings(
            world, {tutorial ? beatYourBest : options.mode, options.balls, options.target, options.bot, tutorial});
    } else if (options.scene == SceneName::kActivity) {
        app::LaunchPractice(world);
    } else if (!options.scene.empty()) {
        if (!world.scenes().LoadScene(options.scene)) return 2;
    } else {
        // Start-up, then the main menu; the first time, the tutorial's innings comes first.
        // A ball limit or target with no mode is a practice innings, played at once.
        world.scenes().LoadScene(0);
        if (tutorial || options.balls || options.target)
            app::EnterInnings(world, {beatYourBest, options.balls, options.target, std::nullopt, tutorial});
    }

    app::FrameWatch frameWatch;
    if (!options.frameTimes.empty() && !frameWatch.Open(options.frameTimes)) return 1;
    int exitCode = 0;
    if (options.headless) {
        engine::LoopOptions loop;
        loop.frames = options.frames;
        if (options.fps) loop.frameSeconds = static_cast<float>(1.0 / *options.fps);
        input.Attach(loop);
        frameWatch.Attach(loop);
        const int64_t frames = engine::RunHeadless(world, loop);
        frameWatch.Finish(world);
        engine::log::Info("Stopped after " + std::to_string(frames) + " frames");
        if (options.memoryReport) PrintMemoryReport(world);
    } else {
        app::WindowedOptions windowed;
        windowed.frames = options.frames;
        windowed.screenshotPath = options.screenshot;
        windowed.quality = options.quality;
        if (!options.window.empty())
            app::ParseWindowSize(options.window, windowed.window.width, windowed.window.height);
        input.Attach(windowed);
        frameWatch.Attach(windowed);
        if (options.memoryReport) windowed.beforeClose = [](engine::World& w) { PrintMemoryReport(w); };
        exitCode = app::RunWindowed(world, windowed);
    }
    world.ApplicationQuit();
    engine::PlayerPrefs::Save();
    // A script that failed, did not get to its end before the run stopped, or whose last
    // changes were not saved.
    if (script && script->Close() != 0) exitCode = script->exitCode();
    // A file the run was asked to write that did not get everything fails the run.
    if (!engine::Trace::Close()) exitCode = 1;
    if (!frameWatch.Close()) exitCode = 1;
    if (!input.Close()) exitCode = 1;
    engine::PlayerPrefs::Use(nullptr);
    services::StorePages::Use(nullptr);
    gWorld = nullptr;
    return exitCode;
}
