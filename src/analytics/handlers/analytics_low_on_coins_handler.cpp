/*
 * Listens for coin updates and turns a low balance into a LowOnCoins event and a LowOnCoinsSignal,
 * spaced out by the last reported level in the save.
 */
#include "analytics/handlers/analytics_low_on_coins_handler.h"

#include <limits>

#include "analytics/analytics_signals.h"
#include "analytics/game_analytics.h"
#include "engine/container/signal_bus.h"
#include "meta/currency/coin_signals.h"
#include "save/save_manager.h"

namespace Game {

void AnalyticsLowOnCoinsHandler::Construct() {
    _signalBus->Subscribe(this, &AnalyticsLowOnCoinsHandler::OnCoinsUpdated);
}

void AnalyticsLowOnCoinsHandler::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

void AnalyticsLowOnCoinsHandler::OnCoinsUpdated(const CoinsUpdatedSignal& signal) {
    // With a threshold of 200, a balance of 200 stops here and 199 goes on.
    if (signal.Count >= *_lowOnCoinsThreshold) {
        return;
    }
    ISaveStorage& save = _saveManager->GetActiveStorage();
    const int latest = save.GetLatestLowOnCoinsLevel(std::numeric_limits<int>::lowest());
    const int level = save.GetCurrentLevel();
    // Compared in a wider type, as a level never reported reads as the lowest integer.
    if (static_cast<int64_t>(level) <= static_cast<int64_t>(latest) + *_lowOnCoinsLevelThreshold) {
        return;
    }
    // Stored before the report, so a coin update raised by a listener finds this level and stops.
    save.SetLatestLowOnCoinsLevel(level);
    _analyticsGroup->LowOnCoins(level, signal.Count);
    _signalBus->Fire(LowOnCoinsSignal{});
}

}  // namespace Game
