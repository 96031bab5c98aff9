#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "level/feedback/restoreable_signals.h"
#include "ui/level/bars/named_blueprint.h"
#include "ui/level/bars/restoreable_bar_manager.h"

namespace Game {

/// The bars of sources growing back, with the signals that their states send.
class RestoreableBarInstaller final : public Installer {
public:
    Asset<Template> BarTemplate{"ui/level/bars/restoreable_bar"};

    void Describe(Fields& fields) override { fields("BarTemplate", BarTemplate); }

    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<RestoreableStartRestoreSignal, RestoreableStopRestoreSignal,
                                RestoreableSpeedChangedSignal>();
        // Idle bars wait under the installer; a shown one stands under its holder of the level canvas.
        container.Bind<RestoreableBar::Pool>(Named(BarTemplate, std::string(RestoreableBar::HolderName)),
                                             PoolSettings{.InitialSize = 5}, &Object());
        container.Bind<RestoreableBarManager>();
    }
};

const ComponentType<RestoreableBarInstaller> restoreableBarInstallerType;

}  // namespace Game
