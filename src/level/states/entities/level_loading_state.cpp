/*
 * Takes the game from the saved level number to a loaded, paused level scene. Start works out the
 * scene, shows a loading window and stores the scene's name; Tick then polls TrySwitchToLevelScene
 * until the level settings have come or the patience has run out. The switch reports to
 * OnLevelSceneSwitched, which only records the result, and a later Tick acts on it by changing the
 * state. The profiler runs alongside in a fixed order: created and entered in Start, left when the
 * switch ends, read and finished in Tick.
 */
#include "level/states/entities/level_loading_state.h"

#include <algorithm>

#include "analytics/game_analytics.h"
#include "content/scenes/scene_manager.h"
#include "core/logging/log.h"
#include "devtools/profiler/profiler_manager.h"
#include "engine/container/signal_bus.h"
#include "engine/runtime/time.h"
#include "level/settings/level_settings_manager.h"
#include "level/states/game_manager.h"
#include "level/states/game_pause_manager.h"
#include "level/states/game_state_signals.h"
#include "map/cameras/i_camera_manager.h"
#include "save/save_manager.h"
#include "ui/framework/dialogs/infinity_loading_window.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/level/loading/loading_level_window.h"

namespace Game {

namespace {

const char* ScenePrefix(ELevelType type) {
    switch (type) {
        case ELevelType::Strike5:
            return "strike_";
        case ELevelType::Halloween:
            return "halloween_event_";
        default:
            return "";
    }
}

// ELevelType::Previous falls under the default and gets the current level; ChooseSceneLevelNumber
// does the step back.
int SavedLevelNumber(const ISaveStorage& storage, ELevelType type) {
    switch (type) {
        case ELevelType::Random:
            return storage.GetRandomLevel();
        case ELevelType::Halloween:
            return storage.GetHalloweenLevel();
        case ELevelType::Strike5:
            return storage.GetStrikeLevel();
        default:
            return storage.GetCurrentLevel();
    }
}

}  // namespace

// Halloween level 12 in group B gives "halloween_event_level_12B"; a random level 7 in group A
// gives plain "level_7", because types without a prefix share the ordinary scenes.
std::string LevelLoadingState::GetSceneName(ELevelType type, int sceneLevelNumber, GameLevelGroup group) {
    const std::string suffix = group == GameLevelGroup::A ? "" : EnumName(group);
    return Format("{0}level_{1}{2}", ScenePrefix(type), sceneLevelNumber, suffix);
}

void LevelLoadingState::Construct() {
    _signalBus->Subscribe(this, &LevelLoadingState::OnSetupAttentionSpot);
}

void LevelLoadingState::Dispose() {
    GameStateEntity::Dispose();
    _signalBus->Unsubscribe(this, &LevelLoadingState::OnSetupAttentionSpot);
}

// Kept until Tick passes it on with the scene number. With several signals the last one wins, and
// with none the default value is passed.
void LevelLoadingState::OnSetupAttentionSpot(const SetupAttentionSpotSignal& signal) {
    _attentionPoint = signal.Position;
}

// For the previous level a saved 8 gives scene 7, while a saved 0 would give -1 and is raised to 0
// with a warning.
int LevelLoadingState::ChooseSceneLevelNumber(ELevelType type) const {
    const int level = SavedLevelNumber(_saveManager->GetActiveStorage(), type);
    const int number = type == ELevelType::Previous ? level - 1 : level;
    if (number < 0) {
        Log::TraceWarning(GameLogTag::Level, "Scene number below zero, fix random selector.");
        return 0;
    }
    return number;
}

void LevelLoadingState::Start(const GameStateArgs& args) {
    Log::Trace(GameLogTag::Level, "LevelLoading state start");
    _profiler->CreateNewProfiler(ProfilerName, true);
    ISaveStorage& storage = _saveManager->GetActiveStorage();
    const ELevelType type = storage.GetTypeLevel();
    _sceneLevelNumber = ChooseSceneLevelNumber(type);
    const std::vector<int>& hintLevels = _gameManager->GetGameSettings().HintTutorialLevels;
    storage.SetIsCurrentLevelWithHintTutorial(storage.GetIsHintTutorial() &&
                                              std::ranges::find(hintLevels, _sceneLevelNumber) != hintLevels.end());
    // Element 0, when given, must hold a bool, since this form of any_cast throws on another type.
    if (!args.empty() && std::any_cast<bool>(args[0])) {
        _windowManager->Show<InfinityLoadingWindow>();
    } else {
        using WindowType = LoadingLevelWindow::WindowType;
        const WindowType windowType = type == ELevelType::Random ? WindowType::Challenge : WindowType::Simple;
        _windowManager->Show<LoadingLevelWindow>({LoadingLevelWindow::WindowParams{.WindowType = windowType}});
    }
    storage.SetSkipComics(false);
    const std::string scene = GetSceneName(type, _sceneLevelNumber, storage.GetLevelGroup());
    _profiler->EnterLevel(ProfilerName, "Scene", _sceneLevelNumber, EnumName(type), EnumName(GameState::LevelLoading),
                          true);
    if (_sceneManager->IsInitialized()) {
        // The settings are asked for as the state is announced, just after this start.
        _sceneToSwitch = scene;
        _settingsDeadline = Time::Real() + SettingsPatience;
    }
    // The level opens on its main sub-level, wherever the last one ended.
    _cameraManager->SetCameraPosition({0, 0});
}

// Returns true while the switch is still waiting or has just been started, which tells Tick to
// stop there, and false when no scene is left to switch to.
bool LevelLoadingState::TrySwitchToLevelScene() {
    if (!_sceneToSwitch) {
        return false;
    }
    if (_levelSettingsManager->IsRequestPending()) {
        // With a patience of 15, a request still pending after 14 seconds keeps waiting, and from
        // 15 on the scene is loaded anyway.
        if (Time::Real() < _settingsDeadline) {
            return true;
        }
        Log::TraceWarning(GameLogTag::Level, "LevelLoading: the level settings did not come, the level loads without.");
    }
    // The name is taken out before the switch begins, so the next Tick finds none and cannot start
    // a second switch.
    const std::string scene = *std::exchange(_sceneToSwitch, std::nullopt);
    _sceneManager->SwitchScene(scene, WhileCurrent(this, &LevelLoadingState::OnLevelSceneSwitched));
    return true;
}

void LevelLoadingState::OnLevelSceneSwitched(bool isLoaded) {
    _profiler->Exit(ProfilerName, "Scene");
    _isSceneLoaded = isLoaded;
    // The state becomes ready after a failed load too; Tick tells the two results apart.
    SetReady(true);
}

void LevelLoadingState::Tick() {
    // This tests whether a result has come at all; its value, loaded or not, is tested further
    // down.
    if (TrySwitchToLevelScene() || !_isSceneLoaded) {
        return;
    }
    FinishProfiler();
    if (!*_isSceneLoaded) {
        // The menu scene has come in its place, and there is no level to prepare.
        _gameManager->ChangeState(GameState::Menu);
        return;
    }
    Log::Trace(GameLogTag::Level, "LevelLoading scene loaded");
    // The pause is set before the change, so the next state starts in a frozen level.
    // PreGameplayState lifts it.
    _pauseManager->SetGamePaused(true);
    _gameManager->ChangeState(GameState::BoosterApplying, {_sceneLevelNumber, _attentionPoint});
}

void LevelLoadingState::FinishProfiler() {
    // The conclusion is gone once the profiler finishes.
    _analytics->LevelPerformance(_profiler->GetConclusion(ProfilerName));
    _profiler->Finish(ProfilerName, false);
}

}  // namespace Game
