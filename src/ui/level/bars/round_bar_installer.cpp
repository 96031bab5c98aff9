#include "core/prelude.h"
#include "engine/container/di_container.h"
#include "engine/container/installer.h"
#include "engine/scene/component_type.h"
#include "level/feedback/round_bar_signals.h"

namespace Game {

/// The round timers over converters and collectable providers: declares their three signals on the level scene's bus,
/// where the states fire them.
class RoundBarInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<RoundBarStartSignal, RoundBarStopSignal, RoundBarSpeedChangedSignal>();
        // TODO: bind the round bar manager and the pool of its bar template once the world-space bars exist.
    }
};

const ComponentType<RoundBarInstaller> roundBarInstallerType;

}  // namespace Game
