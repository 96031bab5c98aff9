#include "engine/container/installer.h"
#include "meta/rewards/reward_granter.h"

namespace Game {

/// The one way that windows grant reward items.
class RewardGranterInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override { container.Bind<RewardGranter>(); }
};

const ComponentType<RewardGranterInstaller> rewardGranterInstallerType;

}  // namespace Game
