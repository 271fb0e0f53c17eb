/*
 * Looks up the drawn figures in the running match's world and passes each a clip name through
 * React. Without a match, the figure or the clip, nothing happens.
 */
#include "game/gameplay/FigureReactions.h"

#include "engine/core/World.h"
#include "game/gameplay/BatsmanFigure.h"
#include "game/gameplay/BowlerFigure.h"
#include "game/gameplay/GameManager.h"
#include "game/gameplay/UmpireFigure.h"

namespace {

template <typename T>
FigurePose* FigureOf() {
    GameManager* game = GameManager::instance.get();
    T* shown = game ? game->world().FindObjectOfType<T>() : nullptr;
    return shown ? shown->figure.get() : nullptr;
}

}  // namespace

namespace FigureReactions {

void Boundary(int runs) {
    // Any count other than 6 gets the signal for four.
    if (FigurePose* umpire = FigureOf<UmpireFigure>()) umpire->React(runs == 6 ? "UmpireSix" : "UmpireFour");
}

void Wicket() {
    if (FigurePose* umpire = FigureOf<UmpireFigure>()) umpire->React("UmpireOut");
    if (FigurePose* bowler = FigureOf<BowlerFigure>()) bowler->React("BowlerCelebrate");
    if (FigurePose* batsman = FigureOf<BatsmanFigure>()) batsman->React("Dejected");
}

}  // namespace FigureReactions
