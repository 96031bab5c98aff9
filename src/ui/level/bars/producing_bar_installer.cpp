#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "level/feedback/producing_signals.h"
#include "ui/level/bars/named_blueprint.h"
#include "ui/level/bars/producing_bar_manager.h"

namespace Game {

/// The bars of producers at work, with the signals that their states send.
class ProducingBarInstaller final : public Installer {
public:
    Asset<Template> BarTemplate{"ui/level/bars/producing_bar"};

    void Describe(Fields& fields) override { fields("BarTemplate", BarTemplate); }

    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<ProducingStartSignal, ProducingStopSignal, ProducingSpeedChangedSignal>();
        // Idle bars wait under the installer; a shown one stands under its holder of the level canvas.
        container.Bind<ProducingBar::Pool>(Named(BarTemplate, std::string(ProducingBar::HolderName)),
                                           PoolSettings{.InitialSize = 5}, &Object());
        container.Bind<ProducingBarManager>();
    }
};

const ComponentType<ProducingBarInstaller> producingBarInstallerType;

}  // namespace Game
