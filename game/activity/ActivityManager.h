#pragma once
// The practice scene's drill sequence: exactly one drill of `allActivities` is active;
// a success reloads the scene into the next drill, and after the last one a button
// leads into the real game. The drill counter is the only state that survives the
// reloads.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class KeeperCatchManager;
class MovingBarManager;
class FielderCatchManager;

class ActivityManager : public engine::Component {
public:
    static inline engine::Ref<ActivityManager> instance;
    // Index of the current drill; survives the scene reloads from drill to drill.
    static inline int activityCount = 0;
    // Drill verdicts (successes and failures) and practice scenes started in this
    // process: a player of the drills waits on these to see a drill end and the next begin.
    static inline int drillsEnded = 0;
    static inline int scenesStarted = 0;

    engine::Ref<KeeperCatchManager> _keeperCatchManager;
    engine::Ref<MovingBarManager> _movingBarManager;
    engine::Ref<FielderCatchManager> _fielderCatchManager;
    std::vector<engine::Ref<engine::GameObject>> allActivities;
    // Shown once every drill has been done: the way into the real game.
    engine::Ref<engine::GameObject> practiceComplete;

    ActivityManager();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void StartActivity();
    void NextActivity();
    void LoadScene();
    void StartRealMatch();

    // The drill being played, or null when every drill has been done.
    engine::GameObject* CurrentActivity() const;
    int activityTotal() const { return static_cast<int>(allActivities.size()); }
    // A drill failed: its restart is on the way.
    void ReportFailure();

private:
    void ShowPracticeDisplay();
    void TraceDrill(int index, const char* result) const;

    struct HiddenWidget {
        engine::Ref<engine::GameObject> widget;
        bool wasActive = false;
    };
    std::vector<HiddenWidget> hiddenWidgets_;  // the match's widgets, put back when the practice is left
};
