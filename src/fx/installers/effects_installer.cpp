#include <vector>

#include "core/prelude.h"
#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "engine/graphics/renderers/sprite_renderer.h"
#include "fx/arrow/fx_arrow_installer.h"
#include "fx/aura/fx_booster_aura_installer.h"
#include "fx/boxes/fx_start_pack_installer.h"
#include "fx/drops/fx_drop_resources_installer.h"
#include "fx/dust/fx_dust_installer.h"
#include "fx/floating/fx_floating_resources_installer.h"
#include "fx/goals/fx_flying_goal_installer.h"
#include "fx/hammer/fx_hammer_manager_installer.h"
#include "fx/markers/fx_task_marker_failed_installer.h"
#include "fx/outline/fx_outline_installer.h"
#include "fx/player/fx_player_installer.h"
#include "fx/rockets/fx_firework_rocket_manager_installer.h"
#include "fx/tasks/fx_cancel_task_installer.h"
#include "fx/tasks/task_failed_notify_handler.h"
#include "fx/tasks/task_not_enough_resources_handler.h"
#include "fx/tasks/task_path_blocked_handler.h"
#include "fx/tasks/task_start_notify_handler.h"
#include "fx/upgrade/fx_upgrade_building_installer.h"
#include "fx/win/fx_win.h"
#include "fx/workers/fx_additional_worker_installer.h"
#include "ui/level/bars/named_blueprint.h"

namespace Game {

/// The level's effects: the effect player with the templates that it warms up, the flying resource icons with the
/// quick resources' crate, the floating counts, the hint arrow, the hammer, the rockets and goal flights, outlines, the
/// marks of failed and cancelled tasks, dust and auras, the feedback that level objects get for their taps, the icons
/// of arriving workers and boosters, the start pack's pop, the building upgrade's show and the win's collection of
/// what is left. Each template reaches only the family that uses it.
class EffectsInstaller final : public Installer {
public:
    Asset<Template> DroppableResource{"fx/drops/droppable_resource"};
    Asset<Template> QuickResourcesBox{"fx/boxes/quick_resources_box"};
    Asset<Template> SwirlImageEffect{"fx/boxes/swirl_image"};
    Asset<Template> AdditionalWorker{"fx/workers/additional_worker"};
    Asset<Template> Positive{"fx/floating/positive"};
    Asset<Template> Negative{"fx/floating/negative"};
    Asset<Template> Arrow{"fx/arrow/arrow"};
    Asset<Template> Hammer{"fx/hammer/hammer"};
    Asset<Template> Rocket{"fx/rockets/rocket"};
    Asset<Template> Aim{"fx/rockets/aim"};
    Asset<Template> FlyingGoal{"fx/goals/flying_goal"};
    std::vector<Asset<Template>> FXPlayerTemplates;
    Asset<Template> Outline{"fx/outline/outline"};
    Asset<Template> WhiteKnob{"fx/tasks/knob_white"};
    Asset<Template> GreenKnob{"fx/tasks/knob_green"};
    Asset<Template> TaskMarkerFailed{"fx/markers/task_marker_failed"};
    Asset<Template> Dust{"fx/dust/dust"};
    Asset<Template> BoosterAura{"fx/aura/booster_aura"};
    Asset<Template> CancelTask{"fx/tasks/cancel_task"};

    void Describe(Fields& fields) override {
        fields("DroppableResource", DroppableResource);
        fields("QuickResourcesBox", QuickResourcesBox);
        fields("SwirlImageEffect", SwirlImageEffect);
        fields("AdditionalWorker", AdditionalWorker);
        fields("Positive", Positive);
        fields("Negative", Negative);
        fields("Arrow", Arrow);
        fields("Hammer", Hammer);
        fields("Rocket", Rocket);
        fields("Aim", Aim);
        fields("FlyingGoal", FlyingGoal);
        fields("FXPlayerTemplates", FXPlayerTemplates);
        fields("Outline", Outline);
        fields("WhiteKnob", WhiteKnob);
        fields("GreenKnob", GreenKnob);
        fields("TaskMarkerFailed", TaskMarkerFailed);
        fields("Dust", Dust);
        fields("BoosterAura", BoosterAura);
        fields("CancelTask", CancelTask);
    }

    void InstallBindings(DiContainer& container) override {
        FXDropResourcesInstaller::Install(container, DroppableResource, QuickResourcesBox, SwirlImageEffect, &Object());
        FXFloatingResourcesInstaller::Install(container, Positive, Negative, &Object());
        FXArrowInstaller::Install(container, Arrow, &Object());
        FXHammerManagerInstaller::Install(container, Hammer, &Object());
        FXFireworkRocketManagerInstaller::Install(container, Rocket, Aim, &Object());
        FXFlyingGoalInstaller::Install(container, FlyingGoal, &Object());
        FXPlayerInstaller::Install(container, FXPlayerTemplates, container.GetHost());
        FXOutlineInstaller::Install(container, Outline);
        BindTaskFeedback(container);
        FXTaskMarkerFailedInstaller::Install(container, TaskMarkerFailed);
        FXDustInstaller::Install(container, Dust);
        FXBoosterAuraInstaller::Install(container, BoosterAura);
        FXCancelTaskInstaller::Install(container, CancelTask, &Object());
        // The win window's collection of what is left; it flies the resource icons above.
        container.Bind<FXWin>();
        FXAdditionalWorkerInstaller::Install(container, AdditionalWorker, &Object());
        FXStartPackInstaller::Install(container);
        FXUpgradeBuildingInstaller::Install(container);
    }

private:
    /// What a level object hears of its taps, and the hints at what is missing or in the way.
    void BindTaskFeedback(DiContainer& container) {
        container.Bind<TaskStartNotifyHandler>();
        container.BindPool<SpriteRenderer>(Named(WhiteKnob, "WhiteKnob"), {.InitialSize = 2})
            .WithId("WhiteKnob")
            .For<TaskPathBlockedHandler>();
        container.BindPool<SpriteRenderer>(Named(GreenKnob, "GreenKnob"), {.InitialSize = 2})
            .WithId("GreenKnob")
            .For<TaskPathBlockedHandler>();
        container.Bind<TaskPathBlockedHandler>();
        container.Bind<TaskNotEnoughResourcesHandler>();
        container.Bind<TaskFailedNotifyHandler>();
    }
};

const ComponentType<EffectsInstaller> effectsInstallerType;

}  // namespace Game
