#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "level/goals/goal_factories.h"
#include "level/goals/goal_manager.h"
#include "level/goals/goal_signals.h"
#include "level/goals/worker_home_signals.h"
#include "level/win/all_goals_completed_handler.h"
#include "level/win/dev_mode_win_handler.h"
#include "level/win/goal_audio_handler.h"
#include "level/win/goal_highlight_handler.h"

namespace Game {

/// The goals of a scene. In a level they count and bring the win; in the menu they are the briefing's copies.
class GoalManagerInstaller final : public Installer {
public:
    float GoalsHighlightTime = 25;  ///< Seconds of play between two highlights of the goals' objects.
    bool MenuSceneContext = false;
    Asset<Template> WinEffect{"fx/player/win_burst"};  ///< The fireworks over the map at the win.

    void Describe(Fields& fields) override {
        fields("GoalsHighlightTime", GoalsHighlightTime);
        fields("MenuSceneContext", MenuSceneContext);
        fields("WinEffect", WinEffect);
    }

    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<GoalEventSignal, WorkerMovingToHomeSignal, WorkerMovedToHomeSignal>();
        container.BindValue(GoalSceneSettings{MenuSceneContext});
        container.Bind<GoalEventFactory>();
        container.Bind<GoalCountFactory>();
        container.Bind<GoalTaskFactory>();
        if (!MenuSceneContext) {
            container.BindNewObject<GoalAudioHandler>("GoalAudio");
        }
        container.Bind<GoalManager>();
        if (MenuSceneContext) {
            return;
        }
        container.BindValue(GoalsHighlightTime).WithId("GoalsHighlightTime").For<GoalHighlightHandler>();
        container.BindValue(WinEffect).WithId("WinEffect").For<AllGoalsCompletedHandler>();
        container.Bind<AllGoalsCompletedHandler>();
        container.Bind<GoalHighlightHandler>();
        container.Bind<DevModeWinHandler>();
    }
};

const ComponentType<GoalManagerInstaller> goalManagerInstallerType;

}  // namespace Game
