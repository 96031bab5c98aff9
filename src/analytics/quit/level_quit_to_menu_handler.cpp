/*
 * Subscribes to game state changes and answers the step from Gameplay to Menu with at most one
 * quit record, its reason being QuitToMenu. The sources are gathered first, and the level's kind
 * then picks the record built from them.
 */
#include "analytics/quit/level_quit_to_menu_handler.h"

#include "analytics/analytics_level_context.h"
#include "analytics/custom_level_analytics.h"
#include "analytics/game_analytics.h"
#include "analytics/level_event_records.h"
#include "engine/container/signal_bus.h"
#include "level/states/game_state_signals.h"
#include "level/timer/time_manager.h"
#include "meta/events/event_manager.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"

namespace Game {

void LevelQuitToMenuHandler::Construct() {
    _signalBus->Subscribe(this, &LevelQuitToMenuHandler::OnGameStateChanged);
}

void LevelQuitToMenuHandler::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

void LevelQuitToMenuHandler::OnGameStateChanged(const GameStateChangedSignal& signal) {
    if (signal.OldGameState != GameState::Gameplay || signal.NewGameState != GameState::Menu) {
        return;
    }
    // Not const, because the timed event is filled in below, only in the branch that needs it.
    LevelRecordSources sources{.Global = *_analyticsGlobalContext,
                               .Level = *_analyticsLevelContext,
                               .Timer = *_timeManager,
                               .Events = _eventManager.Get(),
                               .Remote = _remoteSettingsManager.Get(),
                               .Reason = ELevelQuitReason::QuitToMenu};
    const ELevelType levelType = _saveManager->GetActiveStorage().GetTypeLevel();
    // The level context, not the saved type, decides on a challenge, and it is asked first. Custom
    // measurements count only for a Current level, so a Halloween level that has them still goes
    // to the event branch.
    if (_analyticsLevelContext->IsRandomLevelPlaying()) {
        _gameAnalytics->ChallengeLevelQuit(ChallengeLevelQuitEvent(sources));
    } else if (levelType == ELevelType::Current && _customLevelAnalytics) {
        _gameAnalytics->LevelCustomQuit(LevelCustomQuitEvent(sources, _customLevelAnalytics->GetEventData()));
    } else if (levelType == ELevelType::Current) {
        _gameAnalytics->LevelQuit(LevelQuitEvent(sources));
    } else if (levelType == ELevelType::Strike5 || levelType == ELevelType::Halloween) {
        // The shared pointer keeps the event alive while the sources carry its raw address. With
        // no event manager or no active event, nothing is sent.
        const std::shared_ptr<IEvent> event =
            _eventManager ? _eventManager->GetCurrentActiveEventWithLevels() : nullptr;
        if (event) {
            sources.Event = event.get();
            _gameAnalytics->EventLevelQuit(EventLevelQuitEvent(sources));
        }
    }
}

}  // namespace Game
