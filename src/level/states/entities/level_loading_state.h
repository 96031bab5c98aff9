#pragma once

#include "config/version/groups.h"
#include "level/states/game_state_entity.h"
#include "level/vocabulary/level_enums.h"

namespace Game {

class GameManager;
class GamePauseManager;
class ICameraManager;
class IGameAnalyticsGroup;
class ISaveManager;
class LevelSettingsManager;
class ProfilerManager;
class SceneManager;
class WindowManager;
struct SetupAttentionSpotSignal;

/// Loads the scene of the level that the save points at, then freezes it for the boosters.
class LevelLoadingState final : public GameStateEntity {
public:
    static constexpr const char* ProfilerName = "LevelLoading";
    /// Real seconds that the level scene waits for its settings record before it loads without.
    static constexpr double SettingsPatience = 15;

    /// "{prefix}level_{number}{group}", as "strike_level_3B"; group A adds nothing.
    static std::string GetSceneName(ELevelType type, int sceneLevelNumber, GameLevelGroup group);

    void Start(const GameStateArgs& args) override;
    void Tick() override;
    void Dispose() override;

private:
    void Construct() override;
    int ChooseSceneLevelNumber(ELevelType type) const;
    void OnSetupAttentionSpot(const SetupAttentionSpotSignal& signal);
    /// Once the record of this level has come, so that the scene builds its goals and stock from it alone.
    bool TrySwitchToLevelScene();
    void OnLevelSceneSwitched(bool isLoaded);
    void FinishProfiler();

    int _sceneLevelNumber = 0;
    Vector2 _attentionPoint;
    std::optional<bool> _isSceneLoaded;         ///< Empty while the switch runs.
    std::optional<std::string> _sceneToSwitch;  ///< The level scene, until the switch to it has begun.
    double _settingsDeadline = 0;

    Inject<ISaveManager> _saveManager;
    Inject<GameManager> _gameManager;
    Inject<GamePauseManager> _pauseManager;
    Inject<SignalBus> _signalBus;
    Inject<ProfilerManager> _profiler;
    Inject<IGameAnalyticsGroup> _analytics;
    Inject<SceneManager> _sceneManager;
    Inject<WindowManager> _windowManager;
    Inject<LevelSettingsManager> _levelSettingsManager;
    Inject<ICameraManager> _cameraManager;
};

}  // namespace Game
