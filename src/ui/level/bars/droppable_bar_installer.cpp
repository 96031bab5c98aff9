#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "level/feedback/shared_work_signals.h"
#include "ui/level/bars/droppable_bar_manager.h"
#include "ui/level/bars/named_blueprint.h"

namespace Game {

/// The bars of work that several workers share, with the signals that their states send.
class DroppableBarInstaller final : public Installer {
public:
    Asset<Template> DroppableBarTemplate{"ui/level/bars/droppable_bar"};
    Asset<Template> SeveralWorkerBarTemplate{"ui/level/bars/several_worker_bar"};

    void Describe(Fields& fields) override {
        fields("DroppableBarTemplate", DroppableBarTemplate);
        fields("SeveralWorkerBarTemplate", SeveralWorkerBarTemplate);
    }

    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<DroppableProducingStartSignal, DroppableProducingChangedSignal,
                                DroppableProducingStopSignal>();
        container.DeclareSignal<SeveralWorkerInteractStartSignal, SeveralWorkerInteractChangedSignal,
                                SeveralWorkerInteractStopSignal>();
        // Idle bars wait under the installer; a shown one stands under its holder of the level canvas.
        const std::string holder(DroppableBar::HolderName);
        container.Bind<DroppableBar::Pool>(Named(DroppableBarTemplate, holder), PoolSettings{.InitialSize = 2},
                                           &Object(), holder);
        container.Bind<SeveralWorkerBar::Pool>(Named(SeveralWorkerBarTemplate, holder), PoolSettings{.InitialSize = 2},
                                               &Object(), holder);
        container.Bind<DroppableBarManager>();
    }
};

const ComponentType<DroppableBarInstaller> droppableBarInstallerType;

}  // namespace Game
