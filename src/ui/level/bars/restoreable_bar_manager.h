#pragma once

#include "ui/level/bars/bar_manager_base.h"
#include "ui/level/bars/generic_bar.h"
#include "ui/level/bars/timed_bars.h"

namespace Game {

struct GameStateChangedSignal;
struct RestoreableSpeedChangedSignal;
struct RestoreableStartRestoreSignal;
struct RestoreableStopRestoreSignal;
struct SubLevelChangedSignal;

/// The bars of used sources growing back. They run in every game state, as long as the game is not paused.
class RestoreableBarManager final : public BarManagerBase, public IInitializable, public ITickable, public IDisposable {
public:
    void Initialize() override;
    void Tick() override;
    void Dispose() override;

    const TimedBars<RestoreableBar>& Bars() const { return *_bars; }

private:
    void OnStart(const RestoreableStartRestoreSignal& signal);
    void OnStop(const RestoreableStopRestoreSignal& signal);
    void OnSpeedChanged(const RestoreableSpeedChangedSignal& signal);
    void OnSubLevelChanged(const SubLevelChangedSignal& signal);
    void OnGameStateChanged(const GameStateChangedSignal& signal);

    std::optional<TimedBars<RestoreableBar>> _bars;
    Inject<RestoreableBar::Pool> _restoreableBarPool;
};

}  // namespace Game
