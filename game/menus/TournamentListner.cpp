/*
 * Runs the whole tournament screen as one set of texts and buttons that is refilled for the
 * current view. Show sets view_ and calls Refresh, which clears the texts and hands over to the
 * Fill method of that view; each Fill method also picks the buttons to show. The tournament itself
 * lives in TournamentStore and the match under way in TournamentMatch, and both are read again at
 * each fill. The object itself keeps the view, the chosen tier and overs, and trophyDue_, which
 * carries the win of the title from the result view to the trophy view.
 */
#include "game/menus/TournamentListner.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/core/Constants.h"
#include "game/core/ScreenIds.h"
#include "game/modes/MatchExit.h"
#include "game/tournament/TournamentMatch.h"
#include "game/tournament/TournamentStore.h"
#include "game/ui/MenuManager.h"
#include "game/ui/ScreenManager.h"

namespace {

using namespace tournament;

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

// Runs per six balls: 25 off 12 gives 6.0 * 25 / 12 = "12.50". With no balls the rate is "0.00"
// instead of a division by zero.
std::string RequiredRate(int runs, int balls) {
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", balls > 0 ? 6.0 * runs / balls : 0.0);
    return text;
}

// Adds up the coins by replaying the tournament, because Payout takes the progress as it stood
// before a result. For three results it is called with none, then the first, then the first two
// already played. The other fields of the copy stay as they are now.
int Collected(const Progress& progress) {
    int coins = 0;
    Progress before = progress;
    for (size_t i = 0; i < progress.results.size(); ++i) {
        before.results.assign(progress.results.begin(), progress.results.begin() + static_cast<long>(i));
        coins += TournamentStore::Payout(before, progress.results[i]);
    }
    return coins;
}

}  // namespace

TournamentListner::TournamentListner() {
    Expose("ChooseClub", &TournamentListner::ChooseClub);
    Expose("ChooseNational", &TournamentListner::ChooseNational);
    Expose("ChooseWorld", &TournamentListner::ChooseWorld);
    Expose("ChooseOvers2", &TournamentListner::ChooseOvers2);
    Expose("ChooseOvers5", &TournamentListner::ChooseOvers5);
    Expose("ChooseOvers10", &TournamentListner::ChooseOvers10);
    Expose("StartTournament", &TournamentListner::StartTournament);
    Expose("ShowFixtures", &TournamentListner::ShowFixtures);
    Expose("ShowTables", &TournamentListner::ShowTables);
    Expose("ShowBracket", &TournamentListner::ShowBracket);
    Expose("ShowTrophy", &TournamentListner::ShowTrophy);
    Expose("NextMatch", &TournamentListner::NextMatch);
    Expose("NewTournament", &TournamentListner::NewTournament);
    Expose("PlayMatch", &TournamentListner::PlayMatch);
    Expose("ContinueAfterMatch", &TournamentListner::ContinueAfterMatch);
    Expose("Back", &TournamentListner::Back);
}

// The phase of the match decides the view, so the screen opens at the right step when the player
// comes back from playing. Only without a match in hand does the saved tournament decide.
void TournamentListner::OnEnable() {
    switch (TournamentMatch::Current().phase) {
        case TournamentMatch::Phase::PreMatch:
            view_ = View::PreMatch;
            break;
        case TournamentMatch::Phase::SuperOver:
            view_ = View::SuperOver;
            break;
        case TournamentMatch::Phase::PostMatch:
            view_ = View::PostMatch;
            break;
        case TournamentMatch::Phase::Batting:
            // Left half-way: the fixture is played again from its start.
            TournamentMatch::Leave();
            [[fallthrough]];
        case TournamentMatch::Phase::None:
            // The trophy view outlives a hide and show of the screen; any other view gives way to
            // the fixtures, or to the setup when nothing is saved.
            if (view_ != View::Trophy) view_ = TournamentStore::Load() ? View::Fixtures : View::Setup;
            break;
    }
    Refresh();
}

void TournamentListner::Show(View view) {
    view_ = view;
    Refresh();
}

// Each view fills only some of the texts, so whatever it leaves alone must be emptied first, or
// the tables would stay on behind the fixtures.
void TournamentListner::Clear() {
    for (auto* text : {&title, &subtitle, &left, &right, &info}) SetText(*text, "");
    for (auto& c : columns) SetText(c, "");
    for (auto& c : columnsAfter) SetText(c, "");
}

