#pragma once
// How the persistent canvas's screens come and go: the transitions each kind of screen
// carries, with their timings. Popups run on real time, since most of them open over a
// match frozen behind them.
namespace engine {
class GameObject;
}
class TweenPosition;

namespace scenes::menu {

// A popup card slides up from below and, closed, drops away before its screen hides.
TweenPosition& SlideIn(engine::GameObject& card);
// A result card pops in with an overshoot.
void PopIn(engine::GameObject& card);
// The objective card grows into place at the start of each match.
void GrowIn(engine::GameObject& card);
// A hint that breathes in and out for as long as it shows.
void Pulse(engine::GameObject& hint);

}  // namespace scenes::menu
