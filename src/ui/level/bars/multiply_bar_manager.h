#pragma once

#include <vector>

#include "core/prelude.h"
#include "ui/level/bars/multiply_bar.h"

namespace Game {

class GameManager;
class GamePauseManager;
struct GameStateChangedSignal;
struct MultiplySpeedChangedSignal;
struct MultiplyStartSignal;
struct MultiplyStopSignal;

/// The multiplier bars of the level: each swings its marker at the speed that its ticket object reports, in play only.
class MultiplyBarManager : public Service, public IInitializable, public ITickable, public IDisposable {
public:
    struct TimeoutData {
        float Time = 0;   ///< Phase of the swing.
        float Speed = 0;  ///< Phase per second.
    };

    void Tick() override;
    void Dispose() override;
    void Initialize() override;

    MultiplyBar* FindBar(const BaseState* state) const;

private:
    /// The state is held weakly: it may be destroyed without its stop signal, and its bar then goes back.
    struct Entry {
        Weak<BaseState> State;
        MultiplyBar* Bar = nullptr;
        TimeoutData Timeout;
    };

    void OnStart(const MultiplyStartSignal& signal);
    void OnSpeedChanged(const MultiplySpeedChangedSignal& signal);
    void OnStop(const MultiplyStopSignal& signal);
    void OnGameStateChanged(const GameStateChangedSignal& signal);
    Entry* Find(const BaseState* state);
    void Release(std::vector<Entry>::iterator entry);
    void DropOrphans();

    std::vector<Entry> _currentBars;

    Inject<GamePauseManager> _gamePauseManager;
    Inject<GameManager> _gameManager;
    Inject<SignalBus> _signalBus;
    Inject<MultiplyBar::Pool> _multiplyBarPool;
};

}  // namespace Game
