// The tournament in the real SQLite save: a finished fixture is stored with its payout and
// the player's record as one whole, a result is never stored or paid twice, and a game
// killed right after any commit comes back at the fixture it was on with the same table and
// coins, then plays on to the same end.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "engine/save/PlayerPrefs.h"
#include "engine/save/SqlitePrefStore.h"
#include "game/core/Constants.h"
#include "game/core/PrefKeys.h"
#include "game/economy/Coins.h"
#include "game/tournament/TournamentStore.h"
#include "tests/engine/save/TempDir.h"

namespace {

using namespace tournament;

// The exit status of a child stopped at a commit. It differs from the 0 of a child that played to
// the end, so the parent can tell the two apart.
constexpr int kKilled = 9;
constexpr uint32_t kSeed = 21;

// The player's way through every fixture, the same each time: he wins his group matches
// but the second, ties his knockouts and wins their super overs.
void PlayersFixture(const Progress& progress, const Fixture& fixture) {
    const InningsCard innings = OpponentInnings(progress, fixture);
    // Group fixtures 1 to 5 are lost. The choice rests on the stored fixture and not on a counter
    // in memory, so a resumed process makes the same one.
    const bool loses = fixture.stage == Stage::Group && fixture.index > 0 && fixture.index < 6;
    // Against an innings of 44 this gives 44 off the whole quota in a knockout, 22 all out in the
    // lost match, and 45 off 20 balls otherwise.
    const PlayerChase chase = fixture.Knockout() ? PlayerChase{innings.runs, progress.Quota(), false}
                              : loses            ? PlayerChase{innings.runs / 2, 11, true}
                                                 : PlayerChase{innings.runs + 1, 20, false};
    MatchResult result = PlayerResult(progress, fixture, innings, chase);
    // A level knockout gets its winner in place, by one run in the first super over, before the
    // result goes to the store.
    if (NeedsSuperOver(result, fixture)) {
        const InningsCard over = OpponentSuperOver(progress, fixture, 1);
        SettleSuperOver(result, over, {over.runs + 1, 5, false}, 1);
    }
    TournamentStore::Commit(result, TournamentStore::PlayerFigures{chase.runs, chase.balls, chase.runs / 10});
}

// Plays the stored tournament on to its end.
void PlayOn() {
    // Progress is read back from the store on each round and nothing is carried over in memory, so
    // the same loop serves a new tournament and a resumed one. It moves on only because each
    // commit advances Next().
    for (;;) {
        TournamentStore::PlayComputerFixtures();
        const std::optional<Progress> progress = TournamentStore::Load();
        if (!progress) return;
        const std::optional<Fixture> next = progress->Next();
        if (!next) return;
        PlayersFixture(*progress, *next);
    }
}

// What two runs are compared by. The progress is kept as its stored text, so comparing it covers
// every field that is saved.
struct Saved {
    std::string progress;
    int coins = 0;
    int matches = 0;
};

// Reads through whichever store PlayerPrefs is using, so call it only between Use(&store) and
// Use(nullptr).
Saved Read() {
    return {engine::PlayerPrefs::GetString(PrefKeys::TournamentProgress), Coins::Balance(),
            TournamentStore::ReadRecord().matches};
}

struct StoreWorld {
    testing_support::TempDir dir;
    // Built from dir, so it has to stay declared after it: members are initialised in the order of
    // their declaration.
    std::string path = dir.File("prefs.db");
};

Saved Uninterrupted(const std::string& path) {
    engine::SqlitePrefStore store(path);
    engine::PlayerPrefs::Use(&store);
    TournamentStore::Start(Tier::Club, 2, kSeed);
    PlayOn();
    const Saved saved = Read();
    // PlayerPrefs was given the address of a local store, so it has to let go before that store is
    // destroyed.
    engine::PlayerPrefs::Use(nullptr);
    return saved;
}

TEST(TournamentStore, AResultIsStoredAndPaidOnceAndOnlyAtItsFixture) {
    StoreWorld w;
    engine::SqlitePrefStore store(w.path);
    engine::PlayerPrefs::Use(&store);
    const Progress progress = TournamentStore::Start(Tier::Club, 5, kSeed);
    const Fixture first = *progress.Next();
    ASSERT_TRUE(first.Involves(kPlayerTeam));
    const InningsCard innings = OpponentInnings(progress, first);
    const MatchResult won = PlayerResult(progress, first, innings, {innings.runs + 2, 25, false});

    // The tournament waits at its first fixture, so a result naming fixture 3 is refused and pays
    // nothing.
    MatchResult wrongFixture = won;
    wrongFixture.fixture = 3;
    EXPECT_FALSE(TournamentStore::Commit(wrongFixture));
    EXPECT_EQ(Coins::Balance(), 0);
    EXPECT_TRUE(TournamentStore::Commit(won, TournamentStore::PlayerFigures{innings.runs + 2, 25, 3}));
    EXPECT_EQ(Coins::Balance(), Rules(Tier::Club).winCoins);
    EXPECT_FALSE(TournamentStore::Commit(won)) << "the same result again";
    EXPECT_EQ(Coins::Balance(), Rules(Tier::Club).winCoins);
    EXPECT_EQ(TournamentStore::Load()->results.size(), 1u);
    const TournamentStore::Record record = TournamentStore::ReadRecord();
    EXPECT_EQ(record.matches, 1);
    EXPECT_EQ(record.runs, innings.runs + 2);
    EXPECT_EQ(record.best, innings.runs + 2);
    EXPECT_EQ(record.sixes, 3);
    engine::PlayerPrefs::Use(nullptr);
}

TEST(TournamentStore, AGameKilledAfterAnyCommitResumesAtItsFixtureAndEndsAsOneNeverKilled) {
    StoreWorld reference;
    const Saved end = Uninterrupted(reference.path);
    const std::optional<Progress> whole = FromJson(end.progress);
    ASSERT_TRUE(whole);
    // The reference has to have run to its end, since every killed run is measured against a
    // prefix of its results.
    ASSERT_NE(whole->StatusNow(), Status::Playing);
    // The coins stored after each number of results.
    std::vector<int> coinsAfter{0};
    // Entry i of coinsAfter is the balance after i results, starting from 0. Each payout is worked
    // out from the progress as it stood before that result, hence the copy cut down to i results.
    for (size_t i = 0; i < whole->results.size(); ++i) {
        Progress before = *whole;
        before.results.resize(i);
        coinsAfter.push_back(coinsAfter.back() + TournamentStore::Payout(before, whole->results[i]));
    }
    ASSERT_EQ(coinsAfter.back(), end.coins);

    // Each round kills one commit later, and the loop ends with the first child that finishes
    // before its kill comes. If a whole run made 20 commits, rounds 1 to 20 would be killed and
    // round 21 would play through.
    for (int kill = 1;; ++kill) {
        StoreWorld w;
        // The parent has no store open at this point. An SQLite connection must not be carried
        // across a fork, so the child opens its own, and the parent opens the file only after the
        // child has ended.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            engine::SqlitePrefStore store(w.path);
            int commits = 0;
            // Set before Start, so that the commits of starting a tournament are counted too.
            // _exit ends the process on the spot, with no destructors run, as a kill would.
            store.SetCommitObserver([&] {
                if (++commits == kill) ::_exit(kKilled);
            });
            engine::PlayerPrefs::Use(&store);
            TournamentStore::Start(Tier::Club, 2, kSeed);
            PlayOn();
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));

