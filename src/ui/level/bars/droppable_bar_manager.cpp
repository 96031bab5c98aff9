/*
 * Turns the start, change and stop signals of shared work into bars and counts each bar's
 * remaining time down. Two parallel lists, one for producers and one for jobs, pair a weakly held
 * state with a pooled bar and its timing, and the same templates serve both. Signals add, adjust
 * or remove entries, while only Tick moves time on. A bar that leaves a list must go back to its
 * pool, so each removal is paired with a despawn.
 */
#include "ui/level/bars/droppable_bar_manager.h"

#include <algorithm>

#include "engine/container/signal_bus.h"
#include "engine/runtime/time.h"
#include "interactables/framework/base_state.h"
#include "level/feedback/shared_work_signals.h"
#include "level/states/game_state_signals.h"

namespace Game {

namespace {

// A null state matches nothing, not even an entry whose own state has been destroyed. The pointer
// leads into the vector, so it holds only until entries are added or removed.
template <class Entry>
Entry* FindEntry(std::vector<Entry>& entries, const BaseState* state) {
    const auto found =
        std::ranges::find_if(entries, [state](const Entry& entry) { return state != nullptr && entry.State == state; });
    return found == entries.end() ? nullptr : &*found;
}

// Leaves Timeout alone, so a worker who joins or leaves midway changes the pace from then on and
// the progress made is kept.
template <class Entry>
void CountWorkers(Entry& entry, int workerCount, float speed) {
    entry.Data.WorkerCount = workerCount;
    entry.Data.Speed = speed;
    entry.Bar->SetWorkerCount(workerCount);
}

}  // namespace

float DroppableBarManager::TimeoutData::GetProgress() const {
    // With 4 seconds left of 10 the bar stands at 0.6. Timeout runs on below zero until the stop
    // signal comes, and the clamp then holds the bar at full. A MaxTimeout of zero counts as full,
    // which also avoids the division.
    return MaxTimeout > 0 ? std::clamp(1 - Timeout / MaxTimeout, 0.f, 1.f) : 1.f;
}

void DroppableBarManager::Initialize() {
    _signalBus->Subscribe(this, &DroppableBarManager::OnSeveralWorkerStart);
    _signalBus->Subscribe(this, &DroppableBarManager::OnSeveralWorkerChanged);
    _signalBus->Subscribe(this, &DroppableBarManager::OnSeveralWorkerStop);
    _signalBus->Subscribe(this, &DroppableBarManager::OnDroppableStart);
    _signalBus->Subscribe(this, &DroppableBarManager::OnDroppableChanged);
    _signalBus->Subscribe(this, &DroppableBarManager::OnDroppableStop);
    _signalBus->Subscribe(this, &DroppableBarManager::OnGameStateChanged);
}

void DroppableBarManager::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

void DroppableBarManager::Tick() {
    if (!IsPlaying()) {
        return;
    }
    // Comes before the loops, so the bars of destroyed states are gone before the rest are filled.
    // Outside play they wait for the next tick in play.
    DropOrphans();
    const float delta = Time::Delta();
    for (DroppableEntry& entry : _bars) {
        // WorkerCount plays no part in the pace here: at Speed 2 a Timeout of 10 runs out in 5
        // seconds, however many workers there are.
        entry.Data.Timeout -= delta * entry.Data.Speed;
        entry.Bar->SetFill(entry.Data.GetProgress());
    }
    // With Speed 1, WorkerKoef 1.5 and 3 workers the pace is 1 + 0.5 * 2 = 2, so each second takes
    // two off Timeout.
    for (SeveralWorkerEntry& entry : _severalWorkerBars) {
        const SWTimeoutData& data = entry.Data;
        // Each worker beyond the first adds its share to the speed, as the job counts it.
        entry.Data.Timeout -= delta * (data.Speed + (data.WorkerKoef - 1) * static_cast<float>(data.WorkerCount - 1));
        entry.Bar->SetFill(entry.Data.GetProgress());
    }
}

DroppableBar* DroppableBarManager::FindDroppableBar(const BaseState* state) const {
    // FindEntry takes a mutable vector, hence the cast; the list is only read here.
    const DroppableEntry* entry = FindEntry(const_cast<std::vector<DroppableEntry>&>(_bars), state);
    return entry != nullptr ? entry->Bar : nullptr;
}

SeveralWorkerBar* DroppableBarManager::FindSeveralWorkerBar(const BaseState* state) const {
    const SeveralWorkerEntry* entry =
        FindEntry(const_cast<std::vector<SeveralWorkerEntry>&>(_severalWorkerBars), state);
    return entry != nullptr ? entry->Bar : nullptr;
}

// A new entry has default Data and a reused one still has its old Data, so the caller must set the
// timing in both cases. The reference holds only until the list next changes.
template <class Entry, class Pool>
Entry& DroppableBarManager::Spawn(std::vector<Entry>& entries, Pool& pool, BaseState* state) {
    if (Entry* entry = FindEntry(entries, state)) {
        entry->Bar->SetFill(0);
        return *entry;
    }
    return entries.emplace_back(Entry{.State = state, .Bar = &pool.Spawn(state), .Data = {}});
}

template <class Entry, class Pool>
void DroppableBarManager::Release(std::vector<Entry>& entries, Pool& pool, const BaseState* state) {
    const auto found =
        std::ranges::find_if(entries, [state](const Entry& entry) { return state != nullptr && entry.State == state; });
    if (found == entries.end()) {
        return;
    }
    // The pointer is copied out first because erase invalidates the iterator.
    auto* bar = found->Bar;
    entries.erase(found);
    pool.Despawn(*bar);
}

void DroppableBarManager::OnDroppableStart(const DroppableProducingStartSignal& signal) {
    if (signal.State == nullptr) {
        return;
    }
    DroppableEntry& entry = Spawn(_bars, *_droppableBarPool, signal.State);
    // Both are set, so a restart begins at 1 - 1 = 0 progress.
    entry.Data.Timeout = entry.Data.MaxTimeout = signal.Value;
    CountWorkers(entry, signal.WorkerCount, signal.Speed);
}

void DroppableBarManager::OnDroppableChanged(const DroppableProducingChangedSignal& signal) {
    // A change for a state without a bar is ignored; only a start signal makes one.
    if (DroppableEntry* entry = FindEntry(_bars, signal.State)) {
        CountWorkers(*entry, signal.WorkerCount, signal.Speed);
    }
}

void DroppableBarManager::OnDroppableStop(const DroppableProducingStopSignal& signal) {
    Release(_bars, *_droppableBarPool, signal.State);
}

void DroppableBarManager::OnSeveralWorkerStart(const SeveralWorkerInteractStartSignal& signal) {
    if (signal.State == nullptr) {
        return;
    }
    SeveralWorkerEntry& entry = Spawn(_severalWorkerBars, *_severalWorkerBarPool, signal.State);
    entry.Data.Timeout = entry.Data.MaxTimeout = signal.Value;
    entry.Data.WorkerKoef = signal.WorkerKoef;
    CountWorkers(entry, signal.WorkerCount, signal.Speed);
}

void DroppableBarManager::OnSeveralWorkerChanged(const SeveralWorkerInteractChangedSignal& signal) {
    if (SeveralWorkerEntry* entry = FindEntry(_severalWorkerBars, signal.State)) {
        entry->Data.WorkerKoef = signal.WorkerKoef;
        CountWorkers(*entry, signal.WorkerCount, signal.Speed);
    }
}

void DroppableBarManager::OnSeveralWorkerStop(const SeveralWorkerInteractStopSignal& signal) {
    Release(_severalWorkerBars, *_severalWorkerBarPool, signal.State);
}

void DroppableBarManager::OnGameStateChanged(const GameStateChangedSignal& signal) {
    if (signal.NewGameState == GameState::GameOver || signal.NewGameState == GameState::Victory) {
        ReleaseDroppableBars();
    }
}

void DroppableBarManager::ReleaseDroppableBars() {
    while (!_bars.empty()) {
        DroppableBar* bar = _bars.back().Bar;
        _bars.pop_back();
        _droppableBarPool->Despawn(*bar);
    }
}

// erase_if asks its predicate once per entry, so an orphan's bar is despawned exactly once, in the
// pass that drops its entry.
void DroppableBarManager::DropOrphans() {
    std::erase_if(_bars, [this](const DroppableEntry& entry) {
        if (!entry.State) {
            _droppableBarPool->Despawn(*entry.Bar);
        }
        return !entry.State;
    });
    std::erase_if(_severalWorkerBars, [this](const SeveralWorkerEntry& entry) {
        if (!entry.State) {
            _severalWorkerBarPool->Despawn(*entry.Bar);
        }
        return !entry.State;
    });
}

}  // namespace Game
