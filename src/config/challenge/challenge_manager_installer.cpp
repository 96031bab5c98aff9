/*
 * Adds `ChallengeManager` to a container's bindings through an installer component, so that other
 * services can have it injected.
 */
#include "config/challenge/challenge_manager.h"
#include "engine/container/installer.h"

namespace Game {

class ChallengeManagerInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override { container.Bind<ChallengeManager>(); }
};

const ComponentType<ChallengeManagerInstaller> challengeManagerInstallerType;

}  // namespace Game
