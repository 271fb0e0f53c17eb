#pragma once
// The tournament screen: the set-up (tier and overs), the hub (fixtures, the group tables,
// the bracket), the pre-match and super-over cards, the post-match card and the trophy.
// Which shows follows the stored progress and the fixture under way; every button is a
// named operation.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/tournament/TournamentText.h"

class TournamentListner : public engine::Component {
public:
    enum class View { Setup, Fixtures, Tables, Bracket, PreMatch, SuperOver, PostMatch, Trophy };
    // clang-format off
    enum class Button {
        // the set-up
        Club, National, World, Overs2, Overs5, Overs10, Start,
        // the hub
        FixturesTab, TablesTab, BracketTab, Next, NewTournament, TrophyTab,
        // the cards
        Play, Continue, Back,
        kCount
    };
    // clang-format on

    engine::Ref<engine::Text> title, subtitle, left, right, info;
    std::array<engine::Ref<engine::Text>, TournamentText::kTableColumns> columns, columnsAfter;
    std::array<engine::Ref<engine::Button>, static_cast<size_t>(Button::kCount)> buttons;

    TournamentListner();
    void OnEnable() override;
    void Refresh();
    View view() const { return view_; }

    void ChooseClub();
    void ChooseNational();
    void ChooseWorld();
    void ChooseOvers2();
    void ChooseOvers5();
    void ChooseOvers10();
    void StartTournament();
    void ShowFixtures();
    void ShowTables();
    void ShowBracket();
    void ShowTrophy();
    void NextMatch();
    void NewTournament();
    void PlayMatch();
    void ContinueAfterMatch();
    void Back();

private:
    void ChooseTier(int tier);
    void ChooseOvers(int overs);
    void Show(View view);
    void Clear();
    void ShowButtons(std::initializer_list<Button> shown);
    void FillSetup();
    void FillHub();
    void FillPreMatch(bool superOver);
    void FillPostMatch();
    void FillTrophy();

    View view_ = View::Setup;
    int tier_ = 0;
    int overs_ = 5;
    bool trophyDue_ = false;
};
