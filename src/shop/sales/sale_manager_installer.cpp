#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "shop/sales/sale_manager.h"

namespace Game {

/// The timed sales.
class SaleManagerInstaller final : public Installer {
public:
    /// In editor runs, a failed download with no saved sale falls back to the project's own sale file.
    bool UseProjectConfig = false;

    void Describe(Fields& fields) override { fields("UseProjectConfig", UseProjectConfig); }

    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<SaleManagerUpdatedSignal, SaleCustomArtUpdated>();
        container.BindValue(UseProjectConfig).WithId("UseProjectConfig").For<SaleManager>();
        container.Bind<SaleManager>();
    }
};

const ComponentType<SaleManagerInstaller> saleManagerInstallerType;

}  // namespace Game
