/*
 * Keeps the packs as a list in the active save storage: an operation fetches a copy through
 * `GetStoredEnergy`, changes it and writes the whole list back. Packs arrive through
 * `PushEnergyToStorageSignal` and leave through `ConsumeEnergy`; both store the new list before
 * they fire `EnergyStorageUpdatedSignal`, so that a listener that reads the store finds the change
 * in place. `Construct` has to run before the first read, because the initial packs it builds
 * stand in for a list not yet saved.
 */
#include "meta/lives/energy_storage_manager.h"

#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "engine/runtime/random.h"
#include "meta/lives/energy_manager.h"
#include "save/save_manager.h"
#include "save/save_signals.h"

namespace Game {

void EnergyStorage::Describe(Fields& fields) {
    fields("Id", Id);
    fields("SourceType", SourceType);
    fields("SourceName", SourceName);
    fields("Count", Count);
}

void EnergyStorageManager::Construct() {
    for (int index = 0; index < *_startCount; ++index) {
        // The ids are fixed by position, "initial_0" to "initial_4" for a start count of 5, so an
        // unsaved initial pack can still be found by its id on the next read.
        _initialEnergyValue.push_back({.Id = Format("initial_{0}", index),
                                       .SourceType = EnergyStorage::ESourceType::Initial,
                                       .SourceName = "ui.energystorage.initial.source",
                                       .Count = _energyManager->EnergyPerGame()});
    }
}

void EnergyStorageManager::Initialize() {
    _signalBus->Subscribe(this, &EnergyStorageManager::OnPushEnergy);
    _signalBus->Subscribe(this, &EnergyStorageManager::OnSaveReload);
    _signalBus->Subscribe(this, &EnergyStorageManager::OnResetProgress);
    TrimToMaximum();
}

void EnergyStorageManager::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

std::vector<EnergyStorage> EnergyStorageManager::GetStoredEnergy() const {
    return _saveManager->GetActiveStorage().GetStoredEnergy(_initialEnergyValue);
}

void EnergyStorageManager::ConsumeEnergy(const std::string& guid) {
    std::vector<EnergyStorage> packs = GetStoredEnergy();
    const auto pack = std::ranges::find(packs, guid, &EnergyStorage::Id);
    if (pack == packs.end()) {
        return;
    }
    if (!_energyManager->IsFull()) {
        _energyManager->RestoreEnergy(pack->Count);
    }
    // Erasing invalidates `pack`, so its lives are restored before this. Every pack with the id
    // goes, not just the one found.
    std::erase_if(packs, [&](const EnergyStorage& each) { return each.Id == guid; });
    Store(packs);
    _signalBus->Fire(EnergyStorageUpdatedSignal{EnergyStorageUpdatedSignal::EChangeStatus::Removed, guid});
}

void EnergyStorageManager::Reset() {
    _saveManager->GetActiveStorage().SetStoredEnergy(_initialEnergyValue);
    // The empty id stands for the whole store; the status says nothing about a single pack.
    _signalBus->Fire(EnergyStorageUpdatedSignal{EnergyStorageUpdatedSignal::EChangeStatus::Removed, {}});
    _saveManager->Save(false);
}

void EnergyStorageManager::Store(const std::vector<EnergyStorage>& packs) {
    _saveManager->GetActiveStorage().SetStoredEnergy(packs);
    _saveManager->Save(false);
}

/// Older versions could store more packs than the store holds; those that stay are worth a level each, as now.
void EnergyStorageManager::TrimToMaximum() {
    std::vector<EnergyStorage> packs = GetStoredEnergy();
    if (packs.size() <= MAX_SIZE) {
        return;
    }
    // The front of the list survives: of 12 packs the last two are dropped.
    packs.resize(MAX_SIZE);
    for (EnergyStorage& pack : packs) {
        pack.Count = _energyManager->EnergyPerGame();
    }
    _saveManager->GetActiveStorage().SetStoredEnergy(packs);
}

void EnergyStorageManager::OnPushEnergy(const PushEnergyToStorageSignal& signal) {
    EnergyStorage pack{.Id = signal.Guid.empty() ? Random::NewGuid().ToString() : signal.Guid,
                       .SourceType = signal.SourceType,
                       .SourceName = signal.SourceName,
                       .Count = signal.Count};
    std::vector<EnergyStorage> packs = GetStoredEnergy();
    // A full store keeps its length: the oldest pack makes room, and senders need not ask.
    if (packs.size() >= MAX_SIZE) {
        // One removal is enough for a list of ten: it falls to nine, and the new pack makes it ten
        // again.
        packs.erase(packs.begin());
    }
    packs.push_back(pack);
    Store(packs);
    _signalBus->Fire(EnergyStorageUpdatedSignal{EnergyStorageUpdatedSignal::EChangeStatus::Added, pack.Id});
}

void EnergyStorageManager::OnSaveReload(const SaveReloadSignal& /*signal*/) {
    // A reload can bring in a longer list, so the limit is applied again before listeners are
    // told.
    TrimToMaximum();
    _signalBus->Fire(EnergyStorageUpdatedSignal{EnergyStorageUpdatedSignal::EChangeStatus::Added, {}});
}

void EnergyStorageManager::OnResetProgress(const ResetProgressSignal& /*signal*/) {
    Reset();
}

}  // namespace Game
