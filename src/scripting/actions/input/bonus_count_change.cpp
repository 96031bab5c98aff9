/*
 * Works out how many pieces of a bonus are lacking, adds just those and reports the gift to
 * analytics if that service is present.
 */
#include "scripting/actions/input/bonus_count_change.h"

#include "analytics/analytics_helper.h"
#include "analytics/game_analytics_group.h"
#include "engine/container/di_container.h"
#include "engine/data/fields.h"
#include "meta/bonuses/bonus.h"
#include "meta/bonuses/bonus_manager.h"
#include "shop/buy_item_reason.h"

namespace Game {

namespace {

const GraphActionType<BonusCountChange> bonusCountChangeType;

}  // namespace

void BonusCountChange::Describe(Fields& fields) {
    fields("BonusType", BonusType);
    fields("Count", Count);
}

void BonusCountChange::SetOption(DiContainer& container) {
    _bonusManager = container.TryResolve<BonusManager>();
    _gameAnalyticsGroup = container.TryResolve<IGameAnalyticsGroup>();
}

void BonusCountChange::Dispose() {
    _bonusManager = nullptr;
    _gameAnalyticsGroup = nullptr;
}

void BonusCountChange::OnEnter() {
    // Finished up front, so that each early return below still lets the script go on.
    Finish();
    const std::shared_ptr<IBonus> bonus = _bonusManager ? _bonusManager->GetBonus(BonusType) : nullptr;
    if (!bonus) {
        return;
    }
    // With a Count of 3 and 1 in hand the gift is 2; with 5 in hand it is -2 and nothing is taken
    // away.
    const int gift = Count - bonus->Settings().CountBonus;
    if (gift <= 0) {
        return;
    }
    _bonusManager->IncreaseBonusCount(BonusType, gift);
    if (_gameAnalyticsGroup) {
        // Analytics gets the number added, not the new total.
        _gameAnalyticsGroup->ItemForFree(AnalyticsHelper::ConvertType(BonusType), gift, EBuyItemReason::Tutorial);
    }
}

}  // namespace Game
