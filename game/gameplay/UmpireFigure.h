#pragma once
// The umpire at the bowler's end as the player sees him: standing, and signalling a four, a
// six or out when a ball ends so (FigureReactions). Picture only.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/gameplay/FigurePose.h"

class UmpireFigure : public engine::Component {
public:
    engine::Ref<FigurePose> figure;
    void LateUpdate() override;
};