// Everything is hidden before the listed buttons are shown, so a view names only what it needs.
// The enum value is the index into buttons, so the two orders must match; unset slots are skipped.
void TournamentListner::ShowButtons(std::initializer_list<Button> shown) {
    for (auto& b : buttons)
        if (b) b->gameObject().SetActive(false);
    for (Button b : shown)
        if (auto& button = buttons[static_cast<size_t>(b)]) button->gameObject().SetActive(true);
}

// A Fill method that finds no saved tournament calls Show(View::Setup), which comes back in here
// and clears again. That ends after one extra round, because FillSetup does not need a saved
// tournament.
void TournamentListner::Refresh() {
    Clear();
    switch (view_) {
        case View::Setup:
            return FillSetup();
        case View::Fixtures:
        case View::Tables:
        case View::Bracket:
            return FillHub();
        case View::PreMatch:
            return FillPreMatch(false);
        case View::SuperOver:
            return FillPreMatch(true);
        case View::PostMatch:
            return FillPostMatch();
        case View::Trophy:
            return FillTrophy();
    }
}

void TournamentListner::FillSetup() {
    const int open = static_cast<int>(TournamentStore::UnlockedTier());
    // Pulls an earlier choice down to the highest open tier, so that StartTournament cannot pick
    // up a locked one from tier_.
    if (tier_ > open) tier_ = open;
    SetText(title, "TOURNAMENT");
    std::string tiers;
    for (int t = 0; t < kTierCount; ++t) {
        const TierRules& rules = Rules(static_cast<Tier>(t));
        tiers += std::string(t == tier_ ? "> " : "  ") + rules.title + "   " + std::to_string(rules.winCoins) +
                 " a win, " + std::to_string(rules.titleCoins) + " for the title" + (t > open ? "   (locked)" : "") +
                 "\n";
    }
    SetText(subtitle, "Eight sides, two groups, semi-finals and a final");
    SetText(left, "CHOOSE A TIER\n" + tiers + "\nOVERS A SIDE: " + std::to_string(overs_));
    const TournamentStore::Record record = TournamentStore::ReadRecord();
    SetText(right, "YOUR TOURNAMENT RECORD\nTitles " + std::to_string(record.titles) + "\nMatches " +
                       std::to_string(record.matches) + "\nRuns " + std::to_string(record.runs) + "\nHighest score " +
                       std::to_string(record.best) + "\nSixes " + std::to_string(record.sixes));
    ShowButtons({Button::Club, Button::National, Button::World, Button::Overs2, Button::Overs5, Button::Overs10,
                 Button::Start, Button::Back});
    // Counts up from Button::Club, so the three tier buttons must stay next to each other in the
    // enum, in tier order. With open at 1, the first two can be pressed and the third is greyed.
    for (int t = 0; t < kTierCount; ++t)
        if (auto& b = buttons[static_cast<size_t>(Button::Club) + static_cast<size_t>(t)])
            b->SetInteractable(t <= open);
}

// Serves the fixtures, tables and bracket views, which share the title, the subtitle and the
// buttons and differ only in the body.
void TournamentListner::FillHub() {
    const std::optional<Progress> progress = TournamentStore::Load();
    if (!progress) return Show(View::Setup);
    const TierRules& rules = Rules(progress->tier);
    SetText(title, rules.title);
    const Status status = progress->StatusNow();
    SetText(subtitle, std::to_string(progress->overs) + " overs a side" +
                          (status == Status::Champion     ? "  -  CHAMPIONS"
                           : status == Status::Eliminated ? "  -  OUT OF THE TOURNAMENT"
                                                          : ""));
    if (view_ == View::Fixtures) SetText(left, TournamentText::Fixtures(*progress));
    if (view_ == View::Bracket) SetText(left, TournamentText::Bracket(*progress));
    if (view_ == View::Tables) {
        const auto a = TournamentText::TableColumns(*progress, GroupTable(0, progress->results));
        const auto b = TournamentText::TableColumns(*progress, GroupTable(1, progress->results));
        // Both groups are walked with the size of the first, and the same index picks the text
        // columns, so all of them need at least that many entries.
        for (size_t i = 0; i < a.size(); ++i) {
            SetText(columns[i], a[i]);
            SetText(columnsAfter[i], b[i]);
        }
        SetText(info, "GROUP A above, GROUP B below: the first two go through");
    }
    // Next is offered only while there is still something to play, and the trophy tab only to the
    // champion. A finished tournament offers a new one instead.
    if (status == Status::Playing)
        ShowButtons({Button::FixturesTab, Button::TablesTab, Button::BracketTab, Button::Next, Button::Back});
    else if (status == Status::Champion)
        ShowButtons({Button::FixturesTab, Button::TablesTab, Button::BracketTab, Button::TrophyTab,
                     Button::NewTournament, Button::Back});
    else
        ShowButtons({Button::FixturesTab, Button::TablesTab, Button::BracketTab, Button::NewTournament, Button::Back});
}

