#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "meta/currency/currency_manager.h"

namespace Game {

/// The exchange rates that stand in while none are downloaded.
class CurrencyManagerInstaller final : public Installer {
public:
    CurrencyManager::Settings Settings;

    void Describe(Fields& fields) override { fields("Settings", Settings); }

    void InstallBindings(DiContainer& container) override {
        container.BindValue(Settings).For<CurrencyManager>();
        container.Bind<CurrencyManager>();
    }
};

const ComponentType<CurrencyManagerInstaller> currencyManagerInstallerType;

}  // namespace Game
