#include <vector>

#include "core/prelude.h"
#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "fx/boxes/fx_start_pack_installer.h"
#include "fx/drops/fx_drop_resources_installer.h"
#include "fx/floating/fx_floating_resources_installer.h"
#include "fx/goals/fx_flying_goal_installer.h"
#include "fx/player/fx_player_installer.h"
#include "fx/rockets/fx_firework_rocket_manager_installer.h"
#include "fx/upgrade/fx_upgrade_building_installer.h"
#include "fx/win/fx_win.h"
#include "fx/workers/fx_additional_worker_installer.h"

namespace Game {

/// The level's effects: the effect player with the templates that it warms up, the flying resource icons with the
/// quick resources' crate, the floating counts, the win's collection of what is left, the icons of arriving workers
/// and boosters, the start pack's pop and the building upgrade's show. Each template reaches only the family that uses
/// it.
class EffectsInstaller final : public Installer {
public:
    // TODO: the arrow, hammer, outline, knobs, failed-task and cancel-task markers, dust and aura, once built.
    Asset<Template> DroppableResource{"fx/drops/droppable_resource"};
    Asset<Template> QuickResourcesBox{"fx/boxes/quick_resources_box"};
    Asset<Template> SwirlImageEffect{"fx/boxes/swirl_image"};
    Asset<Template> AdditionalWorker{"fx/workers/additional_worker"};
    Asset<Template> Positive{"fx/floating/positive"};
    Asset<Template> Negative{"fx/floating/negative"};
    Asset<Template> Rocket{"fx/rockets/rocket"};
    Asset<Template> Aim{"fx/rockets/aim"};
    Asset<Template> FlyingGoal{"fx/goals/flying_goal"};
    std::vector<Asset<Template>> FXPlayerTemplates;

    void Describe(Fields& fields) override {
        fields("DroppableResource", DroppableResource);
        fields("QuickResourcesBox", QuickResourcesBox);
        fields("SwirlImageEffect", SwirlImageEffect);
        fields("AdditionalWorker", AdditionalWorker);
        fields("Positive", Positive);
        fields("Negative", Negative);
        fields("Rocket", Rocket);
        fields("Aim", Aim);
        fields("FlyingGoal", FlyingGoal);
        fields("FXPlayerTemplates", FXPlayerTemplates);
    }

    void InstallBindings(DiContainer& container) override {
        FXDropResourcesInstaller::Install(container, DroppableResource, QuickResourcesBox, SwirlImageEffect, &Object());
        FXFloatingResourcesInstaller::Install(container, Positive, Negative, &Object());
        FXFireworkRocketManagerInstaller::Install(container, Rocket, Aim, &Object());
        FXFlyingGoalInstaller::Install(container, FlyingGoal, &Object());
        FXPlayerInstaller::Install(container, FXPlayerTemplates, container.GetHost());
        // The win window's collection of what is left; it flies the resource icons above.
        container.Bind<FXWin>();
        // TODO: the task feedback handlers and the knob pools, once they are built.
        FXAdditionalWorkerInstaller::Install(container, AdditionalWorker, &Object());
        FXStartPackInstaller::Install(container);
        FXUpgradeBuildingInstaller::Install(container);
    }
};

const ComponentType<EffectsInstaller> effectsInstallerType;

}  // namespace Game
