#pragma once
// One finished fixture as the standings and the save keep it: each side's runs, the balls
// it faced and whether it was bowled out, the winner, and a knockout's deciding super over.
namespace tournament {

struct SideScore {
    int team = -1;
    int runs = 0;
    int balls = 0;  // balls faced
    bool allOut = false;
};

struct MatchResult {
    int fixture = -1;
    int quota = 0;                      // balls each side was allowed
    SideScore first;                    // batted first
    SideScore second;                   // chased
    int winner = -1;                    // a team; -1 a tie (group matches only)
    int superOvers = 0;                 // super overs played to settle a knockout tie
    SideScore superFirst, superSecond;  // the last of them
    bool Involves(int team) const { return first.team == team || second.team == team; }
};

}  // namespace tournament
