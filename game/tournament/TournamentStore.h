#pragma once
// The tournament in the save. Progress is one stored value ("TournamentProgress"), and every
// finished fixture is one transaction: its result (and so both sides' standings), the
// player's payout through the coin balance and his tournament record go in together, so a
// game killed at any moment comes back at the same fixture with the same table and coins,
// and a result already stored is never stored, or paid, again.
#include <cstdint>
#include <optional>

#include "game/tournament/Tournament.h"

namespace TournamentStore {

std::optional<tournament::Progress> Load();

// A new tournament for the player (his cleaned name and equipped kit), replacing any stored
// one; traced as it is stored.
tournament::Progress Start(tournament::Tier tier, int overs, uint32_t seed);

// The player's own innings of a fixture, for his record.
struct PlayerFigures {
    int runs = 0, balls = 0, sixes = 0;
};

// Stores `result` as the next fixture's with its payout and record. False, with nothing
// written or paid, when the stored progress is not at that fixture (it was stored before).
bool Commit(const tournament::MatchResult& result, const std::optional<PlayerFigures>& mine = std::nullopt);

// Plays and stores, one by one, the computer sides' fixtures up to the player's next one
// or the end of the tournament.
void PlayComputerFixtures();

// The coins `result` pays the player: his tier's fee for a won match, and the title's
// prize for a won final.
int Payout(const tournament::Progress& progress, const tournament::MatchResult& result);

// The highest tier open: club at first, each won title opening the next.
tournament::Tier UnlockedTier();

struct Record {
    int titles = 0, matches = 0, runs = 0, best = 0, sixes = 0;
};
Record ReadRecord();

}  // namespace TournamentStore
