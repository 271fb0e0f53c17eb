#pragma once
// Every key of the save format, in one place. The stored preferences are the
// game's only save: changing a key's text or kind breaks players' progress.
// Integers read as 0 when absent unless noted; "n" keys take a decimal number
// without leading zeros appended to their prefix.
#include <string>
#include <string_view>

namespace PrefKeys {

// --- settings ---
inline constexpr std::string_view SoundManager = "SoundManager";  // int: effects on (1) / off (0); first run 1
inline constexpr std::string_view MusicManager = "MusicManager";  // int: music on / off; first run 1
inline constexpr std::string_view CommentaryManager = "CommentaryManager";  // int: commentary on / off; first run 1
inline constexpr std::string_view CurrentBatToAvailable =
    "CurrentBatToAvailable";                                        // int: written 1 at first run, never read
inline constexpr std::string_view LanguageIndex = "LanguageIndex";  // int: 0 English, 1 Hindi, -1 none
inline constexpr std::string_view PlayerName = "PlayerName";        // string: display name, "YOU" when absent

// --- progress ---
inline constexpr std::string_view TutorialManager = "TutorialManager";              // int: first-run tutorial step 0..5
inline constexpr std::string_view TotalCash = "TotalCash";                          // int: the coin balance
inline constexpr std::string_view HighScoreBeatYourBest = "HighScoreBeatYourBest";  // int: best beat-your-best score
inline constexpr std::string_view HighScoreOnce = "HighScoreOnce";  // int: new-high-score sign stage 0..2
inline constexpr std::string_view LevelManager = "LevelManager";    // int: challenge levels cleared (wins stop at 49)
inline constexpr std::string_view EasyBall = "EasyBall";            // int: deliveries bowled easy so far

// --- items (customization) ---
inline constexpr std::string_view SelectedPlayer = "SelectedPlayer";
inline constexpr std::string_view SelectedKit = "SelectedKit";
inline constexpr std::string_view SelectedBat = "SelectedBat";
inline constexpr std::string_view SelectedOpponent = "SelectedOpponent";
inline std::string Player(int n) { return "Player" + std::to_string(n); }  // int: 1 when owned
inline std::string Kit(int n) { return "Kit" + std::to_string(n); }
inline std::string Bat(int n) { return "Bat" + std::to_string(n); }
inline std::string AdPlayers(int n) { return "Ad_Players" + std::to_string(n); }  // int: adverts watched toward item n
inline std::string AdKits(int n) { return "Ad_Kits" + std::to_string(n); }
inline std::string AdBats(int n) { return "Ad_Bats" + std::to_string(n); }

// --- rewards and deals ---
inline std::string Reward(int n) { return "Reward" + std::to_string(n); }  // int: adverts toward store coin pack n
// Deal and remove-ads counters use a per-counter prefix: prefix + n.
inline std::string Counter(std::string_view prefix, int n) { return std::string(prefix) + std::to_string(n); }
inline constexpr std::string_view Deal1 = "Deal1";
inline constexpr std::string_view Deal2 = "Deal2";

// --- timing and career statistics (kept beside the catalogue, never in it) ---
inline constexpr std::string_view PreciseTiming = "PreciseTiming";  // int: 1 grades the swing at its input's moment
// int: 0 classic bowling (the one bowler), 1 varied (pace and spin bowlers, lengths, movement)
inline constexpr std::string_view BowlingVariety = "BowlingVariety";
// int: 0 easy, 1 normal (the default), 2 hard: the varied bowlers' pace, movement and variety
inline constexpr std::string_view Difficulty = "Difficulty";
// int: 0 day (the default), 1 evening, 2 floodlit night: the light the ground is shown in
inline constexpr std::string_view TimeOfDay = "TimeOfDay";
// int: 0 hides the varied bowlers' pitch marker on normal (easy always shows it, hard never)
inline constexpr std::string_view PitchMarker = "PitchMarker";
// int: 0 turns off the instant replay after a four, six or wicket (absent reads 1: on)
inline constexpr std::string_view Replays = "Replays";
inline constexpr std::string_view HideTimingFeedback =
    "HideTimingFeedback";  // int: 1 hides "12 ms early" under the banner
// --- controls and accessibility (all off, or the default controls, when absent) ---
// string: the key (its name, "Space") or controller button ("A") that works an action.
inline std::string KeyBinding(std::string_view action) { return "Key_" + std::string(action); }
inline std::string PadBinding(std::string_view action) { return "Pad_" + std::string(action); }
inline constexpr std::string_view Captions = "Captions";                  // int: 1 shows commentary as captions
inline constexpr std::string_view SoundCaptions = "SoundCaptions";        // int: 1 captions the main sound cues too
inline constexpr std::string_view ReducedMotion = "ReducedMotion";        // int: 1 no shake, jelly, cuts, slow motion
inline constexpr std::string_view TextSize = "TextSize";                  // int: 100, 125 or 150 (%); 100 when absent
inline constexpr std::string_view OneButtonBatting = "OneButtonBatting";  // int: 1 the aim follows the ball
inline constexpr std::string_view HoldToSwing = "HoldToSwing";            // int: 1 swings on the press, not the let-go
// int: one career figure of a mode, e.g. "Career_FiveOversMatch_Runs".
inline std::string Career(std::string_view mode, std::string_view figure) {
    return "Career_" + std::string(mode) + "_" + std::string(figure);
}

// --- rating and adverts ---
inline constexpr std::string_view RateOnce = "Rate_Once";          // int: boundary-triggered rate prompt shown
inline constexpr std::string_view MainMenuRate = "MainMenu_Rate";  // int: 0 before the first main-menu rate check
inline constexpr std::string_view RateKey =
    "RATE_KEY";  // int: 1 while the game may ask for a rating (result screens read 0 when absent)
inline constexpr std::string_view AdsKey = "ADS_KEY";  // int: 1 while adverts show (absent reads 1)
inline constexpr std::string_view CPMenu = "CP_Menu";  // int: cross-promotion allowed (absent reads 1); never written
inline constexpr std::string_view GameSession = "GameSession";  // int: session counter

// --- world rank ---
inline constexpr std::string_view Number = "Number";  // int: set to 10099 when absent
inline constexpr std::string_view Rank = "Rank";      // int: set to 0 when absent

// --- mini game ---
inline constexpr std::string_view MiniGame1LevelManager = "MiniGame1_LevelManager";  // int: level 0..9
inline constexpr std::string_view MiniGameTutorial = "MiniGameTutorial";
inline constexpr std::string_view PowerManager = "PowerManager";    // int: hitting power, set to 2300 when absent
inline constexpr std::string_view BounceManager = "BounceManager";  // float: 0.3 when absent
inline constexpr std::string_view AvatarNumber = "AvatarNumber";

// --- spinning wheel ---
inline constexpr std::string_view PlayTime = "PlayTime";    // string: last spin, "01/01/2000 00:00:00" when absent
inline constexpr std::string_view FirstSpin = "FirstSpin";  // int: first reset ran (saved explicitly)
inline constexpr std::string_view UFreeSpins = "U_FreeSpins";
inline constexpr std::string_view LastSpinTime = "Last_SpinTime";  // string: "yyyy/MM/dd HH:mm:ss", written only
// int: the wheel's prizes won, one count each ("3 x Keys" adds 3)
inline constexpr std::string_view UKeys = "U_Keys";
inline constexpr std::string_view UPlanes = "U_Planes";
inline constexpr std::string_view UHoverBoards = "U_HoverBoards";

// --- consent, analytics and remote data ---
inline constexpr std::string_view ISPrivacyPolicyManged = "ISPrivacyPolicyManged";
inline constexpr std::string_view PrivacyPolicyAnalyticsSent = "PrivacyPolicyAnalyticsSent";
inline constexpr std::string_view PrivacyConsentAnswer =
    "PrivacyConsentAnswer";                                 // int: 1 agreed, 0 declined; absent: not answered
inline constexpr std::string_view TimeSpend = "TimeSpend";  // int: seconds played over all sessions (saved explicitly)
inline constexpr std::string_view Version = "Version";      // string: the app version last seen
inline std::string TROAS(std::string_view name) { return "tROAS" + std::string(name); }  // string: "0" when absent
// Remote-configuration variables are mirrored under their own names, and the
// analytics once-only guards under their state names ("Game_Started", "Tutoiral_Step1",
// ..., "StageStart" + n, ...); the analytics and remote-configuration code name them.
inline std::string StageStart(int n) { return "StageStart" + std::to_string(n); }
inline std::string StageEnd(int n) { return "StageEnd" + std::to_string(n); }
inline std::string Stage_Start(int n) { return "Stage_Start" + std::to_string(n); }
inline std::string Stage_End(int n) { return "Stage_End" + std::to_string(n); }

// --- tournament ---
// string: the tournament in progress (tier, overs, seed, the player's side, the results so
// far) as JSON; absent when none was started
inline constexpr std::string_view TournamentProgress = "TournamentProgress";
inline constexpr std::string_view TournamentTier = "TournamentTier";  // int: highest tier open, 0 club .. 2 world
// Career figures of the tournaments go under Career("Tournament", ...): Titles, Matches,
// Runs, Best, Sixes.

}  // namespace PrefKeys
