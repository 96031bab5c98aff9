#include "core/prelude.h"
#include "engine/container/di_container.h"
#include "engine/container/installer.h"
#include "engine/scene/component_type.h"
#include "level/feedback/producing_signals.h"

namespace Game {

/// The producing bars over timed producers: declares their three signals on the level scene's bus, where the states
/// fire them.
class ProducingBarInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<ProducingStartSignal, ProducingStopSignal, ProducingSpeedChangedSignal>();
        // TODO: bind the producing bar manager and the pool of its bar template once the world-space bars exist.
    }
};

const ComponentType<ProducingBarInstaller> producingBarInstallerType;

}  // namespace Game
