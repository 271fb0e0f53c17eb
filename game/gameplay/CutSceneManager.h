#pragma once
// The celebration scenes of the batting ground; one shows at a time.
// Index 0 is the bowler's wicket celebration, 1 and 2 the batsman's win
// celebrations, 3 the batsman's disappointment.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

struct CutsceneInfo {
    engine::Ref<engine::Text> id;  // the scene's word; it shows in the match's message slot
    engine::Ref<engine::GameObject> cutsceneObj;
};

class CutSceneManager : public engine::Component {
public:
    std::vector<CutsceneInfo> cutsceneInfo;

    CutSceneManager();

    // Hides the batting joystick and slider and shows only scene `index`; its word goes
    // to the match's messages (MatchEvents::resultBanner).
    void PlayCutscene(int index);
    void CloseAllCutScene();
};
