#include "core/prelude.h"
#include "engine/container/di_container.h"
#include "engine/container/installer.h"
#include "engine/scene/component_type.h"
#include "level/feedback/tap_bar_signals.h"

namespace Game {

/// The segmented bars over objects finished by a series of taps: declares their three signals on the level scene's bus,
/// where the states fire them.
class TapableBarInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<TapableBarStartedSignal, TapableBarUpdatedSignal, TapableBarStopedSignal>();
        // TODO: bind the tap bar manager and the pool of its bar template once the world-space bars exist.
    }
};

const ComponentType<TapableBarInstaller> tapableBarInstallerType;

}  // namespace Game
