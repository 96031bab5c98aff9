#include "level/states/entities/game_over_state.h"

#include "core/routines/async_manager.h"
#include "engine/async/routine.h"
#include "engine/async/waits.h"
#include "engine/container/signal_bus.h"
#include "fx/audio/ui_audio_signals.h"
#include "save/save_manager.h"
#include "social/achievements/achievement_signals.h"

namespace Game {

namespace {

constexpr float MusicReturnDelay = 1;

}  // namespace

void GameOverState::Start(const GameStateArgs& args) {
    SetReady(true);
    std::optional<LevelSettings> settings;
    if (const auto* given = args.empty() ? nullptr : std::any_cast<LevelSettings>(&args[0])) {
        settings = *given;
    }
    const ELevelType type = _saveManager->GetActiveStorage().GetTypeLevel();
    if (settings && type != ELevelType::Strike5) {
        _signalBus->Fire(
            AchievementEventSignal{EAchievementEventType::LevelFailed, 1, {std::to_string(settings->Level)}});
    }
    _asyncManager->StartRoutine(CountFailure(Keep(this), std::move(settings)));
}

void GameOverState::Dispose() {
    GameStateEntity::Dispose();
    _signalBus->Fire(UIAudioStopSignalMusicCrowdingIn{EUIAudioClip::GameOver});
}

Routine GameOverState::CountFailure(std::shared_ptr<GameOverState> self, std::optional<LevelSettings> settings) {
    self->_signalBus->Fire(
        UIAudioPlaySignalMusicCrowdingOut{EUIAudioClip::GameOver, EPlayMode::Single, true, true, MusicReturnDelay});
    co_await Seconds(self->_settings->WaitingTime);
    ISaveStorage& storage = self->_saveManager->GetActiveStorage();
    storage.IncreaseLevelsFailCount();
    const ELevelType type = storage.GetTypeLevel();
    // Without the level's settings only the total can be counted.
    if (settings) {
        storage.IncreaseFailLevelCount(settings->Level, type);
    }
    if (type == ELevelType::Strike5) {
        co_return;
    }
    // TODO: from the third failure advise a booster in BonusBoosterWindow, once the boosters and the window exist.
    // TODO: show the briefing window once it is built.
}

}  // namespace Game
