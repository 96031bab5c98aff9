/*
 * Feeds extra seconds into TimeManager by two routes: a signal starts a routine that hands them
 * over in equal shares, while a direct call adds them in one go. Both finish in ResumePlay, so the
 * time is already there when a lost level returns to play. The HUD and the effect player are
 * optional, and the time is added without them too.
 */
#include "level/timer/increase_level_time_handler.h"

#include "core/logging/log.h"
#include "core/routines/async_manager.h"
#include "engine/async/routine.h"
#include "engine/base/weak.h"
#include "engine/container/signal_bus.h"
#include "fx/drops/level_canvas_points.h"
#include "fx/player/fx_playable.h"
#include "fx/player/fx_player.h"
#include "fx/player/position_providers.h"
#include "level/states/game_manager.h"
#include "level/timer/time_manager.h"
#include "level/timer/time_signals.h"
#include "ui/framework/widgets/texts/ui_progress_bar.h"
#include "ui/level/canvas/ui_game_canvas.h"
#include "ui/level/hud/game_play_panel.h"
#include "ui/level/hud/game_play_pause_panel.h"

namespace Game {

IncreaseLevelTimeHandler::IncreaseLevelTimeHandler(Asset<Template> timeIncreaseEffect)
    : _timeIncreaseEffect(std::move(timeIncreaseEffect)) {}

void IncreaseLevelTimeHandler::Initialize() {
    _signalBus->Subscribe(this, &IncreaseLevelTimeHandler::OnIncreaseLevelTime);
}

// The amount goes in by value, so the routine holds nothing of the signal across frames. Each
// signal starts a routine of its own, and overlapping ones add up.
void IncreaseLevelTimeHandler::OnIncreaseLevelTime(const IncreaseLevelTimeSignal& signal) {
    // Hosted by the run, but it ends with this level.
    _asyncManager->StartRoutine(IncreaseOverFrames(signal.Value).EndsWith(this));
}

Routine IncreaseLevelTimeHandler::IncreaseOverFrames(float value) {
    std::shared_ptr<VectorPositionMovementProvider> point;
    Weak<FXPlayable> effect;
    if (const std::optional<Vector3> start = TimeBarPoint(); start && _fxPlayer) {
        point = std::make_shared<VectorPositionMovementProvider>(*start);
        effect = Weak<FXPlayable>(_fxPlayer->Play(_timeIncreaseEffect, point, 0));
    }
    // The first share lands a frame later, not at once. A value of 20 gives 0.2 s a frame, and a
    // threshold is won back on the frame that lifts the time above it.
    for (int frame = 0; frame < Frames; ++frame) {
        co_await NextFrame{};
        _timeManager->IncreaseTime(value / Frames);
        if (const std::optional<Vector3> now = TimeBarPoint(); now && point) {
            point->SetPosition(*now);
        }
    }
    // The handle is weak, as the effect may end before the last frame.
    if (FXPlayable* playing = effect.Get()) {
        playing->Stop();
    }
    ResumePlay();
}

std::optional<Vector3> IncreaseLevelTimeHandler::TimeBarPoint() const {
    if (!_gameCanvas) {
        return std::nullopt;
    }
    UIProgressBar& bar = _gameCanvas->GetGamePlayPanel().PausePanel().TimeProgressBar();
    return LevelCanvasPoints::CanvasToMap(_gameCanvas->Object(), bar.GetProgressPosition());
}

void IncreaseLevelTimeHandler::InstantIncreaseLevelTime(float value) {
    try {
        // If this throws, ResumePlay is skipped and a lost level stays lost.
        _timeManager->IncreaseTime(value);
        ResumePlay();
    } catch (const std::exception& error) {
        Log::TraceException(error);
    }
}

void IncreaseLevelTimeHandler::ResumePlay() {
    // Extra time may be sold before the state has moved on to the loss.
    if (_gameManager->GetCurrentState() == GameState::GameOver) {
        _gameManager->ChangeState(GameState::Gameplay);
    }
}

}  // namespace Game
