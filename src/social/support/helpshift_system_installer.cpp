#include "core/platform/platform_detector.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "social/support/base_helpshift_system.h"
#include "social/support/helpshift_system.h"

namespace Game {

/// Customer support for the whole run, after the backend that carries its issues. The help pages and the issue form
/// are the service's web ones on every platform; a desktop also names the player's system language.
///
///     HelpshiftSystemInstaller: {Settings: {AppId: brassvale, ApiUrl: support, HelpCentreUrl: ".../help_{0}.html"}}
class HelpshiftSystemInstaller final : public Installer {
public:
    HelpshiftSettings Settings;

    void Describe(Fields& fields) override { fields("Settings", Settings); }

    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<HelpshiftNotificationUpdatedSignal>();
        container.BindValue(Settings);
        if (Tvn::PlatformDetector::IsDesktopRuntimePlatform()) {
            container.Bind<DesktopHelpshiftSystem>().As<IHelpshiftSystem>();
        } else {
            container.Bind<BaseHelpshiftSystem>().As<IHelpshiftSystem>();
        }
    }
};

const ComponentType<HelpshiftSystemInstaller> helpshiftSystemInstallerType;

}  // namespace Game
