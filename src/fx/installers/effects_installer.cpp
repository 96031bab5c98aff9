#include <vector>

#include "core/prelude.h"
#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "fx/drops/fx_drop_resources_installer.h"
#include "fx/floating/fx_floating_resources_installer.h"
#include "fx/goals/fx_flying_goal_installer.h"
#include "fx/player/fx_player_installer.h"
#include "fx/rockets/fx_firework_rocket_manager_installer.h"
#include "fx/win/fx_win.h"

namespace Game {

/// The level's effects: the effect player with the templates that it warms up, the flying resource icons, the
/// floating counts and the win's collection of what is left. Each template reaches only the family that uses it.
class EffectsInstaller final : public Installer {
public:
    // TODO: the quick-resources box, swirl, arrow, hammer, outline, knobs,
    // failed-task and cancel-task markers, additional worker, dust, aura, start pack and building upgrade, once built.
    Asset<Template> DroppableResource{"fx/drops/droppable_resource"};
    Asset<Template> Positive{"fx/floating/positive"};
    Asset<Template> Negative{"fx/floating/negative"};
    Asset<Template> Rocket{"fx/rockets/rocket"};
    Asset<Template> Aim{"fx/rockets/aim"};
    Asset<Template> FlyingGoal{"fx/goals/flying_goal"};
    std::vector<Asset<Template>> FXPlayerTemplates;

    void Describe(Fields& fields) override {
        fields("DroppableResource", DroppableResource);
        fields("Positive", Positive);
        fields("Negative", Negative);
        fields("Rocket", Rocket);
        fields("Aim", Aim);
        fields("FlyingGoal", FlyingGoal);
        fields("FXPlayerTemplates", FXPlayerTemplates);
    }

    void InstallBindings(DiContainer& container) override {
        FXDropResourcesInstaller::Install(container, DroppableResource, &Object());
        FXFloatingResourcesInstaller::Install(container, Positive, Negative, &Object());
        FXFireworkRocketManagerInstaller::Install(container, Rocket, Aim, &Object());
        FXFlyingGoalInstaller::Install(container, FlyingGoal, &Object());
        FXPlayerInstaller::Install(container, FXPlayerTemplates, container.GetHost());
        // The win window's collection of what is left; it flies the resource icons above.
        container.Bind<FXWin>();
        // TODO: the task feedback handlers and the knob pools, once they are built.
    }
};

const ComponentType<EffectsInstaller> effectsInstallerType;

}  // namespace Game
