#pragma once

#include <vector>

#include "ui/level/bars/bar_manager_base.h"
#include "ui/level/bars/droppable_bar.h"

namespace Game {

class BaseState;
struct DroppableProducingChangedSignal;
struct DroppableProducingStartSignal;
struct DroppableProducingStopSignal;
struct GameStateChangedSignal;
struct SeveralWorkerInteractChangedSignal;
struct SeveralWorkerInteractStartSignal;
struct SeveralWorkerInteractStopSignal;

/// The bars of work that several workers share, each with the count of its workers and a button that sends one away:
/// producers that workers are dragged into, and jobs that workers pile up on. Both fill only in play; the producers'
/// bars go when the level ends, the jobs' bars only with their stop signal.
class DroppableBarManager final : public BarManagerBase, public IInitializable, public ITickable, public IDisposable {
public:
    struct TimeoutData {
        float MaxTimeout = 0;
        float Timeout = 0;  ///< Seconds left.
        float Speed = 1;
        int WorkerCount = 0;

        float GetProgress() const;
    };

    struct SWTimeoutData : TimeoutData {
        /// What each worker beyond the first adds to the speed, plus 1.
        float WorkerKoef = 1;
    };

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

    DroppableBar* FindDroppableBar(const BaseState* state) const;
    SeveralWorkerBar* FindSeveralWorkerBar(const BaseState* state) const;

private:
    // The states are held weakly: an object destroyed without its stop signal gives its bar back.
    struct DroppableEntry {
        Weak<BaseState> State;
        DroppableBar* Bar = nullptr;
        TimeoutData Data;
    };
    struct SeveralWorkerEntry {
        Weak<BaseState> State;
        SeveralWorkerBar* Bar = nullptr;
        SWTimeoutData Data;
    };

    void OnDroppableStart(const DroppableProducingStartSignal& signal);
    void OnDroppableChanged(const DroppableProducingChangedSignal& signal);
    void OnDroppableStop(const DroppableProducingStopSignal& signal);
    void OnSeveralWorkerStart(const SeveralWorkerInteractStartSignal& signal);
    void OnSeveralWorkerChanged(const SeveralWorkerInteractChangedSignal& signal);
    void OnSeveralWorkerStop(const SeveralWorkerInteractStopSignal& signal);
    void OnGameStateChanged(const GameStateChangedSignal& signal);

    /// A second start for a state that still has its bar starts that bar again.
    template <class Entry, class Pool>
    Entry& Spawn(std::vector<Entry>& entries, Pool& pool, BaseState* state);
    template <class Entry, class Pool>
    void Release(std::vector<Entry>& entries, Pool& pool, const BaseState* state);
    void ReleaseDroppableBars();
    void DropOrphans();

    std::vector<DroppableEntry> _bars;
    std::vector<SeveralWorkerEntry> _severalWorkerBars;

    Inject<DroppableBar::Pool> _droppableBarPool;
    Inject<SeveralWorkerBar::Pool> _severalWorkerBarPool;
};

}  // namespace Game