// Shows the chase to come, for the match proper or for its super over. The flag changes the title
// and the scorecard; target and balls come from TournamentMatch in both cases.
void TournamentListner::FillPreMatch(bool superOver) {
    const std::optional<Progress> progress = TournamentStore::Load();
    if (!progress) return Show(View::Setup);
    const TournamentMatch::State& match = TournamentMatch::Current();
    const std::vector<Team> teams = progress->Teams();
    // Opponent gives an index into the team list, where the player's side is taken to be entry 0.
    const Team& opponent = teams[static_cast<size_t>(Opponent(match.fixture))];
    // The super over is tested first because it can follow a match of any stage. Wrapping the
    // stage id in std::string makes the comparison one of characters.
    SetText(title, superOver                                              ? "SUPER OVER"
                   : std::string(StageId(match.fixture.stage)) == "group" ? "GROUP MATCH"
                   : match.fixture.stage == Stage::Semi                   ? "SEMI-FINAL"
                                                                          : "FINAL");
    SetText(subtitle, teams[0].name + " v " + opponent.name);
    const InningsCard& card = superOver ? match.superOver : match.innings;
    SetText(left, TournamentText::Scorecard(*progress, card, Opponent(match.fixture)));
    const int target = TournamentMatch::Target();
    const int balls = TournamentMatch::Balls();
    SetText(right, "TARGET " + std::to_string(target) + "\noff " + std::to_string(balls) + " balls (" +
                       OversText(balls) + " overs)\nREQUIRED RATE " + RequiredRate(target, balls) +
                       "\n\nThe bowlers vary every over");
    ShowButtons({Button::Play, Button::Back});
}

void TournamentListner::FillPostMatch() {
    const std::optional<Progress> progress = TournamentStore::Load();
    if (!progress) return Show(View::Setup);
    const TournamentMatch::State& match = TournamentMatch::Current();
    const std::vector<Team> teams = progress->Teams();
    SetText(title, match.result.winner == kPlayerTeam ? "YOU WON" : "YOU LOST");
    SetText(subtitle, TournamentText::ResultLine(*progress, match.result));
    std::string score = teams[static_cast<size_t>(match.result.first.team)].name + "  " +
                        TournamentText::Score(match.result.first, match.innings.wickets) + "\n" + teams[0].name + "  " +
                        TournamentText::Score(match.result.second) + "\n";
    // The super over line appears only when at least one was played; otherwise its two scores are
    // left out.
    if (match.result.superOvers > 0)
        score += "Super over: " + TournamentText::Score(match.result.superFirst) + " v " +
                 TournamentText::Score(match.result.superSecond) + "\n";
    score += "\nCOINS +" + std::to_string(match.coins);
    SetText(left, score);
    // An empty tableBefore means there is no table to compare, and the columns stay cleared.
    if (!match.tableBefore.empty()) {
        const auto before = TournamentText::TableColumns(*progress, match.tableBefore);
        const auto after = TournamentText::TableColumns(*progress, match.tableAfter);
        for (size_t i = 0; i < before.size(); ++i) {
            SetText(columns[i], before[i]);
            SetText(columnsAfter[i], after[i]);
        }
        SetText(info, "THE TABLE BEFORE (above) AND AFTER (below)");
    }
    const Status status = progress->StatusNow();
    // Comes after the table caption on purpose: both use the same text, and going out matters more
    // than the caption.
    if (status == Status::Eliminated) SetText(info, "OUT OF THE TOURNAMENT");
    // Remembered here because ContinueAfterMatch decides by it where to go next, without loading
    // the progress again.
    trophyDue_ = status == Status::Champion;
    ShowButtons({Button::Continue});
}

