#pragma once

#include "core/prelude.h"
#include "meta/lives/energy_storage.h"

namespace Game {

class EnergyManager;
class ISaveManager;
struct ResetProgressSignal;
struct SaveReloadSignal;

/// A store of up to ten packs of spare lives, which chests, daily rewards, mail and events send. The save is its only
/// state: every operation reads it and writes it back. A new player has the initial packs.
class EnergyStorageManager final : public Service, public IInitializable, public IDisposable {
public:
    static constexpr int MAX_SIZE = 10;

    /// The saved packs, oldest first, or the initial ones while nothing is saved.
    std::vector<EnergyStorage> GetStoredEnergy() const;
    bool HasEnergy() const { return !GetStoredEnergy().empty(); }
    bool IsFull() const { return GetStoredEnergy().size() == MAX_SIZE; }
    int MaxCount() const { return MAX_SIZE; }

    /// Restores the pack's lives unless they are full; the pack is used up either way. An unknown id changes nothing.
    void ConsumeEnergy(const std::string& guid);
    /// The store becomes the initial packs.
    void Reset();

    void Initialize() override;
    void Dispose() override;

private:
    void Construct() override;
    void Store(const std::vector<EnergyStorage>& packs);
    void TrimToMaximum();

    void OnPushEnergy(const PushEnergyToStorageSignal& signal);
    void OnSaveReload(const SaveReloadSignal& signal);
    void OnResetProgress(const ResetProgressSignal& signal);

    std::vector<EnergyStorage> _initialEnergyValue;

    Inject<int> _startCount{"StartCount"};
    Inject<EnergyManager> _energyManager;
    Inject<ISaveManager> _saveManager;
    Inject<SignalBus> _signalBus;
};

}  // namespace Game
