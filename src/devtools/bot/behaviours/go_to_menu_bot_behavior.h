#pragma once

#include <atomic>

#include "core/prelude.h"
#include "devtools/bot/behaviours/wall_clock_timer.h"
#include "devtools/bot/bot_interfaces.h"

namespace Game {

class GameManager;
class GamePauseManager;
class GameWindowManagerMirror;
class ISaveManager;

/// The watchdog: a level still in play ten minutes of real time after it was prepared, or after the bot took it over
/// in play, is given up through the pause and exit windows, reported as failed and skipped.
class GoToMenuBotBehavior final : public Service, public IBotBehaviour, public IDisposable {
public:
    /// How long, in real time from its preparation, a level may stay in play.
    std::chrono::milliseconds TimerEnd{600000};

    bool IsAllowedToRun(GameState state) const override {
        return state == GameState::PreGameplay || state == GameState::Gameplay || state == GameState::Victory;
    }
    void Step() override;
    void Dispose() override { _timer.Stop(); }

private:
    void FollowState(GameState state);
    void GiveUp();

    WallClockTimer _timer;
    /// Set on the timer's thread, read and cleared on the main thread.
    std::atomic<bool> _isTimerElapsed = false;
    GameState _cachedState = GameState::Empty;

    Inject<ISaveManager> _saveManager;
    Inject<GameManager> _gameManager;
    Inject<GameWindowManagerMirror> _gameWindowManagerMirror;
    Inject<GamePauseManager> _gamePauseManager;
    Inject<SignalBus> _signalBus;
};

}  // namespace Game
