/*
 * Keeps the current tournament as one JSON value in the preferences, alongside the player's career
 * figures and unlocked tier. Commit is the one way a result gets in: it checks that the result is
 * for the next fixture, then writes progress, coins and record inside one transaction.
 * PlayComputerFixtures repeats load, simulate and commit until the player is due or the tournament
 * ends.
 */
#include "game/tournament/TournamentStore.h"

#include <algorithm>

#include "engine/save/PlayerPrefs.h"
#include "engine/save/PrefTransaction.h"
#include "game/core/Constants.h"
#include "game/core/PlayerName.h"
#include "game/core/PrefKeys.h"
#include "game/economy/Coins.h"
#include "game/tournament/TournamentTrace.h"

namespace TournamentStore {
namespace {

using namespace tournament;

constexpr std::string_view kCareer = "Tournament";

void Store(const Progress& progress) { engine::PlayerPrefs::SetString(PrefKeys::TournamentProgress, ToJson(progress)); }

// Reads, adds and writes back, so it belongs inside the caller's transaction, as in Commit.
void AddFigure(std::string_view figure, int amount) {
    const std::string key = PrefKeys::Career(kCareer, figure);
    Constants::SetPrefs(key, Constants::GetPref(key) + amount);
}

}  // namespace

// Empty both when nothing is stored and when the stored text is refused by FromJson. Each call
// parses a fresh copy, so changes to it reach the save only through Store.
std::optional<Progress> Load() {
    if (!engine::PlayerPrefs::HasKey(PrefKeys::TournamentProgress)) return std::nullopt;
    return FromJson(engine::PlayerPrefs::GetString(PrefKeys::TournamentProgress));
}

// Corrects its arguments instead of failing: a tier above the unlocked one is lowered to it, and a
// length not on offer, such as 7, becomes 5.
Progress Start(Tier tier, int overs, uint32_t seed) {
    Progress progress;
    progress.tier = std::min(tier, UnlockedTier());
    progress.overs = std::find(std::begin(kOverChoices), std::end(kOverChoices), overs) != std::end(kOverChoices)
                         ? overs
                         : kOverChoices[1];
    progress.seed = seed;
    progress.playerName = PlayerName::Stored();
    progress.playerTeam = PlayerTeamName(progress.playerName);
    progress.playerKit = Constants::GetPref(PrefKeys::SelectedKit);
    {
        // The inner block closes the transaction before the function returns. The callback
        // captures a copy, so it doesn't depend on the local `progress` still existing.
        engine::PrefTransaction transaction;
        Store(progress);
        engine::PlayerPrefs::AfterCommit([progress] { TournamentTrace::Start(progress); });
    }
    return progress;
}

// Zero for a loss, a tie or a match without the player. A won final pays the tier's win coins and
// title coins together.
int Payout(const Progress& progress, const MatchResult& result) {
    if (result.winner != kPlayerTeam) return 0;
    const TierRules& rules = Rules(progress.tier);
    const std::optional<Fixture> fixture = FixtureAt(result.fixture, progress.results);
    const bool final = fixture && fixture->stage == Stage::Final;
    return rules.winCoins + (final ? rules.titleCoins : 0);
}

// Every check comes before the first write, so a refused result leaves the save as it was.
bool Commit(const MatchResult& result, const std::optional<PlayerFigures>& mine) {
    engine::PrefTransaction transaction;
    std::optional<Progress> progress = Load();
    // Guards against storing twice: fixture 3 fits while three results are stored, but the same
    // result offered again meets four and is refused.
    if (!progress || result.fixture != static_cast<int>(progress->results.size())) return false;
    const std::optional<Fixture> fixture = progress->Next();
    if (!fixture || fixture->index != result.fixture) return false;
    const int coins = Payout(*progress, result);
    progress->results.push_back(result);
    Store(*progress);
    if (coins > 0) Coins::Credit(coins, "tournament");
    if (result.Involves(kPlayerTeam)) {
        AddFigure("Matches", 1);
        // Without figures the match still counts, but runs, sixes and best stay unchanged.
        if (mine) {
            AddFigure("Runs", mine->runs);
            AddFigure("Sixes", mine->sixes);
            const std::string best = PrefKeys::Career(kCareer, "Best");
            Constants::SetPrefs(best, std::max(Constants::GetPref(best), mine->runs));
        }
    }
    // Asked after the result is added, so a final just won counts. From then on Next is empty and
    // Commit returns early, so a title is added once per tournament.
    if (progress->StatusNow() == Status::Champion) {
        AddFigure("Titles", 1);
        // The tier after the one just won, held at the last. Taking the larger of this and the
        // stored value keeps a club title from closing tiers already open: stored 2 against 1
        // stays 2.
        const int next = std::min(static_cast<int>(progress->tier) + 1, kTierCount - 1);
        Constants::SetPrefs(PrefKeys::TournamentTier, std::max(Constants::GetPref(PrefKeys::TournamentTier), next));
    }
    engine::PlayerPrefs::AfterCommit([done = *progress, result] { TournamentTrace::Finished(done, result); });
    return true;
}

// Reloads each time round because Commit changes the save, not this copy. Stopping when Commit
// refuses matters, as the same fixture would otherwise come up forever.
void PlayComputerFixtures() {
    for (;;) {
        const std::optional<Progress> progress = Load();
        if (!progress) return;
        const std::optional<Fixture> fixture = progress->Next();
        if (!fixture || fixture->Involves(kPlayerTeam)) return;
        const MatchResult result = SimulateFixture(*progress, *fixture);
        TournamentTrace::Fixture(*progress, *fixture);
        if (!Commit(result)) return;
    }
}

// The clamp keeps a stored number outside the range from becoming an invalid tier.
Tier UnlockedTier() {
    return static_cast<Tier>(std::clamp(Constants::GetPref(PrefKeys::TournamentTier), 0, kTierCount - 1));
}

// The values fill Record by position and are all ints, so the order must follow its fields; a swap
// would still compile.
Record ReadRecord() {
    auto figure = [](std::string_view name) { return Constants::GetPref(PrefKeys::Career(kCareer, name)); };
    return {figure("Titles"), figure("Matches"), figure("Runs"), figure("Best"), figure("Sixes")};
}

}  // namespace TournamentStore
