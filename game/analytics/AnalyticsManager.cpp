/*
 * Turns game happenings into named events with small parameter lists, sent through analytics::Send
 * or analytics::SendCustom. Awake applies the stored consent before it initializes the analytics
 * service. Some events are guarded by preference keys and go out once per state, level or version,
 * while the others go out on every call. Play time is kept apart from the events, as a running
 * total in the preferences, brought up to date on resume and on quit.
 */
#include "game/analytics/AnalyticsManager.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/save/PlayerPrefs.h"
#include "game/core/AnalyticsSend.h"
#include "game/core/ConsentRecord.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"

namespace {

using services::EventParameter;
using LevelStates = AnalyticsManager::LevelStates;
using levelState = AnalyticsManager::levelState;

// A once-only guard: true (and the key now 1) the first time, false ever after. The
// key is stored before the event goes out, so a failed send is never tried again.
bool FirstTime(const std::string& key) {
    if (Constants::GetPref(key) != 0) return false;
    Constants::SetPrefs(key, 1);
    return true;
}

void StateEvent(const char* event, const std::string& state) { analytics::Send(event, {{"state", state}}); }

}  // namespace

// Built once and kept for the whole run, so the returned reference stays valid. The text also
// becomes part of some parameter names below.
const std::string& AnalyticsManager::AppVersion() {
    static const std::string version = CRICKET_APP_VERSION;
    return version;
}

void AnalyticsManager::Awake() {
    GenericSingletonClass::Awake();
    // The base class decides which object is the singleton; a duplicate stops here and does not
    // initialize the service again.
    if (instance.get() != this) return;
    // Until the player has answered the consent dialog, events stay on this machine.
    ConsentRecord::ApplyToAnalytics();
    if (serviceReady_) return;
    if (services::AnalyticsService* service = services::Analytics::service()) {
        service->Initialize([](bool available) {
            // Set whether or not the service is available, so an unavailable one is not
            // initialized again by a later Awake. The callback captures nothing and therefore does
            // not depend on this object still existing.
            serviceReady_ = true;
            engine::log::Info(available ? "Analytics service ready" : "Analytics service unavailable");
            engine::Trace::Event("analytics_ready", {{"available", available}});
        });
    }
}

void AnalyticsManager::OnApplicationPause(bool paused) {
    // The false report is the return to the game; going into the background adds nothing by
    // itself.
    if (!paused) userTimeSpent();
}

void AnalyticsManager::OnApplicationQuit() { userTimeSpent(); }

// --- the analytics service ---

void AnalyticsManager::FTF_Event_FirebaseAnalytics(const std::string& currentState) {
    FTF_Event_FirebaseAnalyticsWithDelay(currentState);
}
// The WithDelay methods hold no timer: each plain method calls its partner, which does the work
// within the same call.
void AnalyticsManager::FTF_Event_FirebaseAnalyticsWithDelay(const std::string& currentState) {
    // The state text is both the preference key and the value sent, so each distinct state goes
    // out once.
    if (FirstTime(currentState)) StateEvent("User_Behavior", currentState);
}

void AnalyticsManager::Sixathon_Event_FirebaseAnalytics(const std::string& currentState) {
    Sixathon_Event_FirebaseAnalyticsWithDelay(currentState);
}
void AnalyticsManager::Sixathon_Event_FirebaseAnalyticsWithDelay(const std::string& currentState) {
    // The key is stored but not tested, so repeats are sent again. It is the bare state name, as
    // in the FTF event above: a name used here first would make FirstTime fail there, so names
    // must differ between the two.
    Constants::SetPrefs(currentState, 1);
    StateEvent("Sixathon", currentState);
}

