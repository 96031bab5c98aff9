#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "level/goals/goal_signals.h"
#include "level/settings/level_settings_signals.h"
#include "map/resources/resource_changed_signal.h"
#include "map/tasks/task_signals.h"
#include "ui/framework/canvas/ui_global_canvas.h"
#include "ui/framework/dialogs/fast_message_window.h"
#include "ui/framework/dialogs/generic_dialog_big_window.h"
#include "ui/framework/dialogs/infinity_loading_window.h"
#include "ui/framework/dialogs/save_problem_notifier.h"
#include "ui/framework/windows/window_binding.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/framework/windows/window_manager_mirrors.h"
#include "ui/framework/windows/window_queue_manager.h"
#include "ui/framework/windows/window_signals.h"
#include "ui/level/hints/hint_manager.h"

namespace Game {

/// The global window manager, the shared queue and the windows that exist in every scene. The windows of other
/// topics bind themselves beside these.
class WindowManagerInstaller final : public Installer {
public:
    Asset<Template> FastMessageWindowTemplate;
    Asset<Template> GenericDialogWindowTemplate;
    Asset<Template> GenericDialogBigWindowTemplate;
    Asset<Template> InfinityLoadingWindowTemplate;

    void Describe(Fields& fields) override {
        fields("FastMessageWindow", FastMessageWindowTemplate);
        fields("GenericDialogWindow", GenericDialogWindowTemplate);
        fields("GenericDialogBigWindow", GenericDialogBigWindowTemplate);
        fields("InfinityLoadingWindow", InfinityLoadingWindowTemplate);
    }

    void InstallBindings(DiContainer& container) override {
        container
            .DeclareSignal<WindowShowSignal, WindowHideSignal, GameWindowRegisterSignal, MenuWindowRegisterSignal>();
        // Every scene switch, so that what the old scene held can be let go before the new one loads.
        container.DeclareSignal<LoadingLevelPrepareSignal, LoadingLevelStartedSignal>();
        // The current level changed outside play, as by a cloud save; the level settings read it again.
        container.DeclareSignal<LevelSettingsUpdatedSignal>();
        // The level stock and its refusals, here so that the level's HUD and the global windows follow them.
        container.DeclareSignal<ResourceChangedSignal, TaskCreationFailedNotEnoughResourcesSignal>();
        // The goals, which the level's panel and the win and briefing windows follow.
        container.DeclareSignal<GoalCreatedSignal, GoalProgressUpdated, GoalCompleteSignal, AllGoalsCompletedSignal>();
        container.Bind<WindowManager>();
        container.Bind<WindowQueueManager>();
        BindWindow<FastMessageWindow, UIGlobalCanvas>(container, FastMessageWindowTemplate, "UI2022/Windows/Common");
        // The small dialog first: it is the one that `GetWindow<GenericDialogWindow>` finds.
        BindWindow<GenericDialogWindow, UIGlobalCanvas>(container, GenericDialogWindowTemplate,
                                                        "UI2022/Windows/Generic");
        BindWindow<GenericDialogBigWindow, UIGlobalCanvas>(container, GenericDialogBigWindowTemplate,
                                                           "UI2022/Windows/Generic");
        BindWindow<InfinityLoadingWindow, UIGlobalCanvas>(container, InfinityLoadingWindowTemplate, "UI2022/Load");
        container.Bind<GameWindowManagerMirror>();
        container.Bind<MenuWindowManagerMirror>();
        container.Bind<HintManager>();
        container.Bind<SaveProblemNotifier>();
    }
};

const ComponentType<WindowManagerInstaller> windowManagerInstallerType;

}  // namespace Game
