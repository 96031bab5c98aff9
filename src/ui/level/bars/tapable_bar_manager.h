#pragma once

#include <vector>

#include "core/prelude.h"
#include "ui/level/bars/tapable_bar.h"

namespace Game {

struct TapableBarStartedSignal;
struct TapableBarStopedSignal;
struct TapableBarUpdatedSignal;

/// The tap bars of the level: one over each object in a tap series, from its start to its stop. The objects end their
/// series themselves, so the end of the level changes nothing here; an object that goes in the middle of its series
/// takes its bar with it.
class TapableBarManager final : public Service, public IInitializable, public ITickable, public IDisposable {
public:
    void Initialize() override;
    void Tick() override;
    void Dispose() override;

    TapableBar* FindBar(const BaseState* state) const;

private:
    /// The state is held weakly: it may be destroyed without its stop signal.
    struct Entry {
        Weak<BaseState> State;
        TapableBar* Bar = nullptr;
    };

    void OnStarted(const TapableBarStartedSignal& signal);
    void OnUpdated(const TapableBarUpdatedSignal& signal);
    void OnStoped(const TapableBarStopedSignal& signal);
    std::vector<Entry>::const_iterator Find(const BaseState* state) const;
    void Release(std::vector<Entry>::const_iterator entry);

    std::vector<Entry> _currentBars;

    Inject<SignalBus> _signalBus;
    Inject<TapableBar::Pool> _tapableBarPool;
};

}  // namespace Game
