/*
 * Two signals lead to the same copy: the smart-objects signal, which also opens the gate, and the
 * purchase signal, which does nothing while the gate is shut. A purchase that comes too early
 * needs no queue, because a copy reads the totals afresh from the active save and overwrites the
 * record instead of adding to it. Each copy ends by storing the profile.
 */
#include "config/liveops/balancy_payment_manager.h"

#include "config/liveops/balancy_manager.h"
#include "engine/base/console.h"
#include "engine/container/signal_bus.h"
#include "engine/data/date_time.h"
#include "engine/data/format.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "shop/premium_market_signals.h"

namespace Game {

void BalancyPaymentManager::Initialize() {
    _signalBus->Subscribe(this, &BalancyPaymentManager::OnSmartObjectsInitialized);
    _signalBus->Subscribe<PremiumMarketIAPPurchaseSignal>(this, [this] { InitPaymentsInfo(); });
}

void BalancyPaymentManager::Dispose() {
    // InitPaymentsInfo is public, so shutting the gate here keeps a late direct call from reaching
    // the client.
    _isSmartObjectsInitialized = false;
    _signalBus->UnsubscribeAll(this);
}

void BalancyPaymentManager::OnSmartObjectsInitialized(const BalancySmartObjectsInitializedSignal& /*signal*/) {
    _isSmartObjectsInitialized = true;
    InitPaymentsInfo();
}

void BalancyPaymentManager::InitPaymentsInfo() {
    if (!_isSmartObjectsInitialized) {
        return;
    }
    const ISaveStorage& save = _saveManager->GetActiveStorage();
    Services::LiveOpsPayments& payments = _balancyManager->Client().GetPayments();
    payments.MaxPayment = save.GetMaximumPayUser();
    payments.PaymentsCount = save.GetNumberOfPurchase();
    payments.TotalSpend = save.GetTotalRevenue();
    const std::optional<DateTime> lastPurchase = DateTime::TryParse(save.GetLastPurchase());
    // A date text that cannot be parsed gives 0, so the record does not keep the time from an
    // earlier copy.
    payments.LastPaymentTime = lastPurchase ? lastPurchase->ToUnixSeconds() : 0;
    Engine::Console::Info(std::string("[Balancy] Payment Manager: Init PaymentsInfo. ") +
                          Format("MaxPayment = '{0}', ", payments.MaxPayment) +
                          Format("PaymentsCount = '{0}', ", payments.PaymentsCount) +
                          Format("TotalSpend = '{0}', ", payments.TotalSpend) +
                          Format("LastPaymentTime = '{0}'", payments.LastPaymentTime));
    _balancyManager->SaveProfile();
}

}  // namespace Game
