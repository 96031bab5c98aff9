/*
 * Shows the time left in the level as text and a bar, and opens the pause window on a click.
 * During Gameplay OnUpdate pulls the time from _timeManager; DecreaseTime instead counts down the
 * local copy in _levelRestTime. Both write the text through SetTime, which skips a value already
 * shown. Initialize adds the click handler and the signal subscriptions, and Dispose must remove
 * them.
 */
#include "ui/level/hud/game_play_pause_panel.h"

#include <algorithm>
#include <utility>

#include "devtools/handlers/dev_mode_ui_handler.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "level/goals/goal.h"
#include "level/goals/goal_manager.h"
#include "level/settings/level_settings.h"
#include "level/settings/level_settings_manager.h"
#include "level/settings/level_settings_signals.h"
#include "level/states/game_manager.h"
#include "level/states/game_pause_manager.h"
#include "level/timer/time_manager.h"
#include "level/timer/time_signals.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/widgets/texts/ui_progress_bar.h"
#include "ui/framework/windows/game_window_manager.h"
#include "ui/level/hud/hud_signals.h"
#include "ui/level/pause/pause_window.h"

namespace Game {

namespace {

/// A level with more time than this is untimed in effect.
constexpr int UntimedLevelTime = 5000;
constexpr float HidingFadeDuration = 0.5f;

}  // namespace

const ComponentType<GamePlayPausePanel> gamePlayPausePanelType;

void GamePlayPausePanel::Describe(Fields& fields) {
    fields("PauseButton", _pauseButton);
    fields("TimeProgressBar", _timeProgressBar);
    fields("TimeText", _timeText);
    fields("HidingCanvasGroup", _hidingCanvasGroup);
}

// The button may be left unset if it sits on the panel's own object. The bar and the text have no
// such fallback.
void GamePlayPausePanel::Construct() {
    if (_pauseButton == nullptr) {
        _pauseButton = &Object().RequireComponent<UIButton2022>();
    }
}

void GamePlayPausePanel::Initialize() {
    _timeProgressBar->ResetState(1);
    // The settings may be ready already or arrive later, so the check runs here and again on
    // LevelSettingsInitializedSignal.
    HideTimeIfUntimed();
    _pauseButton->onClick.Add(this, &GamePlayPausePanel::OnPauseButtonClick);
    _signalBus->Subscribe(this, &GamePlayPausePanel::OnPauseButtonToggle);
    _signalBus->Subscribe<TimeManagerInitializedSignal>(this, &GamePlayPausePanel::ShowRestTime);
    _signalBus->Subscribe<AdditionalTimeAddedSignal>(this, &GamePlayPausePanel::ShowRestTime);
    _signalBus->Subscribe(this, &GamePlayPausePanel::HideTimeOnUntimedLevel);
    _signalBus->Subscribe<ThirtySecondTimeoutSignal>(
        this, [this] { _timeProgressBar->SetForegroundSprite(UIProgressBarSpriteType::LowTime); });
    _signalBus->Subscribe<ThirtySecondTimeRestoreSignal>(
        this, [this] { _timeProgressBar->SetForegroundSprite(UIProgressBarSpriteType::Default); });
    // The level's time may have been set before the panel listened; the player reads it before play begins.
    if (_timeManager->IsInitialized()) {
        ShowRestTime();
    }
}

void GamePlayPausePanel::Dispose() {
    _pauseButton->onClick.Remove(this);
    _signalBus->UnsubscribeAll(this);
}

void GamePlayPausePanel::OnUpdate() {
    // The timer stands still on screen outside play and on untimed levels.
    if (_timeProgressBar->Object().IsActiveInHierarchy() && _timeText->Object().IsActiveInHierarchy() &&
        _gameManager->GetCurrentState() == GameState::Gameplay) {
        UpdateTime();
    }
}

void GamePlayPausePanel::UpdateTime() {
    // The manager's progress grows as time passes while the bar drains: progress 0.25 fills it to
    // 0.75.
    _timeProgressBar->SetProgress(1 - _timeManager->GetProgress());
    _levelRestTime = _timeManager->GetRestTime();
    SetTime(_levelRestTime);
}

void GamePlayPausePanel::SetTime(int seconds) {
    // Play asks every frame; the text changes once a second.
    if (std::exchange(_shownTime, seconds) == seconds) {
        return;
    }
    // 125 s gives 2 and 5, shown as "2:05". Minutes aren't split into hours, so 3725 s reads
    // "62:05".
    const int rest = seconds % 60;
    const std::string restText = rest <= 9 ? Format("0{0}", rest) : Format("{0}", rest);
    _timeText->SetText(Format("{0}:{1}", seconds / 60, restText));
}

// Works from the last time read and stops at zero. With 30 s left of 120, taking 7 shows "0:23"
// and fills the bar to about 0.19. During Gameplay the next UpdateTime would overwrite the result.
void GamePlayPausePanel::DecreaseTime(int decreaseValue) {
    _levelRestTime = std::max(0, _levelRestTime - decreaseValue);
    SetTime(_levelRestTime);
    const float fullTime = _timeManager->GetFullTime();
    _timeProgressBar->SetProgress(fullTime > 0 ? static_cast<float>(_levelRestTime) / fullTime : 0.f);
}

void GamePlayPausePanel::ToggleHidingCanvasGroup(bool isVisible) {
    // Set before the null test, so clicks are switched even on a panel without a canvas group.
    _pauseButton->SetInteractable(isVisible);
    if (_hidingCanvasGroup == nullptr) {
        return;
    }
    // Brings a fade in progress to its end, so that opposite fades don't both drive the alpha.
    Tweens::Complete(_hidingCanvasGroup);
    Tweens::Fade(this, _hidingCanvasGroup, isVisible ? 1.f : 0.f, HidingFadeDuration);
}

void GamePlayPausePanel::OnPauseButtonClick() {
    if (!CanPause()) {
        return;
    }
    // Switches the button off before the window opens, so no further click comes through it.
    ToggleHidingCanvasGroup(false);
    _gameWindowManager->Show<PauseWindow>();
    // The developer may have hidden the whole HUD; the pause must be seen.
    _devModeUIHandler->ShowUI();
}

// Pausing needs at least one unfinished goal; an empty goal list therefore refuses it too. The
// window is tested apart from the pause state, so one already showing isn't opened twice.
bool GamePlayPausePanel::CanPause() const {
    const GameState state = _gameManager->GetCurrentState();
    if (state != GameState::PreGameplay && state != GameState::Gameplay) {
        return false;
    }
    const auto& goals = _goalManager->GetCurrentGoals();
    const bool isGoalLeft = std::ranges::any_of(goals, [](const IGoal* goal) { return !goal->IsComplete(); });
    return isGoalLeft && !_gamePauseManager->IsPaused() && !_gameWindowManager->IsShowingWindow<PauseWindow>();
}

void GamePlayPausePanel::OnPauseButtonToggle(const UIGamePauseButtonToggleSignal& signal) {
    // Writes the same flag as ToggleHidingCanvasGroup; the later call wins.
    _pauseButton->SetInteractable(signal.Enabled);
}

// Refreshes only the text; the bar follows at the next UpdateTime.
void GamePlayPausePanel::ShowRestTime() {
    _levelRestTime = _timeManager->GetRestTime();
    SetTime(_levelRestTime);
}

void GamePlayPausePanel::HideTimeOnUntimedLevel(const LevelSettingsInitializedSignal& /*signal*/) {
    HideTimeIfUntimed();
}

// Only the first full time counts: 5000 stays timed, 5001 hides the text. An inactive text also
// keeps OnUpdate from calling UpdateTime, so the bar stops moving as well. Nothing here turns the
// text back on.
void GamePlayPausePanel::HideTimeIfUntimed() {
    if (!_levelSettingsManager->IsInitialized()) {
        return;
    }
    const std::vector<int>& fullTime = _levelSettingsManager->GetLevelSettings().FullTime;
    if (!fullTime.empty() && fullTime.front() > UntimedLevelTime) {
        _timeText->Object().SetActive(false);
    }
}

}  // namespace Game
