#include "analytics/handlers/application_quit_handler.h"

#include "content/network/network_time_manager.h"
#include "engine/container/signal_bus.h"
#include "engine/runtime/runtime.h"
#include "level/states/game_state_signals.h"
#include "save/save_manager.h"

namespace Game {

void ApplicationQuitHandler::Construct() {
    // The save manager writes as it is disposed, and every service is still alive when the run is quitting.
    Runtime::OnQuitting().Add(this, &ApplicationQuitHandler::StoreExitTime);
    _signalBus->Subscribe(this, &ApplicationQuitHandler::OnApplicationPause);
}

void ApplicationQuitHandler::Dispose() {
    Runtime::OnQuitting().Remove(this);
    _signalBus->UnsubscribeAll(this);
}

void ApplicationQuitHandler::StoreExitTime() {
    _saveManager->GetActiveStorage().SetLastExitTime(_networkTimeManager->GetTotalSeconds());
}

void ApplicationQuitHandler::OnApplicationPause(const ApplicationPauseSignal& signal) {
    if (signal.Flag) {
        StoreExitTime();
    }
}

}  // namespace Game
