/*
 * Carries a level from its last completed goal to the win window and the saved progress. The
 * signal starts one routine, which hears out the story, switches the game to victory, sends the
 * workers off and waits for flying goal icons before it reports. The report gathers the facts of
 * the win once, and the window, the achievements and the progress records all draw on them. The
 * fireworks run in a second routine beside the report, and Dispose stops both.
 */
#include "level/win/all_goals_completed_handler.h"

#include <algorithm>

#include "analytics/analytics_signals.h"
#include "core/routines/async_manager.h"
#include "engine/container/signal_bus.h"
#include "engine/scene/scenes.h"
#include "fx/audio/ui_audio_signals.h"
#include "fx/goals/fx_flying_goal_manager.h"
#include "fx/player/fx_player.h"
#include "fx/player/position_providers.h"
#include "level/goals/goal_signals.h"
#include "level/records/level_completed_manager.h"
#include "level/settings/level_settings_manager.h"
#include "level/settings/level_settings_signals.h"
#include "level/states/game_manager.h"
#include "level/sublevels/sub_level_manager.h"
#include "level/timer/time_manager.h"
#include "level/timer/time_signals.h"
#include "map/buildings/i_building_manager.h"
#include "map/buildings/worker_provider_building.h"
#include "map/workers/i_worker_manager.h"
#include "meta/currency/coin_manager.h"
#include "save/save_manager.h"
#include "ui/framework/windows/game_window_manager.h"
#include "ui/level/comics/comics_bubble_window.h"
#include "ui/level/dialogue/dialogue_window.h"
#include "ui/level/win/win_window.h"
#include "workers/ai/ai_facade.h"
#include "workers/ai/ai_movement_controller.h"
#include "workers/worker.h"

