#include "engine/container/installer.h"
#include "engine/scene/component_type.h"
#include "interactables/framework/handlers/handler_signals.h"
#include "level/feedback/tap_bar_signals.h"

namespace Game {

/// Declares on the level scene's bus the signals that level objects' handlers follow and that no other topic of the
/// level declares: the outline's updates and the tap series' bars that the objects' figures follow. The bonus signals
/// belong to the project, where the bonuses live.
class ObjectHandlerSignalsInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<OutlineUpdatedSignal, TapableBarStartedSignal, TapableBarUpdatedSignal,
                                TapableBarStopedSignal>();
    }
};

const ComponentType<ObjectHandlerSignalsInstaller> objectHandlerSignalsInstallerType;

}  // namespace Game
