#pragma once
// The score as cricket writes it: runs for wickets ("10/0"), overs and balls ("1.4"), and
// a chase as the runs needed off the balls left ("need 31 off 26"), with the rate they
// must come at when the innings is long enough for a rate to mean something.
#include <string>

namespace CricketScore {

std::string Score(int runs, int wickets);
// `balls` delivered as overs and balls of the over: 10 is "1.4".
std::string Overs(int balls);

struct Chase {
    int runs;       // scored so far
    int target;     // runs to win
    int balls;      // delivered so far
    int ballLimit;  // balls of the innings
    int wickets;    // down; one ends these innings
};
// What the batsman still has to do: "need 31 off 26", with " (req. rate 7.15)" after it
// when `withRate`; "target reached" once it is; "out, 31 short" or "31 short" once no
// ball is left to do it with.
std::string ChaseText(const Chase& chase, bool withRate);

}  // namespace CricketScore