void AnalyticsManager::BYB_Event_FirebaseAnalytics(const std::string& currentState) {
    BYB_Event_FirebaseAnalyticsWithDelay(currentState);
}
void AnalyticsManager::BYB_Event_FirebaseAnalyticsWithDelay(const std::string& currentState) {
    // Marks the state without testing it, like the Sixathon event, and shares the same bare key
    // names.
    Constants::SetPrefs(currentState, 1);
    StateEvent("BYB", currentState);
}

void AnalyticsManager::ItemUnlocked(const std::string& itemName, int index) { ItemUnlockedWithDelay(itemName, index); }
void AnalyticsManager::ItemUnlockedWithDelay(const std::string& itemName, int index) {
    // The item name is the parameter's name and the index its text value: item "Bat" with index 3
    // sends Bat = "3".
    analytics::Send("Game_Items", {{itemName, std::to_string(index)}});
}

void AnalyticsManager::TotalScoreBeatYourBest(int highScore) { BallFill_MenuClaimedWithDelay(highScore); }
void AnalyticsManager::BallFill_MenuClaimedWithDelay(int highScore) {
    analytics::Send("High_Score_BeatYourBest", {{"High_Score ", std::to_string(highScore)}});
}

void AnalyticsManager::DealPacks(const std::string& dealpack) { DealPacksWithDelay(dealpack); }
void AnalyticsManager::DealPacksWithDelay(const std::string& dealpack) {
    analytics::Send("DealPacks", {{"DealPackState", dealpack}});
}

void AnalyticsManager::MatchPlayed(const std::string& matchName, LevelStates lvlstate) {
    MatchPlayedWithDelay(matchName, lvlstate);
}
void AnalyticsManager::MatchPlayedWithDelay(const std::string& matchName, LevelStates lvlstate) {
    // Only these two states are sent; any other LevelStates value is dropped silently.
    if (lvlstate == LevelStates::startedMatch)
        analytics::Send("Matches_Info", {{"startedMatch", matchName}});
    else if (lvlstate == LevelStates::endMatch)
        analytics::Send("Matches_Info", {{"endMatch", matchName}});
}

void AnalyticsManager::ButtonClicked(const std::string& itemName) { ButtonClickedWithDelay(itemName); }
void AnalyticsManager::ButtonClickedWithDelay(const std::string& itemName) {
    analytics::Send("Button_Clicked", {{"Click_State", itemName}});
}

void AnalyticsManager::InappButtonClicked(const std::string& itemName, LevelStates lvlstate) {
    InappButtonClickedWithDelay(itemName, lvlstate);
}
void AnalyticsManager::InappButtonClickedWithDelay(const std::string& itemName, LevelStates lvlstate) {
    // Clicks and successes share one event and differ in the parameter name; other states send
    // nothing.
    if (lvlstate == LevelStates::clickState)
        analytics::Send("Store_Inapps", {{"Click_State", itemName}});
    else if (lvlstate == LevelStates::sucessState)
        analytics::Send("Store_Inapps", {{"Success_State", itemName}});
}

void AnalyticsManager::TutorialAnalysis(const std::string& itemName) { TutorialAnalysisWithDelay(itemName); }
void AnalyticsManager::TutorialAnalysisWithDelay(const std::string& itemName) {
    analytics::Send("Tutorial_Playing", {{"Tutorial_State", itemName}});
}

void AnalyticsManager::GameplayWithNet(const std::string& state) { GameplayWithNetWithDelay(state); }
void AnalyticsManager::GameplayWithNetWithDelay(const std::string& state) {
    analytics::Send("GameInternet_Status", {{"Internet_State", state}});
}

void AnalyticsManager::LevelsAnalytics(int levelno, LevelStates lvlstate) {
    LevelsAnalyticsWithDelay(levelno, lvlstate);
}
void AnalyticsManager::LevelsAnalyticsWithDelay(int levelno, LevelStates lvlstate) {
    // Starting and ending have separate keys, so level 5 can send one "started" and one "ended",
    // however often it is replayed.
    if (lvlstate == LevelStates::ended) {
        if (FirstTime(PrefKeys::StageEnd(levelno))) analytics::Send("Levels", {{"ended", std::to_string(levelno)}});
    } else if (lvlstate == LevelStates::started) {
        if (FirstTime(PrefKeys::StageStart(levelno))) analytics::Send("Levels", {{"started", std::to_string(levelno)}});
    }
}

