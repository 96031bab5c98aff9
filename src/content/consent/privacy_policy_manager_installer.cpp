#include "content/consent/privacy_policy_manager.h"
#include "content/consent/privacy_policy_window.h"
#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"

namespace Game {

class PrivacyPolicyManagerInstaller final : public Installer {
public:
    void InstallBindings(DiContainer& container) override {
        container.Bind<PrivacyPolicyManager>();
        // The consent comes before any other window, so it brings a canvas of its own.
        container.BindTemplate<PrivacyPolicyWindow>(Asset<Template>("dialogs/privacy_policy")).As<IWindow>();
    }
};

const ComponentType<PrivacyPolicyManagerInstaller> privacyPolicyManagerInstallerType;

}  // namespace Game
