#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "level/feedback/round_bar_signals.h"
#include "ui/level/bars/named_blueprint.h"
#include "ui/level/bars/round_bar_manager.h"

namespace Game {

/// The bars of timed cycles, with the signals that their states send.
class RoundBarInstaller final : public Installer {
public:
    Asset<Template> BarTemplate{"ui/level/bars/round_bar"};

    void Describe(Fields& fields) override { fields("BarTemplate", BarTemplate); }

    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<RoundBarStartSignal, RoundBarStopSignal, RoundBarSpeedChangedSignal>();
        // Idle bars wait under the installer; a shown one stands under its holder of the level canvas.
        container.Bind<RoundBar::Pool>(Named(BarTemplate, std::string(RoundBar::HolderName)),
                                       PoolSettings{.InitialSize = 5}, &Object());
        container.Bind<RoundBarManager>();
    }
};

const ComponentType<RoundBarInstaller> roundBarInstallerType;

}  // namespace Game