// --- the custom-event service ---

void AnalyticsManager::MoreGamesQuit() { analytics::SendCustom("AdOnGameEnd", {{"Status", "Quited"}}); }
void AnalyticsManager::MoreGamesCancel() { analytics::SendCustom("AdOnGameEnd", {{"Status", "Cancel"}}); }
void AnalyticsManager::MoreGamesMore() { analytics::SendCustom("AdOnGameEnd", {{"Status", "MoreGamesList"}}); }
void AnalyticsManager::PrivacyPolicyConsentYes() { analytics::SendCustom("PrivacyPolicy", {{"Consent", "Agree"}}); }
void AnalyticsManager::PrivacyPolicyConsentNo() { analytics::SendCustom("PrivacyPolicy", {{"Consent", "no"}}); }
void AnalyticsManager::PrivacyPolicyDocumentReading() {
    analytics::SendCustom("PrivacyPolicy", {{"Consent", "Policy"}});
}
void AnalyticsManager::HouseAdsNameEvent(const std::string& name) {
    analytics::SendCustom("HouseAds", {{"GameName", name}});
}
void AnalyticsManager::HouseAds_SpecificGameEvent_Click(const std::string& name, const std::string& input) {
    analytics::SendCustom("InHouseAd", {{name, input}});
}
// Numbers in custom events are widened to int64_t, unlike the item index and level numbers above,
// which go out as text.
void AnalyticsManager::otherads(int adcompany) { analytics::SendCustom("OtherAds", {{"Adtype", int64_t{adcompany}}}); }
void AnalyticsManager::adsServed(const std::string& type) {
    // The version sits in the parameter name, not in the value: version "1.2" gives the name
    // "Version | v_1.2 |", so each version is counted under its own name.
    analytics::SendCustom("Ads-Analysis", {{"Version | v_" + AppVersion() + " |", type}});
}

void AnalyticsManager::currentVersion() {
    // Sends once per change of version: a stored "1.2" is silent while the game is 1.2, and the
    // first call under 1.3 sends and stores "1.3".
    if (engine::PlayerPrefs::GetString(PrefKeys::Version, "") == AppVersion()) return;
    analytics::SendCustom("GameVersion", {{"Version", AppVersion()}});
    Constants::SetPrefsString(PrefKeys::Version, AppVersion());
}

void AnalyticsManager::GameStartStatus() { analytics::SendCustom("GameStart", {{"State", "Started"}}); }
void AnalyticsManager::InternetConnection(bool check) { analytics::SendCustom("isInternet", {{"connected", check}}); }
void AnalyticsManager::characterUnlock(int characterId) {
    analytics::SendCustom("characterUnlock", {{"Status", int64_t{characterId}}});
}
void AnalyticsManager::characterDeath(int levelId, int characterId) {
    // The level id is the parameter's name and the character id its value, both as text.
    analytics::SendCustom("characterDeathRatio", {{std::to_string(levelId), std::to_string(characterId)}});
}
void AnalyticsManager::miniEvents(const std::string& events, const std::string& status) {
    analytics::SendCustom(events, {{"status", status}});
}
// Only the state goes out, as its integer value, so reordering rewardedstate would change the
// meaning of the numbers sent. The player and level arguments are ignored.
void AnalyticsManager::rewarded_watch(rewardedstate gamestate, int /*playerID*/, int /*levelno*/) {
    analytics::SendCustom("rewarded_watch", {{"state", int64_t{static_cast<int>(gamestate)}}});
}

