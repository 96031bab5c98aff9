/*
 * Holds the configurable balance and icon, and binds them together with the manager that uses
 * them, its signal and the notification handler.
 */
#include "engine/container/installer.h"
#include "engine/data/fields.h"
#include "meta/lives/energy_manager.h"
#include "meta/lives/energy_signals.h"
#include "social/notifications/energy_notification_handler.h"

namespace Game {

/// The lives, with their balance and their icon.
class EnergyManagerInstaller final : public Installer {
public:
    // Starts from the struct's defaults: one life per level, a maximum of 5 and 20 minutes per
    // life.
    Energy::BalanceSettings BalanceSettings;
    Asset<Sprite> EnergyIcon;

    void Describe(Fields& fields) override {
        fields("BalanceSettings", BalanceSettings);
        fields("EnergyIcon", EnergyIcon);
    }

    void InstallBindings(DiContainer& container) override {
        container.DeclareSignal<EnergyCountChangedSignal>();
        // These two values supply the `_balanceSettings` and `_energyIconSprite` injections of
        // `EnergyManager`.
        container.BindValue(BalanceSettings).For<EnergyManager>();
        container.BindValue(EnergyIcon).For<EnergyManager>();
        container.Bind<EnergyManager>();
        container.Bind<EnergyNotificationHandler>();
    }
};

const ComponentType<EnergyManagerInstaller> energyManagerInstallerType;

}  // namespace Game
