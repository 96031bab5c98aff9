#pragma once

#include "config/version/groups.h"
#include "core/prelude.h"

namespace Game {

class ISaveManager;
struct ABTestSettingsChangedSignal;
struct Economics;
struct Economy;
struct SaveReloadSignal;

/// Chooses which economy preset applies to the player, by the economy group that the experiments write into the save.
/// Whatever prices or rewards something asks it for the current preset rather than keeping one.
///
/// The presets are shared by reference: a reader must not change one.
class EconomicSystem final : public Service, public IDisposable {
public:
    const Economy& CurrentEconomy();
    /// Desktop builds always have the same preset.
    const Economy& GetEconomyByGroup(EconomyGroup group) const;
    /// Chooses again from the saved group.
    void ChangeEconomy();
    bool UseCurrentEconomy() const;

    void Dispose() override;

private:
    void Construct() override;
    void OnSaveReload(const SaveReloadSignal& signal);
    void OnABTestSettingsChanged(const ABTestSettingsChangedSignal& signal);

    const Economy* _currentEconomy = nullptr;

    Inject<Asset<Economics>> _economics;
    Inject<ISaveManager> _saveManager;
    Inject<SignalBus> _signalBus;
};

}  // namespace Game