namespace Game {

namespace {

constexpr const char* ExitTag = "Finish";
constexpr float CustomLevelExitDelay = 0.5f;
constexpr float HomeExitDelay = 3;
/// Seconds that each burst of the win's fireworks emits.
constexpr float WinEffectLifetime = 8;
/// A remembered scene name that lets the bursts play on in any scene.
constexpr const char* AnySceneName = "notRequired";

/// The win's bursts: how long after the start, and where around the centre of the view.
struct WinBurst {
    // Seconds waited after the previous burst, so the delays add up: 0.25, 0.5, 0.5 and 0.5 fire
    // at about 0.25, 0.75, 1.25 and 1.75 seconds.
    double Delay;
    std::vector<Vector2> Offsets;
};

AchievementEventSignal Achievement(EAchievementEventType type, std::vector<std::string> param = {}) {
    return {type, 1, std::move(param)};
}

}  // namespace

// Decides from the facts alone and asks no manager, so its rules can be tried with made-up values.
// One win can earn several achievements, and they are fired in the order of this list.
std::vector<AchievementEventSignal> AllGoalsCompletedHandler::ChooseAchievements(const WinFacts& facts) {
    std::vector<AchievementEventSignal> achievements;
    if (facts.RestTime <= 1) {
        achievements.push_back(Achievement(EAchievementEventType::OneSecondRestLevelComplete));
    }
    // The time used is the full time less the rest: 100 with 75 left is 25 and counts, with 69
    // left it is 31 and does not. Level 11 is the first that can earn this.
    if (facts.HasCountdown && facts.FullTime - static_cast<float>(facts.RestTime) <= 30 && facts.Level > 10) {
        achievements.push_back(Achievement(EAchievementEventType::LevelPassedFor30Seconds));
    }
    achievements.push_back(Achievement(EAchievementEventType::LevelComplete, {std::to_string(facts.Level)}));
    if (facts.Hard == 1) {
        achievements.push_back(Achievement(EAchievementEventType::HardLevelComplete));
    }
    if (facts.Hard == 2) {
        achievements.push_back(Achievement(EAchievementEventType::SuperHardLevelComplete));
    }
    if (facts.Type == ELevelType::Random) {
        achievements.push_back(Achievement(EAchievementEventType::ChallengeLevelComplete));
    }
    return achievements;
}

void AllGoalsCompletedHandler::Initialize() {
    // May find nothing; SendWorkersOff handles a level without an exit.
    _exitTarget = Scenes::FindWithTag(ExitTag);
    _signalBus->Subscribe(this, &AllGoalsCompletedHandler::OnAllGoalsCompleted);
}

void AllGoalsCompletedHandler::Dispose() {
    // Unsubscribing comes first so that no signal starts a new win; the routines are then stopped
    // because they work on this object's members.
    _signalBus->UnsubscribeAll(this);
    _winRoutine.Stop();
    _winEffectsRoutine.Stop();
}

void AllGoalsCompletedHandler::OnAllGoalsCompleted(const AllGoalsCompletedSignal& /*signal*/) {
    // The state alone would not stop a repeated signal, since the game stays in Gameplay while the
    // story is heard out. The flag closes that gap and is not reset here, so one handler plays one
    // win.
    if (_isWinStarted || _gameManager->GetCurrentState() != GameState::Gameplay) {
        return;
    }
    _isWinStarted = true;
    _signalBus->Fire(LevelTimerStopSignal{true});
    _winRoutine = _asyncManager->StartRoutine(PlayWin().EndsWith(this));
}

Routine AllGoalsCompletedHandler::PlayWin() {
    // The last words of the level's story are heard out first.
    co_await Until{[this] { return !IsStoryShowing(); }};
    _signalBus->Fire(UIAudioPlaySignalMusicCrowdingOut{EUIAudioClip::PreVictory, EPlayMode::Loop, true, false});
    _gameManager->ChangeState(GameState::Victory);
    co_await Seconds(0.5);
    co_await NextFrame{};
    // SendWorkersOff picks workers by screen, so it has to wait until none is on the way between
    // two.
    co_await Until{[this] { return !IsAnyWorkerBetweenSubLevels(); }};
    SendWorkersOff();
    co_await Seconds(0.5);
    // A goal whose icon is still in the air has not been counted yet.
    co_await Until{[this] { return !_fxFlyingGoalManager->IsInProgress(); }};
    ReportResult();
}

// Either window manager may be absent, which counts as showing nothing, so the win is not held up.
bool AllGoalsCompletedHandler::IsStoryShowing() const {
    const bool isBubbleShowing = _gameWindowManager && _gameWindowManager->IsShowingWindow<ComicsBubbleWindow>();
    return isBubbleShowing || (_windowManager && _windowManager->IsShowingWindow<DialogueWindow>());
}

bool AllGoalsCompletedHandler::IsAnyWorkerBetweenSubLevels() const {
    return std::ranges::any_of(_workerManager->GetAllWorkersOnAllSubLevel(), [](IWorker* worker) {
        // A worker without the AI interface has no movement to ask about and does not delay the
        // win.
        auto* facade = dynamic_cast<IAIFacade*>(worker);
        return facade != nullptr && facade->GetMovementController().IsBetweenSubLevel();
    });
}

// On a custom level the workers leave by the tagged exit; on other levels each goes to the
// building that provides its type. Only workers of the current screen are sent.
void AllGoalsCompletedHandler::SendWorkersOff() {
    const int level = _levelSettingsManager->GetCurrentLevel();
    const std::vector<int>& customLevels = _gameManager->GetGameSettings().CustomLevels;
    const bool isCustomLevel = std::ranges::find(customLevels, level) != customLevels.end();
    const ESubLevelType subLevel = _subLevelManager->GetSubLevelType();
    for (IWorker* worker : _workerManager->GetAllWorkers(subLevel)) {
        if (isCustomLevel) {
            if (_exitTarget != nullptr) {
                worker->StartExitSequence(*_exitTarget, CustomLevelExitDelay);
            } else {
                // Without an exit the workers only drop their work and stay.
                worker->CancelTask();
            }
            continue;
        }
        IWorkerProviderBuilding* home = _buildingManager->GetBuildingForWorkerType(worker->GetWorkerType(), subLevel);
        // A worker whose type has no building on this screen is left as it is, without even its
        // task cancelled.
        if (home != nullptr && home->GetSceneObject() != nullptr) {
            worker->StartExitSequence(*home->GetSceneObject(), HomeExitDelay);
        }
    }
}

Routine AllGoalsCompletedHandler::PlayWinEffects() {
    static const std::vector<WinBurst> bursts = {
        {0.25, {{0, 6}, {-8.2f, 0}}},
        {0.5, {{8, 5}}},
        {0.5, {{-8, 5}}},
        {0.5, {{8, 0}}},
    };
    // Remembered because the active scene can change while the routine waits between bursts.
    const std::string sceneName = Scenes::GetActive().Name;
    const Vector3 base{0, 0, -1000};
    for (const WinBurst& burst : bursts) {
        co_await Seconds(burst.Delay);
        if (sceneName != AnySceneName && Scenes::GetActive().Name != sceneName) {
            // Passes over this burst only; the later ones check the scene again for themselves.
            continue;
        }
        for (const Vector2 offset : burst.Offsets) {
            const auto at = std::make_shared<VectorPositionProvider>(base + Vector3{offset.X, offset.Y, 0});
            if (FXPlayable* effect = _fxPlayer->Play(*_winEffect, at, WinEffectLifetime)) {
                _finalFXList.emplace_back(effect);
            }
        }
    }
}

// Not a plain read: a negative hardness also raises the saved count of low-difficulty levels. Call
// it once for each win and pass the result on, as ReportResult does. A value of -1 comes back as
// 0.
int AllGoalsCompletedHandler::ReadHardness() {
    const int hard = _levelSettingsManager->IsInitialized() ? _levelSettingsManager->GetLevelSettings().Hard : 0;
    if (hard >= 0) {
        return hard;
    }
    _saveManager->GetActiveStorage().IncreaseLowDifficultyLevelsCount();
    return 0;
}

AllGoalsCompletedHandler::WinFacts AllGoalsCompletedHandler::CollectFacts(int hard) const {
    WinFacts facts;
    facts.Level = _levelSettingsManager->GetCurrentLevel();
    facts.Hard = hard;
    facts.Type = _saveManager->GetActiveStorage().GetTypeLevel();
    facts.RestTime = _timeManager->GetRestTime();
    facts.FullTime = _timeManager->GetFullTime();
    // A full time at or above this limit marks a level without a countdown, which keeps it out of
    // the 30-second achievement.
    facts.HasCountdown = facts.FullTime < TimeManager::NoCountdownTime;
    return facts;
}

// With 10 coins per level, hardness 0, 1 and 2 give 10, 20 and 30. Random and Strike5 levels give
// nothing, nor does a level for which the records report the hard gem.
int AllGoalsCompletedHandler::ChooseReward(const WinFacts& facts) {
    if (facts.Type == ELevelType::Random || facts.Type == ELevelType::Strike5 ||
        _levelCompletedManager->IsLevelGetHardGem(facts.Level)) {
        return 0;
    }
    return _coinManager->GetCoinsPerLevel() * (facts.Hard + 1);
}

void AllGoalsCompletedHandler::ShowWinWindow(const WinFacts& facts, int hard) {
    // A scene of the rules alone, as the tests of the goals load, has no windows.
    GameWindowManager* windows = _gameWindowManager.Get();
    if (windows == nullptr || !windows->IsRegistered<WinWindow>()) {
        return;
    }
    // The reward is only handed to the window; no coins are credited here.
    windows->Show<WinWindow>(
        {WinWindow::WindowParams{.CurrentLevel = facts.Level, .Hard = hard, .Reward = ChooseReward(facts)}});
}

void AllGoalsCompletedHandler::ReportResult() {
    const int hard = ReadHardness();
    const WinFacts facts = CollectFacts(hard);
    _winEffectsRoutine = _asyncManager->StartRoutine(PlayWinEffects().EndsWith(this));
    // ChooseReward, called in here, asks the same manager that LevelCompleted is called on below,
    // so keep this ahead of that call.
    ShowWinWindow(facts, hard);
    for (const AchievementEventSignal& achievement : ChooseAchievements(facts)) {
        _signalBus->Fire(achievement);
    }
    // Previous, Strike5 and Halloween levels are not recorded as completed here.
    if (facts.Type == ELevelType::Current || facts.Type == ELevelType::Random) {
        _levelCompletedManager->LevelCompleted(facts.Level, _timeManager->IsStar(), true);
    }
    // Only the Current sequence moves on: winning level 12 stores 13 and announces 13 in both
    // signals.
    if (facts.Type == ELevelType::Current) {
        _saveManager->GetActiveStorage().SetCurrentLevel(facts.Level + 1);
        _signalBus->Fire(AnalyticsLevelProgressSignal{facts.Level + 1});
        _signalBus->Fire(LevelProgressSignal{facts.Level + 1});
    }
    // Comes last so that the low-difficulty count, the completion and the new current level are
    // all in place when the save is made.
    _saveManager->Save(false);
}

}  // namespace Game
