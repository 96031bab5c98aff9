/*
 * Turns every started bonus into one achievement event, from Construct until Dispose.
 */
#include "social/achievements/bonus_achievement_handler.h"

#include "engine/container/signal_bus.h"
#include "engine/data/enum.h"
#include "meta/bonuses/bonus_signals.h"
#include "social/achievements/achievement_signals.h"

namespace Game {

void BonusAchievementHandler::Construct() {
    _signalBus->Subscribe(this, &BonusAchievementHandler::OnStartBonus);
}

void BonusAchievementHandler::Dispose() {
    _signalBus->UnsubscribeAll(this);
}

void BonusAchievementHandler::OnStartBonus(const StartBonusSignal& signal) {
    // The name is the event's only parameter, so an entry with CheckParam matches when its Params
    // hold just that name.
    _signalBus->Fire(AchievementEventSignal{EAchievementEventType::BonusUsed, 1, {EnumName(signal.BonusType)}});
}

}  // namespace Game
