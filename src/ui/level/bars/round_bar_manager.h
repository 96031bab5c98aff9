#pragma once

#include "ui/level/bars/bar_manager_base.h"
#include "ui/level/bars/generic_bar.h"
#include "ui/level/bars/timed_bars.h"

namespace Game {

struct GameStateChangedSignal;
struct RoundBarSpeedChangedSignal;
struct RoundBarStartSignal;
struct RoundBarStopSignal;
struct SubLevelChangedSignal;

/// The round timers of production and spawn cycles. A bar off the sub-level in view is switched off, and one whose
/// object is switched off stands still.
class RoundBarManager final : public BarManagerBase, public IInitializable, public ITickable, public IDisposable {
public:
    void Initialize() override;
    void Tick() override;
    void Dispose() override;

    const TimedBars<RoundBar>& Bars() const { return *_bars; }

private:
    void OnStart(const RoundBarStartSignal& signal);
    void OnStop(const RoundBarStopSignal& signal);
    void OnSpeedChanged(const RoundBarSpeedChangedSignal& signal);
    void OnSubLevelChanged(const SubLevelChangedSignal& signal);
    void OnGameStateChanged(const GameStateChangedSignal& signal);

    std::optional<TimedBars<RoundBar>> _bars;
    Inject<RoundBar::Pool> _producingBarPool;
};

}  // namespace Game
