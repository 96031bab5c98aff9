#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "level/feedback/cooldown_signals.h"
#include "ui/level/bars/cooldown_bar_manager.h"
#include "ui/level/bars/interaction_bar_manager.h"
#include "ui/level/bars/named_blueprint.h"

namespace Game {

/// The bars of jobs that need all of their workers at once; they follow the task queue's own signals.
class InteractionBarInstaller final : public Installer {
public:
    Asset<Template> BarTemplate{"ui/level/bars/interaction_bar"};

    void Describe(Fields& fields) override { fields("BarTemplate", BarTemplate); }

    void InstallBindings(DiContainer& container) override {
        // Idle bars wait under the installer; a shown one stands under its holder of the level canvas.
        container.Bind<InteractionBar::Pool>(Named(BarTemplate, "InteractionBar"), PoolSettings{.InitialSize = 5},
                                             &Object());
        container.Bind<InteractionBarManager>();
    }
};

/// The draining bars of objects that rest between uses, with the signals that their states send.
class CooldownBarInstaller final : public Installer {
public:
    Asset<Template> BarTemplate{"ui/level/bars/cooldown_bar"};

    void Describe(Fields& fields) override { fields("BarTemplate", BarTemplate); }

    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<CooldownStartSignal, CooldownStopSignal, CooldownUpdatedSignal>();
        container.Bind<CooldownBar::Pool>(Named(BarTemplate, "CooldownBar"), PoolSettings{.InitialSize = 3}, &Object());
        container.Bind<CooldownBarManager>();
    }
};

const ComponentType<InteractionBarInstaller> interactionBarInstallerType;
const ComponentType<CooldownBarInstaller> cooldownBarInstallerType;
const ComponentType<CooldownBar> cooldownBarType;
const ComponentType<InteractionBar> interactionBarType;

}  // namespace Game
