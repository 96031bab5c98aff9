#pragma once

#include "core/prelude.h"
#include "engine/async/routine.h"
#include "level/vocabulary/level_enums.h"
#include "social/achievements/achievement_signals.h"

namespace Game {

class AsyncManager;
class CoinManager;
class FXPlayable;
class FXFlyingGoalManager;
class FXPlayer;
class GameManager;
class GameWindowManager;
class IBuildingManager;
class ISaveManager;
class IWorkerManager;
class LevelCompletedManager;
class LevelSettingsManager;
class SubLevelManager;
class TimeManager;
class WindowManager;
struct AllGoalsCompletedSignal;

/// Plays the win once the last goal is met: it stops the clock, switches the game to `Victory`, walks the workers off,
/// opens the win window with the level's coins, reports the result, records the completion, moves the player on to the
/// next level and saves.
class AllGoalsCompletedHandler final : public Service, public IInitializable, public IDisposable {
public:
    /// The facts of a won level that decide its achievements.
    struct WinFacts {
        int Level = 0;
        int Hard = 0;
        ELevelType Type = ELevelType::Current;
        int RestTime = 0;
        float FullTime = 0;
        /// A level without a countdown reports a made-up rest time, which says nothing of how fast it was won.
        bool HasCountdown = true;
    };

    static std::vector<AchievementEventSignal> ChooseAchievements(const WinFacts& facts);

    void Initialize() override;
    void Dispose() override;

private:
    void OnAllGoalsCompleted(const AllGoalsCompletedSignal& signal);
    Routine PlayWin();
    /// A worker on a staircase or a trolley belongs to neither sub-level until it arrives.
    /// A comic bubble or a story dialogue is still being read.
    bool IsStoryShowing() const;
    bool IsAnyWorkerBetweenSubLevels() const;
    void SendWorkersOff();
    void ReportResult();
    /// Fireworks over the map while the win window opens.
    Routine PlayWinEffects();
    int ReadHardness();
    /// The level's coins: none for challenge and strike-five levels, nor for a level already won on its hard mark.
    int ChooseReward(const WinFacts& facts);
    /// The window grants the reward and leads home.
    void ShowWinWindow(const WinFacts& facts, int hard);
    WinFacts CollectFacts(int hard) const;

    /// A count goal can complete again while the win waits, which must not play it twice.
    bool _isWinStarted = false;
    RoutineHandle _winRoutine;
    RoutineHandle _winEffectsRoutine;
    std::vector<Weak<FXPlayable>> _finalFXList;
    SceneObject* _exitTarget = nullptr;

    Inject<SignalBus> _signalBus;
    Inject<AsyncManager> _asyncManager;
    Inject<GameManager> _gameManager;
    Inject<TimeManager> _timeManager;
    Inject<LevelSettingsManager> _levelSettingsManager;
    Inject<LevelCompletedManager> _levelCompletedManager;
    Inject<ISaveManager> _saveManager;
    Inject<IWorkerManager> _workerManager;
    Inject<IBuildingManager> _buildingManager;
    Inject<SubLevelManager> _subLevelManager;
    Inject<CoinManager> _coinManager;
    /// Levels made of a few services alone have no windows.
    InjectOptional<WindowManager> _windowManager;
    InjectOptional<GameWindowManager> _gameWindowManager;
    Inject<FXPlayer> _fxPlayer;
    Inject<FXFlyingGoalManager> _fxFlyingGoalManager;
    Inject<Asset<Template>> _winEffect{"WinEffect"};
};

}  // namespace Game
