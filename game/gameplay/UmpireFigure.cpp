/*
 * Poses the umpire idle each late update unless a reaction is showing.
 */
#include "game/gameplay/UmpireFigure.h"

#include "engine/core/World.h"

void UmpireFigure::LateUpdate() {
    FigurePose* f = figure.get();
    if (!f || f->ShowReaction()) return;
    f->Show("UmpireIdle", static_cast<float>(engine::Time::time()), true);
}
