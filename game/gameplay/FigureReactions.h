#pragma once
// How the drawn players react as a ball ends: the umpire signals a four, a six or out; at a
// wicket the bowler celebrates and the batsman hangs his head. Picture only: the match has
// already scored the ball.
namespace FigureReactions {

void Boundary(int runs);
void Wicket();

}  // namespace FigureReactions
