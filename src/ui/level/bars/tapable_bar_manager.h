#pragma once

#include <map>

#include "core/prelude.h"
#include "ui/level/bars/tapable_bar.h"

namespace Game {

struct TapableBarStartedSignal;
struct TapableBarStopedSignal;
struct TapableBarUpdatedSignal;

/// The tap bars of the level: one over each object in a tap series, from its start to its stop. The objects end their
/// series themselves, so the end of the level changes nothing here.
class TapableBarManager final : public Service, public IInitializable, public IDisposable {
public:
    void Initialize() override;
    void Dispose() override;

    TapableBar* FindBar(const BaseState* state) const;

private:
    void OnStarted(const TapableBarStartedSignal& signal);
    void OnUpdated(const TapableBarUpdatedSignal& signal);
    void OnStoped(const TapableBarStopedSignal& signal);

    std::map<const BaseState*, TapableBar*> _currentBars;

    Inject<SignalBus> _signalBus;
    Inject<TapableBar::Pool> _tapableBarPool;
};

}  // namespace Game
