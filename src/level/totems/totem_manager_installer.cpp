/*
 * Declares the totem signal and binds the manager that listens to it; the manager subscribes as
 * early as Construct, so it needs the signal declared.
 */
#include "engine/container/installer.h"
#include "level/totems/totem_manager.h"
#include "level/totems/totem_signals.h"

namespace Game {

/// The totems' team-wide speed-ups, for one level.
class TotemManagerInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<TotemEffectStartedSignal>();
        container.Bind<TotemManager>();
    }
};

const ComponentType<TotemManagerInstaller> totemManagerInstallerType;

}  // namespace Game
