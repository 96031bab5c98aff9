#pragma once

#include <map>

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
    void OnStart(const MultiplyStartSignal& signal);
    void OnSpeedChanged(const MultiplySpeedChangedSignal& signal);
    void OnStop(const MultiplyStopSignal& signal);
    void OnGameStateChanged(const GameStateChangedSignal& signal);
    void Remove(const BaseState* state);

    std::map<const BaseState*, MultiplyBar*> _currentBars;
    std::map<const MultiplyBar*, TimeoutData> _timeouts;

    Inject<GamePauseManager> _gamePauseManager;
    Inject<GameManager> _gameManager;
    Inject<SignalBus> _signalBus;
    Inject<MultiplyBar::Pool> _multiplyBarPool;
};

}  // namespace Game