void AnalyticsManager::LevelStatus(levelState levelstate, int levelNumber) {
    // Sends an event unless its key is already set. Here the key is stored after the send, the
    // reverse of FirstTime, so a send that does not return normally leaves the key unset.
    auto guarded = [&](const char* stateName, const std::string& key) {
        if (Constants::GetPref(key) != 0) return;
        analytics::SendCustom("Levels", {{stateName, int64_t{levelNumber}}});
        Constants::SetPrefs(key, 1);
    };
    switch (levelstate) {
        case levelState::LEVEL_STARTED:
            guarded("LEVEL_STARTED", PrefKeys::Stage_Start(levelNumber));
            break;
        case levelState::HIGH_LEVEL_STARTED:
            // Shares its key with LEVEL_STARTED: once level 12 has been sent under either name,
            // the other is silent for level 12. The two ended states share a key in the same way.
            guarded("HIGH_LEVEL_STARTED", PrefKeys::Stage_Start(levelNumber));
            break;
        case levelState::LEVEL_ENDED:
            guarded("LEVEL_ENDED", PrefKeys::Stage_End(levelNumber));
            break;
        case levelState::HIGH_LEVEL_ENDED:
            guarded("HIGH_LEVEL_ENDED", PrefKeys::Stage_End(levelNumber));
            break;
        case levelState::OTHER_MODES:
            // Here levelNumber is a flag and not a level: 0 sends "Started" and any other value
            // "Ended". No key guards it, so every call sends.
            analytics::SendCustom("Levels", {{"OTHER_MODES", levelNumber != 0 ? "Ended" : "Started"}});
            break;
        // Accepted, but sends nothing.
        case levelState::BALL_UNLOCKED_NUMBER:
            break;
    }
}

void AnalyticsManager::rateus() { analytics::SendCustom("RATEUS"); }
void AnalyticsManager::moregames() { analytics::SendCustom("moregames"); }
void AnalyticsManager::AdsLoadStatus(const std::string& loc) {
    analytics::SendCustom("AdsLoadStatus", {{"state_" + AppVersion(), loc}});
    // Each call therefore sends two events, the load status and then GameStart.
    GameStartStatus();
}
void AnalyticsManager::InHouseLoadStatus(const std::string& loc) {
    analytics::SendCustom("InHouseLoadStatus", {{"state", loc}});
}
void AnalyticsManager::languageSelect(const std::string& lang) { analytics::SendCustom("Language", {{"name", lang}}); }
void AnalyticsManager::AutoFire(const std::string& itemName, bool status) {
    // The item name becomes the parameter's name, so each item is reported separately.
    analytics::SendCustom("AutoFire", {{itemName, status}});
}
void AnalyticsManager::MatchesWon() { analytics::SendCustom("MatchesWon", {{"WinCount", "win"}}); }
void AnalyticsManager::MatchesLoss() { analytics::SendCustom("MatchesLoss", {{"LossCount", "loss"}}); }
void AnalyticsManager::crossPromotionAnalysis(const std::string& status) {
    analytics::SendCustom("CrossPromotion", {{"Status", status}});
}

// Adds the whole seconds since the last count. With 60 already counted and the clock at 65.8, the
// floor is 65, so 5 are added and a stored total of 100 becomes 105. The remaining 0.8 is not
// lost, because the next difference is taken from 65.
void AnalyticsManager::userTimeSpent() {
    const auto now = static_cast<int64_t>(std::floor(world().clock().unscaledTime()));
    const int64_t added = now - countedSeconds_;
    // Nothing is written when no full second has passed, or when the clock reads lower than the
    // last count.
    if (added <= 0) return;
    countedSeconds_ = now;
    Constants::SetPrefs(PrefKeys::TimeSpend, Constants::GetPref(PrefKeys::TimeSpend) + static_cast<int32_t>(added));
    // Saved at once, since one of the callers is the quit handler and no later save can be counted
    // on.
    engine::PlayerPrefs::Save();
}
