/*
 * Listens for the runtime's quitting notice from Construct until Dispose and, if a level is under
 * way, sends one quit record with the reason CloseApp. The record is built on the spot from the
 * level, timer and save state, so those services must still be alive when the notice comes.
 */
#include "analytics/quit/application_level_context_quit_handler.h"

#include "analytics/analytics_level_context.h"
#include "analytics/custom_level_analytics.h"
#include "analytics/game_analytics.h"
#include "analytics/level_event_records.h"
#include "engine/runtime/runtime.h"
#include "level/settings/level_settings_manager.h"
#include "level/states/game_manager.h"
#include "level/timer/time_manager.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"

namespace Game {

void ApplicationLevelContextQuitHandler::Construct() {
    Engine::Runtime::OnQuitting().Add(this, &ApplicationLevelContextQuitHandler::OnQuitting);
}

void ApplicationLevelContextQuitHandler::Dispose() {
    Engine::Runtime::OnQuitting().Remove(this);
}

void ApplicationLevelContextQuitHandler::OnQuitting() {
    const GameState state = _gameManager->GetCurrentState();
    // A level whose settings are not read yet, as when the game is closed while one loads, has not been played.
    const bool isLevelRunning = state == GameState::PreGameplay || state == GameState::Gameplay;
    if (!isLevelRunning || !_levelSettingsManager->IsInitialized()) {
        return;
    }
    const LevelRecordSources sources{.Global = *_analyticsGlobalContext,
                                     .Level = *_analyticsLevelContext,
                                     .Timer = *_timeManager,
                                     .Events = _eventManager.Get(),
                                     .Reason = ELevelQuitReason::CloseApp};
    const ELevelType levelType = _saveManager->GetActiveStorage().GetTypeLevel();
    // The order decides the record. A Random level is reported as a challenge even when custom
    // measurements exist; for every other type the measurements win. A Strike5 level without them
    // matches no branch and sends nothing.
    if (levelType == ELevelType::Random) {
        _analytics->ChallengeLevelQuit(ChallengeLevelQuitEvent(sources));
    } else if (_customLevelAnalytics) {
        _analytics->LevelCustomQuit(LevelCustomQuitEvent(sources, _customLevelAnalytics->GetEventData()));
    } else if (levelType == ELevelType::Current) {
        _analytics->LevelQuit(LevelQuitEvent(sources));
    }
}

}  // namespace Game
