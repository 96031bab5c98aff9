#include "content/consent/privacy_policy_manager.h"
#include "content/consent/privacy_policy_window.h"
#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "ui/framework/canvas/ui_global_canvas.h"
#include "ui/framework/windows/window_binding.h"

namespace Game {

class PrivacyPolicyManagerInstaller final : public Installer {
public:
    Asset<Template> PrivacyPolicyWindowTemplate{"dialogs/privacy_policy"};

    void Describe(Fields& fields) override { fields("PrivacyPolicyWindow", PrivacyPolicyWindowTemplate); }

    void InstallBindings(DiContainer& container) override {
        container.Bind<PrivacyPolicyManager>();
        BindWindow<PrivacyPolicyWindow, UIGlobalCanvas>(container, PrivacyPolicyWindowTemplate,
                                                        "UI2022/Windows/Generic");
    }
};

const ComponentType<PrivacyPolicyManagerInstaller> privacyPolicyManagerInstallerType;

}  // namespace Game
