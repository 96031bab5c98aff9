#include "engine/container/installer.h"
#include "social/profile/profile_manager.h"
#include "social/profile/profile_signals.h"

namespace Game {

/// The player's profile, and the signals of profile and board changes.
class ProfileManagerInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<ProfileChangedSignal, LeaderboardUpdatedSignal>();
        container.Bind<ProfileManager>();
    }
};

const ComponentType<ProfileManagerInstaller> profileManagerInstallerType;

}  // namespace Game
