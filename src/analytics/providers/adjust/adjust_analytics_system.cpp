/*
 * Turns the game's analytics calls into calls on the Adjust wrapper, which sends nothing until its
 * kit has started. Level and ad calls pass straight through, while a purchase first has its price
 * converted by the currency manager and an order id read from its receipt. The user property table
 * itself is not forwarded: its arrival only prompts a fresh read of the level from the save.
 */
#include "analytics/providers/adjust/adjust_analytics_system.h"

#include "analytics/providers/adjust/adjust_wrapper.h"
#include "analytics/revenue_event_data.h"
#include "core/logging/log.h"
#include "engine/data/enum.h"
#include "engine/data/format.h"
#include "meta/currency/currency_manager.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"

namespace Game {

void AdjustAnalyticsSystem::UpdateUserProperties(const Json& /*properties*/) {
    UpdateLevelMaxIndex();
}

/// "level_max" then holds the saved current level.
void AdjustAnalyticsSystem::UpdateLevelMaxIndex() {
    if (_saveManager) {
        // The wrapper takes one off again, so a saved level of 7 goes in as 8 and is sent as "7".
        _adjustWrapper->SetLevelMaxIndex(_saveManager->GetActiveStorage().GetCurrentLevel() + 1);
    }
}

void AdjustAnalyticsSystem::LevelAchieved(int levelNumber) {
    _adjustWrapper->LogLevelUp(levelNumber);
}

void AdjustAnalyticsSystem::AdRewardedVideoWatched(const AdSignal& /*adSignal*/, int /*count*/) {
    _adjustWrapper->LogLookAdv();
}

void AdjustAnalyticsSystem::AdInterstitialWatched(EAdType /*adType*/, EAdPlacement /*adPlacement*/,
                                                  const AdImpressionData* /*impressionData*/) {
    // The same call as for a rewarded video, so the two kinds of ad are counted together.
    _adjustWrapper->LogLookAdv();
}

std::string AdjustAnalyticsSystem::LookupTransactionId(const std::string& receipt) {
    // The desktop stores and the DLC give no receipt at all, which is no malformed one.
    if (receipt.empty()) {
        return "";
    }
    try {
        const Json parsed = Json::Parse(receipt);
        const Json& orderId = parsed.Get("orderId");
        // Only a JSON string counts: an order id of 12 without quotes is turned down here.
        if (!orderId.IsString()) {
            throw JsonError("\"orderId\" is no text");
        }
        Log::Trace(GameLogTag::Analytics,
                   "AdjustAnalyticsSystem: LookupTransactionId: found order ID '" + orderId.AsString() + "'");
        return orderId.AsString();
    } catch (const std::exception& exception) {
        Log::TraceErrorFormat(GameLogTag::Analytics, "AdjustAnalyticsSystem: LookupTransactionId: exception '{0}'",
                              exception.what());
        Log::TraceError(GameLogTag::Analytics,
                        "AdjustAnalyticsSystem: LookupTransactionId: failed to parse orderId from receipt");
        // An unreadable receipt costs only the id: LogRevenue still sends the purchase, with an
        // empty transaction id.
        return "";
    }
}

void AdjustAnalyticsSystem::LogRevenue(const RevenueEventData& revenueEventData) {
    // Tested before the conversion and the parsing, which would be wasted on an event that the
    // wrapper drops.
    if (!_adjustWrapper->IsInitialized()) {
        return;
    }
    const BuyResultArgs& purchase = revenueEventData.BuyResultArgs;
    const float price = static_cast<float>(purchase.Price);
    // Without a currency manager the price goes on as it stands.
    const float amount = _currencyManager ? _currencyManager->GetValue(purchase.CurrencyType, price) : price;
    const std::string transactionId = LookupTransactionId(purchase.Receipt);
    // The receipt goes with the purchase event, never to the log.
    Log::Trace(GameLogTag::Analytics,
               "AdjustAnalyticsSystem: LogRevenue: productId = '" + revenueEventData.Product + "', " +
                   Format("CurrencyType = {0}, ", purchase.CurrencyType) + Format("Price (original) = {0}, ", price) +
                   Format("Amount (converted) = {0}, ", amount) + ", TransactionId = " + transactionId);
    _adjustWrapper->LogRevenue(revenueEventData.Product, amount, purchase.Receipt, transactionId);
}

}  // namespace Game
