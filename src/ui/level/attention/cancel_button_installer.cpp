#include "engine/assets/templates/template.h"
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "ui/level/attention/cancel_button_manager.h"
#include "ui/level/bars/named_blueprint.h"

namespace Game {

/// The buttons that let go of an object a worker keeps busy, under the canvas holder "CancelButton".
class CancelButtonInstaller final : public Installer {
public:
    Asset<Template> CancelButtonTemplate{"ui/level/attention/cancel_button"};

    void Describe(Fields& fields) override { fields("CancelButtonTemplate", CancelButtonTemplate); }

    void InstallBindings(DiContainer& container) override {
        container.Bind<CancelButtonManager>();
        container.Bind<CancelButton::Pool>(Named(CancelButtonTemplate, "CancelButton"), PoolSettings{.InitialSize = 3},
                                           &Object(), "CancelButton");
    }
};

const ComponentType<CancelButtonInstaller> cancelButtonInstallerType;

}  // namespace Game
