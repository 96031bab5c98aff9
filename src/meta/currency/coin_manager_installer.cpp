/*
 * Declares the two coin signals and binds the coin manager together with the two icons it injects,
 * which come from the installer's described data.
 */
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "meta/currency/coin_manager.h"
#include "meta/currency/coin_signals.h"

namespace Game {

/// The coin balance, with the icons of one coin and of a stack.
class CoinManagerInstaller final : public Installer {
public:
    Asset<Sprite> CoinIcon;
    Asset<Sprite> CoinStackIcon;

    void Describe(Fields& fields) override {
        fields("CoinIcon", CoinIcon);
        fields("CoinStackIcon", CoinStackIcon);
    }

    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<CoinsUpdatedSignal>();
        container.DeclareSignal<CoinsSaveSignal>();
        // Both icons have the same type, so only the ids tell them apart; they must match the
        // strings in the manager's Inject members.
        container.BindValue(CoinIcon).WithId("CoinIcon").For<CoinManager>();
        container.BindValue(CoinStackIcon).WithId("CoinStackIcon").For<CoinManager>();
        container.Bind<CoinManager>();
    }
};

const ComponentType<CoinManagerInstaller> coinManagerInstallerType;

}  // namespace Game