        engine::SqlitePrefStore store(w.path);
        engine::PlayerPrefs::Use(&store);
        const std::optional<Progress> resumed = TournamentStore::Load();
        if (resumed) {
            const size_t played = resumed->results.size();
            // Resizing the prefix to more results than the reference has would pad it with blank
            // ones, so the count is checked first.
            ASSERT_LE(played, whole->results.size()) << "kill " << kill;
            Progress prefix = *whole;
            prefix.results.resize(played);
            EXPECT_EQ(ToJson(*resumed), ToJson(prefix)) << "kill " << kill;
            // Coins and results must have been committed together: a balance one payout ahead or
            // behind shows up here.
            EXPECT_EQ(Coins::Balance(), coinsAfter[played]) << "kill " << kill;
            PlayOn();
            EXPECT_EQ(Read().progress, end.progress) << "kill " << kill;
            EXPECT_EQ(Read().coins, end.coins) << "kill " << kill;
            EXPECT_EQ(Read().matches, end.matches) << "kill " << kill;
        }
        engine::PlayerPrefs::Use(nullptr);
        // Comes after the checks, so the child that was never killed is compared with the
        // reference as well.
        if (WEXITSTATUS(status) == 0) break;
        ASSERT_EQ(WEXITSTATUS(status), kKilled);
    }
}

}  // namespace
