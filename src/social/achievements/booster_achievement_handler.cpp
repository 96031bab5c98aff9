/*
 * Turns every applied booster into one achievement event, from Construct until Dispose.
 */
#include "social/achievements/booster_achievement_handler.h"

#include "engine/container/signal_bus.h"
#include "engine/data/enum.h"
#include "meta/boosters/booster_signals.h"
#include "social/achievements/achievement_signals.h"

namespace Game {

void BoosterAchievementHandler::Construct() {
    _signalBus->Subscribe(this, &BoosterAchievementHandler::OnBoosterApplied);
}

void BoosterAchievementHandler::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

void BoosterAchievementHandler::OnBoosterApplied(const BoosterAppliedSignal& signal) {
    // An entry with CheckParam counts one kind of booster, by this name; an entry without it
    // counts them all.
    _signalBus->Fire(AchievementEventSignal{EAchievementEventType::BoosterUsed, 1, {EnumName(signal.BoosterType)}});
}

}  // namespace Game
