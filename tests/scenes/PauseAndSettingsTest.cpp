// The pause screen over a match, and the settings screen's switches, language, name
// and store links.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Trace.h"
#include "engine/save/PlayerPrefs.h"
#include "engine/save/SqlitePrefStore.h"
#include "engine/ui/InputField.h"
#include "game/config/FirebaseDataFetcher.h"
#include "game/core/CommentarySystem.h"
#include "game/core/SoundManager.h"
#include "game/menus/PauseListner.h"
#include "game/menus/SettingsListner.h"
#include "game/modes/HudManager.h"
#include "game/modes/UIManager.h"
#include "game/ui/LanguageSelectionListner.h"
#include "game/ui/PlayerNameManager.h"
#include "services/store/LocalStorePages.h"
#include "tests/engine/save/TempDir.h"
#include "tests/scenes/HubWorld.h"

namespace {

using testing_support::HubWorld;

// A match under way in the batting scene (a stand-in), the in-match screen up.
struct InMatch : HubWorld {
    // The scene name is set before the load, so code started by the scene already finds it. The
    // frame lets the load take effect, and only then are the panels put in order, so nothing shown
    // during the load stays up.
    InMatch() {
        Constants::sceneName = "Gameplay";
        world.scenes().LoadScene("Gameplay");
        Frames(1);
        screens->HideAllPanels();
        screens->ShowPanel(ScreenId::kInMatch);
    }
};

TEST(Pause, FreezesTheMatchAndResumeLetsItGoOn) {
    InMatch m;
    MenuManager::Hud()->PauseButtonHandler(true);
    ASSERT_TRUE(m.Click("PauseButton"));
    ASSERT_TRUE(m.Shown(ScreenId::kPause));
    EXPECT_EQ(m.world.clock().timeScale(), 0);
    // Exact equality is right for this floating-point time: at scale 0 nothing is added to it,
    // however many frames Seconds(1) steps.
    const double frozenAt = m.world.clock().time();
    m.Seconds(1);
    EXPECT_EQ(m.world.clock().time(), frozenAt) << "no game time passes behind the pause";
    ASSERT_TRUE(m.Click("ResumeButton"));
    EXPECT_FALSE(m.Shown(ScreenId::kPause));
    EXPECT_EQ(m.world.clock().timeScale(), 1);
    EXPECT_TRUE(m.Shown(ScreenId::kInMatch));
}

TEST(Pause, RestartAndHomeLeaveTheMatchAtFullSpeedWithNoResultScreenStillToCome) {
    // The two ways out of a paused match, with the scene each must load and whether the player
    // ends up on the main menu.
    struct Case {
        const char* button;
        const char* scene;  // loaded next
        bool onTheMenu;
    };
    for (const Case c : {Case{"RestartButton", "Gameplay", false}, Case{"HomeButton", "MainMenu", true}}) {
        SCOPED_TRACE(c.button);
        InMatch m;
        // The counts are noted here and compared as differences below, so loads made while setting
        // up the match don't matter.
        const int gameplayLoads = m.loads["Gameplay"];
        const int menuLoads = m.loads["MainMenu"];
        // The match was decided a moment ago: its result screen and a change-mode popup are due.
        Constants::matchDecided = true;
        Constants::totalRuns = 14;
        // The result screen is due in 5 seconds and the popup in 4. After the one second stepped
        // next, 4 and 3 seconds are left, so both are still pending when the pause button is used.
        m.screens->ShowPanel(ScreenId::kLevelFailed, 5);
        MenuManager::GameplayUI()->Invoke("waitForPopup", 4);
        m.Seconds(1);
        m.screens->ShowPanel(ScreenId::kPause);
        ASSERT_TRUE(m.Click(c.button));
        EXPECT_EQ(m.world.clock().timeScale(), 1);
        EXPECT_FALSE(m.Shown(ScreenId::kPause));
        // These statics outlive the scene, so the button has to clear them itself, or the next
        // match would begin already decided with 14 runs on the board.
        EXPECT_FALSE(Constants::matchDecided);
        EXPECT_EQ(Constants::totalRuns, 0);
        // Ten seconds is longer than either remaining delay, so a timer that was not cancelled
        // would have fired by now and its screen would be caught below.
        m.Seconds(10);
        EXPECT_FALSE(m.Shown(ScreenId::kLevelFailed));
        EXPECT_FALSE(m.Shown(ScreenId::kChallengesPopup));
        EXPECT_FALSE(m.Shown(ScreenId::kMultiplayerPopup));
        EXPECT_EQ(m.world.clock().timeScale(), 1);
        EXPECT_EQ(m.world.scenes().activeSceneName(), c.scene);
        EXPECT_EQ(m.loads["Gameplay"] - gameplayLoads, c.onTheMenu ? 0 : 1);
        EXPECT_EQ(m.loads["MainMenu"] - menuLoads, c.onTheMenu ? 1 : 0);
        EXPECT_EQ(m.Shown(ScreenId::kMainMenu), c.onTheMenu);
        if (c.onTheMenu) {
            EXPECT_FALSE(m.Shown(ScreenId::kInMatch));
            EXPECT_FALSE(m.menu->fixedJoystickForGameplay->activeSelf());
        }
    }
}

// Both pictures are looked at, so a switch showing both or neither counts as neither on nor off,
// and a half-finished change fails whichever helper is used.
bool On(const SwitchImages& s) { return s.on->activeSelf() && !s.off->activeSelf(); }
bool Off(const SwitchImages& s) { return !s.on->activeSelf() && s.off->activeSelf(); }

TEST(Settings, SwitchesAndTheLanguageAreStoredAtOnceAndHoldAcrossARestart) {
    testing_support::TempDir dir;
    const std::string save = dir.File("prefs.db");
    {
        // The store is declared before the world so that it is destroyed after it; PlayerPrefs is
        // given only its address.
        engine::SqlitePrefStore store(save);
        HubWorld h;
        // This comes after the world is built because HubWorld brings preferences of its own; from
        // here on the game reads and writes the database file instead.
        engine::PlayerPrefs::Use(&store);
        Constants::WriteFirstRunDefaults();
        h.screens->ShowPanel(ScreenId::kSettings);
        auto& settings = h.On<SettingsListner>(ScreenId::kSettings);
        EXPECT_TRUE(On(settings.sound) && On(settings.music) && On(settings.commentary));
        for (const char* button : {"SoundButton", "MusicButton", "CommentaryButton", "HindiButton"})
            ASSERT_TRUE(h.Click(button)) << button;
        EXPECT_TRUE(Off(settings.sound) && Off(settings.music) && Off(settings.commentary));
        // The value is read from the store while the screen is still open, which shows that the
        // click saved it. The fallback of -1 differs from the expected 0, so a missing key can't
        // pass.
        EXPECT_EQ(store.GetInt(PrefKeys::SoundManager, -1), 0);
        EXPECT_EQ(store.GetInt(PrefKeys::LanguageIndex, -1), 1);
        // Music is clicked a second time and ends at 1 while sound and commentary stay at 0, so
        // the later checks can tell the three keys apart.
        ASSERT_TRUE(h.Click("MusicButton"));  // and back on
    }
    // The first world and store are gone with the block above. The only thing carried over is the
    // file, which is what a restart leaves.
    engine::SqlitePrefStore store(save);
    EXPECT_EQ(store.GetInt(PrefKeys::SoundManager, -1), 0);
    EXPECT_EQ(store.GetInt(PrefKeys::MusicManager, -1), 1);
    EXPECT_EQ(store.GetInt(PrefKeys::CommentaryManager, -1), 0);
    EXPECT_EQ(store.GetInt(PrefKeys::LanguageIndex, -1), 1);
    HubWorld h;
    engine::PlayerPrefs::Use(&store);
    h.screens->ShowPanel(ScreenId::kSettings);
    auto& settings = h.On<SettingsListner>(ScreenId::kSettings);
    EXPECT_TRUE(Off(settings.sound));
    EXPECT_TRUE(On(settings.music));
    EXPECT_TRUE(Off(settings.commentary));
    auto& chooser = h.On<LanguageSelectionListner>(ScreenId::kSettings);
    // The size is asserted before indexing. Box 0 belongs to English and box 1 to Hindi, the same
    // numbers that LanguageIndex stores.
    ASSERT_EQ(chooser.checkBoxes.size(), 2u);
    EXPECT_FALSE(chooser.checkBoxes[0]->activeSelf());
    EXPECT_TRUE(chooser.checkBoxes[1]->activeSelf());
    // The pause screen has switches of its own, and they must show the same stored values although
    // they were not clicked.
    h.screens->HidePanel(ScreenId::kSettings);
    h.screens->ShowPanel(ScreenId::kPause);
    auto& pause = h.On<PauseListner>(ScreenId::kPause);
    EXPECT_TRUE(Off(pause.sound));
    EXPECT_TRUE(On(pause.music));
}

TEST(Settings, NoStoredLanguageShowsNoTickUntilOneIsPicked) {
    HubWorld h;
    // The value -1 matches neither box index, so no box is ticked.
    h.prefs.SetInt(PrefKeys::LanguageIndex, -1);
    h.prefs.SetInt(PrefKeys::CommentaryManager, 0);
    h.screens->ShowPanel(ScreenId::kSettings);
    auto& chooser = h.On<LanguageSelectionListner>(ScreenId::kSettings);
    EXPECT_FALSE(chooser.checkBoxes[0]->activeSelf());
    EXPECT_FALSE(chooser.checkBoxes[1]->activeSelf());
    ASSERT_TRUE(h.Click("EnglishButton"));
    EXPECT_TRUE(chooser.checkBoxes[0]->activeSelf());
    EXPECT_EQ(h.prefs.GetInt(PrefKeys::LanguageIndex, -1), 0);
    EXPECT_EQ(h.prefs.GetInt(PrefKeys::CommentaryManager, -1), 0) << "picking a language leaves commentary off";
}

// The languages the commentator spoke, in order, from the trace.
std::vector<std::string> SpokenLanguages() {
    std::vector<std::string> out;
    for (const std::string& line : engine::Trace::Lines()) {
        // Each trace line is one JSON object. The event kind is tested before the language is
        // read, because other events need not carry one; on a mutable object, operator[] gives
        // null for a missing key, which equals no string.
        auto j = nlohmann::json::parse(line);
        if (j["ev"] == "commentary") out.push_back(j["language"]);
    }
    return out;
}

TEST(Settings, TurningCommentaryOnSpeaksTheLanguageShownAndEnglishWhenNoneIs) {
    // Each case gives the state before the commentary switch is clicked, then the index that must
    // be stored and the language code that must be spoken.
    struct Case {
        const char* what;
        std::string remote;  // game switches fetched first; empty: none
        int languageBefore;  // stored before, when nothing is fetched
        int languageAfter;
        std::string spoken;
    };
    const std::vector<Case> cases = {
        {"switched off remotely", R"({"Is_Commentary":false})", 0, 0, "en"},
        {"no language stored", "", -1, 0, "en"},
        {"Hindi chosen", "", 1, 1, "hi"},
        {"English chosen", "", 0, 0, "en"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The trace is opened anew for each case and closed at its end, so SpokenLanguages counts
        // only the line spoken in that case.
        engine::Trace::OpenMemory();
        HubWorld h;
        // Commentary starts at 0 so that the single click below turns it on.
        h.prefs.SetInt(PrefKeys::CommentaryManager, 0);
        h.prefs.SetInt(PrefKeys::LanguageIndex, c.languageBefore);
        engine::GameObject& voice = h.Object("Commentary");
        auto& commentary = voice.AddComponent<CommentarySystem>();
        commentary.playSound = voice.AddComponent<engine::AudioSource>();
        ASSERT_TRUE(CommentarySystem::FillFromIndex(commentary));
        if (!c.remote.empty()) {
            auto& fetcher = h.Object("FirebaseDataFetcher").AddComponent<FirebaseDataFetcher>();
            RemoteConfigVariable settings;
            settings.variableName = "Game_Settings";
            settings.fetchVariableType = FetchVariableType::JASON;
            fetcher.remoteConfigVariables = {settings};
            fetcher.FetchKeysFromFirebase({{"Game_Settings", c.remote}});
            // The fetched switch must have replaced the 0 stored above with -1. The fallback is 0
            // here, so a key that is simply missing fails. The click then has to bring the index
            // from -1 back to 0, and English is spoken.
            ASSERT_EQ(h.prefs.GetInt(PrefKeys::LanguageIndex, 0), -1);
        }
        h.screens->ShowPanel(ScreenId::kSettings);
        auto& chooser = h.On<LanguageSelectionListner>(ScreenId::kSettings);
        ASSERT_TRUE(h.Click("CommentaryButton"));
        EXPECT_EQ(h.prefs.GetInt(PrefKeys::CommentaryManager, -1), 1);
        EXPECT_EQ(h.prefs.GetInt(PrefKeys::LanguageIndex, -1), c.languageAfter);
        for (size_t i = 0; i < chooser.checkBoxes.size(); ++i)
            EXPECT_EQ(chooser.checkBoxes[i]->activeSelf(), static_cast<int>(i) == c.languageAfter) << i;
        // A shot is spoken after the click, without rebuilding the commentator, so the language
        // just stored must already be in use.
        commentary.PlayCommentrySound("shot_six1");
        EXPECT_EQ(SpokenLanguages(), std::vector<std::string>{c.spoken});
        engine::Trace::Close();
    }
}

TEST(Settings, TheMusicSwitchStopsAndStartsTheMenuMusicAtOnce) {
    HubWorld h;
    Constants::WriteFirstRunDefaults();
    engine::GameObject& root = h.Object("Sound Manager");
    auto& sound = root.AddComponent<SoundManager>();
    auto& music = h.Object("music", &root).AddComponent<engine::AudioSource>();
    // Looping keeps the source playing past the end of its clip, so when isPlaying() turns false
    // below, the switch is the cause.
    music.SetLoop(true);
    // The source and clips are assigned before the first frame, because the manager starts its
    // music once frames run.
    sound.playMusic = music;
    SoundManager::FillDefaultClips(sound);
    h.Frames(2);
    ASSERT_TRUE(music.isPlaying()) << "the menu music plays when the sound manager starts";
    h.screens->ShowPanel(ScreenId::kSettings);
    ASSERT_TRUE(h.Click("MusicButton"));
    EXPECT_FALSE(music.isPlaying());
    ASSERT_TRUE(h.Click("MusicButton"));
    EXPECT_TRUE(music.isPlaying());
}

TEST(Settings, StoreLinksAskTheServiceForTheGamesPagesAtFixedHttpsAddresses) {
    services::LocalStorePages pages(false);
    // The local service takes the place of the real one before the buttons are clicked. The world
    // lives in an inner block, so it is gone before the service is taken away again and pages is
    // destroyed.
    services::StorePages::Use(&pages);
    {
        HubWorld h;
        h.screens->ShowPanel(ScreenId::kSettings);
        ASSERT_TRUE(h.Click("RateUsButton"));
        ASSERT_TRUE(h.Click("MoreGamesButton"));
    }
    services::StorePages::Use(nullptr);
    // The order matters: the game's own page was asked for first, then the developer's.
    const std::vector<std::string> expected = {
        std::string(services::LocalStorePages::kGameAndroidBase) + SettingsListner::kAppId,
        services::LocalStorePages::kDeveloperAndroid};
    EXPECT_EQ(pages.requested(), expected);
    for (const std::string& url : pages.requested()) EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
    // An application id is a package name, never text that could reach a command.
    for (const char* bad : {"", "com.game; rm -rf ~", "com.game&x=1", "com/../x"})
        EXPECT_EQ(services::LocalStorePages::Address(services::StorePage::GameAndroid, bad), "") << bad;
}

TEST(PlayerName, NamesLoseControlCharactersStopAtSixteenAndAreNeverEmpty) {
    // What a player types and what must be kept. Nothing left after cleaning gives "YOU", and
    // longer names stop after 16 characters.
    struct Case {
        const char* typed;
        const char* stored;
    };
    // Only the control character itself goes, so ESC disappears while the printable "[31m" after
    // it stays. The Hindi name of 11 code points takes 31 bytes and is kept whole, which a limit
    // of 16 bytes would not allow.
    const std::vector<Case> cases = {
        {"", "YOU"},
        {"Ravi", "Ravi"},
        {"Ra\tvi\n", "Ravi"},
        {"\r\n\t", "YOU"},
        {"\x1b[31mRed", "[31mRed"},
        {"Del\x7f", "Del"},
        {"C1\xc2\x85name", "C1name"},      // NEXT LINE, a control character of its own
        {"Bad\xff\xfe utf8", "Bad utf8"},  // bytes that are no UTF-8
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOP"},
        {"  spaced  out  ", "  spaced  out  "},      // blanks are the player's own
        {"विराट कोहली", "विराट कोहली"},              // Hindi counts characters, not bytes
        {"अआइईउऊएऐओऔकखगघङचछज", "अआइईउऊएऐओऔकखगघङच"},  // 18 letters, 16 kept
        {"\xe2\x80\xa8line", "line"},                // LINE SEPARATOR
    };
    for (const Case& c : cases) EXPECT_EQ(PlayerNameManager::CleanName(c.typed), c.stored) << c.typed;
}

TEST(PlayerName, TheEditorShowsAndStoresTheCleanedNameAsItIsTyped) {
    HubWorld h;
    // The stored name still holds a tab, so cleaning has to happen when a name is shown as well as
    // when it is typed.
    h.prefs.SetString(PrefKeys::PlayerName, "Old\tName");
    h.screens->ShowPanel(ScreenId::kSettings);
    auto& names = h.On<PlayerNameManager>(ScreenId::kSettings);
    EXPECT_EQ(names.playerName->text, "OldName");
    names.mainInputField->SetText("Sachin\x07 Tendulkar Ramesh");
    const std::string stored = h.prefs.GetString(PrefKeys::PlayerName, "");
    // The expected value is worked out from the text the field holds now, not from the string
    // passed in, so the check stands even if the field shortens or changes its input.
    EXPECT_EQ(stored, PlayerNameManager::CleanName(names.mainInputField->text()));
    EXPECT_EQ(names.playerName->text, stored);
    EXPECT_LE(engine::InputField::CharacterCount(stored), 16);
    // An emptied field still stores "YOU", so a player who deletes everything is never left
    // without a name.
    names.mainInputField->SetText("");
    EXPECT_EQ(h.prefs.GetString(PrefKeys::PlayerName, ""), "YOU");
    EXPECT_EQ(names.playerName->text, "YOU");
}

}  // namespace