void TournamentListner::FillTrophy() {
    const std::optional<Progress> progress = TournamentStore::Load();
    if (!progress) return Show(View::Setup);
    SetText(title, "CHAMPIONS!");
    SetText(subtitle, std::string(Rules(progress->tier).title) + " won by " + progress->Teams()[0].name);
    SetText(left, "THE TROPHY IS YOURS\n\nCOINS WON IN THE TOURNAMENT: " + std::to_string(Collected(*progress)));
    // Held to the last tier, which doubles as the test below. With three tiers, winning tier 0
    // gives 1 and names it as open; winning tier 2 gives min(3, 2) = 2, the same tier, so the
    // closing line is shown.
    const int next = std::min(static_cast<int>(progress->tier) + 1, kTierCount - 1);
    SetText(right, next != static_cast<int>(progress->tier)
                       ? std::string("NOW OPEN: ") + Rules(static_cast<Tier>(next)).title
                       : std::string("THE HIGHEST TIER IS CONQUERED"));
    ShowButtons({Button::FixturesTab, Button::BracketTab, Button::NewTournament, Button::Back});
}

// A locked tier leaves the earlier choice standing; the view is redrawn either way.
void TournamentListner::ChooseTier(int tier) {
    if (tier <= static_cast<int>(TournamentStore::UnlockedTier())) tier_ = tier;
    Refresh();
}
void TournamentListner::ChooseOvers(int overs) {
    overs_ = overs;
    Refresh();
}
void TournamentListner::ChooseClub() { ChooseTier(0); }
void TournamentListner::ChooseNational() { ChooseTier(1); }
void TournamentListner::ChooseWorld() { ChooseTier(2); }
void TournamentListner::ChooseOvers2() { ChooseOvers(2); }
void TournamentListner::ChooseOvers5() { ChooseOvers(5); }
void TournamentListner::ChooseOvers10() { ChooseOvers(10); }

void TournamentListner::StartTournament() {
    // The range starts at 1, so zero is not drawn as a seed, and 1 << 30 still fits a 32-bit int.
    const uint32_t seed = static_cast<uint32_t>(engine::Random::Range(1, 1 << 30));
    TournamentStore::Start(static_cast<Tier>(tier_), overs_, seed);
    Show(View::Fixtures);
}

void TournamentListner::ShowFixtures() { Show(View::Fixtures); }
void TournamentListner::ShowTables() { Show(View::Tables); }
void TournamentListner::ShowBracket() { Show(View::Bracket); }
void TournamentListner::ShowTrophy() { Show(View::Trophy); }

// When no match can be prepared the player is put back on the fixtures.
void TournamentListner::NextMatch() {
    if (TournamentMatch::Prepare())
        Show(View::PreMatch);
    else
        Show(View::Fixtures);
}

// Only changes the view. Nothing is started until StartTournament, so a player who backs out and
// opens the screen again is led to the tournament still saved.
void TournamentListner::NewTournament() { Show(View::Setup); }

void TournamentListner::PlayMatch() { TournamentMatch::Play(ScreenId::kTournament); }

void TournamentListner::ContinueAfterMatch() {
    // Taken and cleared before anything else, so the trophy view is opened once for a title and a
    // later match starts with the flag down.
    const bool trophy = trophyDue_;
    trophyDue_ = false;
    TournamentMatch::Leave();
    MatchExit::Home(world());
    // Follows Home, so that the player ends on the tournament screen and not on the main menu.
    if (ScreenManager* screens = MenuManager::Screens()) {
        screens->HidePanel(ScreenId::kMainMenu);
        screens->ShowPanel(ScreenId::kTournament);
    }
    // Must come last: showing the panel can run OnEnable, which picks a view of its own, and this
    // call settles the final one.
    Show(trophy ? View::Trophy : View::Fixtures);
}

// Steps back by view: from a match about to start or from the trophy to the fixtures, and from the
// setup or the hub views out to the main menu.
void TournamentListner::Back() {
    if (view_ == View::PreMatch || view_ == View::SuperOver) {
        // Giving up a super over gives up the fixture: it is played again from its start.
        const bool inMatch = view_ == View::SuperOver;
        TournamentMatch::Leave();
        // ContinueAfterMatch calls Leave once more, so Leave has to bear being called twice in a
        // row. The longer way is needed here because a super over is given up from inside the
        // match, which has to be left as well.
        if (inMatch) return ContinueAfterMatch();
        return Show(View::Fixtures);
    }
    if (view_ == View::Trophy) return Show(View::Fixtures);
    if (ScreenManager* screens = MenuManager::Screens()) {
        screens->HidePanel(ScreenId::kTournament);
        screens->ShowPanel(ScreenId::kMainMenu);
    }
}
