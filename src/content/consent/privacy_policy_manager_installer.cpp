/*
 * Binds PrivacyPolicyManager in the container; the installer's component type is a constant at
 * namespace scope.
 */
#include "content/consent/privacy_policy_manager.h"
#include "engine/container/installer.h"

namespace Game {

class PrivacyPolicyManagerInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override { container.Bind<PrivacyPolicyManager>(); }
};

const ComponentType<PrivacyPolicyManagerInstaller> privacyPolicyManagerInstallerType;

}  // namespace Game
