/*
 * Runs the real-money shop: it keeps the catalogue with its store prices, starts purchases and
 * grants what was bought. _products points at one of two lists, _presetProducts or _ownProducts,
 * and settings signals can switch or refill it. A purchase travels from PurchaseProduct, or from
 * DeferredProductApply when the store delivers it unasked, through VerifyThenGrant to Grant, which
 * books it, hands out the goods, saves and then confirms it to the store. _saleProductPairs,
 * mirrored in the save, ties an open purchase to its sale across runs. Construct must come before
 * Initialize, and purchases are refused until InitializeRoutine has finished.
 */
#include "shop/premium_market.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "ads/mediation/ad_system.h"
#include "analytics/game_analytics.h"
#include "analytics/i_apps_flyer_analytics_system.h"
#include "analytics/revenue_event_data.h"
#include "backend/records/location_description.h"
#include "config/experiments/ab_test_manager.h"
#include "config/experiments/ab_test_signals.h"
#include "config/remote/remote_settings_manager.h"
#include "config/remote/remote_settings_signals.h"
#include "config/remote/remote_store_settings.h"
#include "config/version/groups.h"
#include "core/context/configs.h"
#include "core/logging/game_log_tag.h"
#include "core/logging/log.h"
#include "core/platform/country_helper.h"
#include "core/routines/async_manager.h"
#include "core/timing/currency_formatter.h"
#include "devtools/cheats/cheat_system.h"
#include "engine/async/waits.h"
#include "engine/container/signal_bus.h"
#include "engine/data/culture.h"
#include "engine/data/date_time.h"
#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "engine/data/numbers.h"
#include "engine/runtime/time.h"
#include "fx/audio/ui_audio_signals.h"
#include "fx/flying/fx_droppable_item_manager.h"
#include "fx/installers/ui_display_signals.h"
#include "level/states/game_manager.h"
#include "meta/bonuses/bonus_manager.h"
#include "meta/boosters/booster_manager.h"
#include "meta/currency/coin_manager.h"
#include "meta/currency/coin_signals.h"
#include "meta/lives/energy_manager.h"
#include "save/save_manager.h"
#include "save/save_signals.h"
#include "services/store/store_service.h"
#include "shop/economic_system.h"
#include "shop/economy.h"
#include "shop/sales/sale_manager.h"
#include "shop/store/in_app_manager.h"
#include "shop/store/store_purchase_manager.h"
#include "ui/framework/dialogs/generic_dialog_window.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/menu/shop/purchase_result_window.h"

namespace Game {

namespace {

constexpr int Tag = GameLogTag::PremiumMarket;
constexpr std::string_view FontCurrencyCheatId = "font_currency_check";
/// Enough for every purchase that a store may still deliver again: it lets go of one as soon as it is confirmed.
constexpr std::size_t GrantedTransactionsKept = 200;
constexpr int MaxCoinIcons = 30;

/// A receipt or signature proves a payment, so a log shows only its length and ends.
std::string Masked(const std::string& secret) {
    // Four characters from each end of a text of eight or fewer would print all of it, so a short
    // one gives just its length.
    if (secret.size() <= 8) {
        return Format("<{0} characters>", secret.size());
    }
    return secret.substr(0, 4) + "..." + secret.substr(secret.size() - 4) + Format(" <{0} characters>", secret.size());
}

// Joins language and country into a culture name, as en and US into en-US, for prices that come
// without text or currency.
Culture DeviceCulture() {
    return Culture(CountryHelper::SystemLanguageToLocaleCode() + "-" + CountryHelper::GetCountryCode());
}

/// The same sale product whether named by its own id or by the store's prefixed purchase name.
bool IsSameStoreProduct(const std::string& first, const std::string& second) {
    return StorePurchaseManager::PurchaseNameOf(first) == StorePurchaseManager::PurchaseNameOf(second);
}

}  // namespace

void PremiumActualPrice::Describe(Fields& fields) {
    fields("Id", Id);
    fields("PriceTitle", PriceTitle);
    fields("Price", Price);
    fields("PriceUSD", PriceUSD);
}

void SaleProductPair::Describe(Fields& fields) {
    fields("Sale", Sale);
    fields("Product", Product);
}

// The catalogue

void PremiumMarket::Construct() {
    // The preset list comes from group E1 whatever the current economy is. Rebuild does not refill
    // it, so store prices written into it stay.
    _presetProducts = _economicSystem->GetEconomyByGroup(EconomyGroup::E1).PremiumMarketSettings.Products;
    SetupProducts();
    for (const SaleProductPair& saved : _saveManager->GetActiveStorage().GetSaleProductPairs()) {
        _saleProductPairs.push_back(std::make_shared<SaleProductPair>(saved));
    }
}

const std::vector<PremiumProduct>& PremiumMarket::GetProducts() const {
    return *_products;
}

const std::vector<HardProduct>& PremiumMarket::GetHardProducts() const {
    return _hardProducts;
}

// Returns a pointer into the current list, or null when no product has the id. It goes stale once
// SetupProducts or remote settings replace that list, so it must not be kept across a signal or a
// wait.
const PremiumProduct* PremiumMarket::GetProduct(const std::string& id) const {
    const auto found = std::ranges::find(*_products, id, &PremiumProduct::Id);
    return found == _products->end() ? nullptr : &*found;
}

// Chooses the list behind _products and refreshes the hard products. The boosters rework gets a
// converted copy of the current economy's products, otherwise the preset list serves.
void PremiumMarket::SetupProducts() {
    const Economy& current = _economicSystem->CurrentEconomy();
    if (_abTestManager->IsBoostersRework()) {
        _ownProducts = ConvertToABTestItems(current.PremiumMarketSettings.Products);
        _products = &_ownProducts;
    } else {
        _products = &_presetProducts;
    }
    _hardProducts = current.PremiumMarketSettings.HardProducts;
}

std::vector<PremiumProduct> PremiumMarket::ConvertToABTestItems(const std::vector<PremiumProduct>& products) const {
    std::vector<PremiumProduct> converted;
    for (const PremiumProduct& product : products) {
        PremiumProduct copy = product;
        copy.Discount = 0;
        for (PremiumBoosterSubProduct& booster : copy.Boosters) {
            booster.BoosterType = _boosterManager->ConvertToABTestItem(booster.BoosterType);
        }
        for (PremiumBonusSubProduct& bonus : copy.Bonuses) {
            bonus.BonusType = _bonusManager->ConvertToABTestItem(bonus.BonusType);
        }
        converted.push_back(std::move(copy));
    }
    return converted;
}

// The remote products go into _ownProducts as they come, without ConvertToABTestItems;
// ReceiveBoosters and ReceiveBonuses convert the types when granting. Without a remote store the
// present list stays.
void PremiumMarket::OnRemoteSettingsLoaded(const RemoteSettingsLoadedSignal& /*signal*/) {
    if (!_remoteSettingsManager->IsStoreExists()) {
        return;
    }
    _ownProducts = _remoteSettingsManager->GetRemoteStoreSettings()->Products;
    _products = &_ownProducts;
    // The finished start belongs to the old list, so the store is started again with the new
    // products and their prices are read afresh. The routine clears _initialized, which refuses
    // purchases until it ends.
    if (_initialized) {
        _initialization.Stop();
        _initialization = _asyncManager->StartRoutine(InitializeRoutine().EndsWith(this));
    }
    _signalBus->Fire(PremiumMarketUpdatedSignal{});
}

void PremiumMarket::OnLevelGroupChanged(const LevelGroupChangedSignal& /*signal*/) {
    Rebuild();
}

void PremiumMarket::OnSaveReload(const SaveReloadSignal& /*signal*/) {
    Rebuild();
}

void PremiumMarket::OnABTestChanged(const ABTestSettingsChangedSignal& /*signal*/) {
    Rebuild();
}

// Shared answer to a changed level group, a reloaded save and changed experiment settings. The
// list is chosen before the signal fires, so listeners that call GetProducts see the new one.
void PremiumMarket::Rebuild() {
    SetupProducts();
    _signalBus->Fire(PremiumMarketUpdatedSignal{});
}

// Start and end

void PremiumMarket::Initialize() {
    _signalBus->Subscribe(this, &PremiumMarket::OnRemoteSettingsLoaded);
    _signalBus->Subscribe(this, &PremiumMarket::OnLevelGroupChanged);
    _signalBus->Subscribe(this, &PremiumMarket::OnSaveReload);
    _signalBus->Subscribe(this, &PremiumMarket::OnABTestChanged);
    RegisterCheats();
    // Needs Construct to have run, since the routine reads through _products. Subscribing comes
    // first so that no settings signal sent during the start is missed.
    _initialization = _asyncManager->StartRoutine(InitializeRoutine().EndsWith(this));
}

void PremiumMarket::Dispose() {
    _signalBus->UnsubscribeAll(this);
    _cheatSystem->UnregisterCheat(std::string(FontCurrencyCheatId));
    SavePairs();
}

// Brings the shop up in order: saved prices, then the store, then the store's own prices. The wait
// has no time limit, so while the store does not come up, purchases stay refused and the saved
// prices stay in place.
Routine PremiumMarket::InitializeRoutine() {
    _initialized = false;
    ApplyActualPrices();
    // The engine has no online services of its own to start: the store front reaches the game's server itself.
    Log::Trace(Tag, "Online services are up, environment production");
    // The callback takes purchases that the store delivers without a PurchaseProduct call, such as
    // one left unconfirmed in an earlier run.
    _inAppManager->InitializeStore(*_products, [this](const BuyResultArgs& result) { DeferredProductApply(result); });
    Log::Trace(Tag, "Waiting for IAP init...");
    co_await Until{[this] { return _inAppManager->IsInitialized(); }};
    Log::Trace(Tag, "InAppManager initialization success");
    ReadStorePrices();
    SaveActualPrices();
    // Set before the signal, so a listener that buys at once is not refused as NotInitialized.
    _initialized = true;
    _signalBus->Fire(PremiumMarketInitializedSignal{});
}

// Fills in the prices saved by an earlier run, so the shop has something to show before the store
// answers. Entries for products that are no longer listed are skipped, and PriceUSD stays as the
// catalogue gives it.
void PremiumMarket::ApplyActualPrices() {
    for (const PremiumActualPrice& stored : _saveManager->GetActiveStorage().GetActualPrices()) {
        const auto product = std::ranges::find(*_products, stored.Id, &PremiumProduct::Id);
        if (product == _products->end()) {
            continue;
        }
        product->PriceTitle = stored.PriceTitle;
        product->Price = stored.Price;
    }
}

void PremiumMarket::ReadStorePrices() {
    for (PremiumProduct& product : *_products) {
        const double storePrice = _inAppManager->GetPrice(product.Id);
        product.Price = static_cast<int>(storePrice) * 100;
        product.PriceTitle = StorePriceTitle(product, storePrice);
        Log::TraceFormat(Tag, "Product: {0} {1} {2} {3}", product.Id, product.PriceTitle, product.Price,
                         product.PriceUSD);
    }
}

// Finds the price text in three steps: the store's own text on Microsoft and Amazon, the store's
// currency code elsewhere, and last the device culture. On those two platforms the currency is not
// asked for, so an empty text leads straight to the last step.
std::string PremiumMarket::StorePriceTitle(const PremiumProduct& product, double storePrice) const {
    const Configs& configs = Configs::Get();
    const bool storeWritesPrice = configs.IsMicrosoft || configs.IsAmazon;
    const std::string text = storeWritesPrice ? _inAppManager->GetPriceString(product.Id) : "";
    const std::string currency = storeWritesPrice ? "" : _inAppManager->GetPriceCurrency(product.Id);
    if (!text.empty()) {
        return text;
    }
    if (!currency.empty()) {
        return CurrencyFormatter::GetCurrencyString(storePrice, currency);
    }
    Log::Trace(Tag, "Currency is null or empty product " + product.Id);
    return DeviceCulture().FormatCurrency(std::round(storePrice));
}

// Replaces the whole saved list, so products that left the catalogue drop out. It has to run after
// ReadStorePrices, or the old prices would be written back.
void PremiumMarket::SaveActualPrices() const {
    std::vector<PremiumActualPrice> prices;
    for (const PremiumProduct& product : *_products) {
        prices.push_back(
            {.Id = product.Id, .PriceTitle = product.PriceTitle, .Price = product.Price, .PriceUSD = product.PriceUSD});
    }
    _saveManager->GetActiveStorage().SetActualPrices(prices);
}

// Buying

bool PremiumMarket::RefuseEarly(const std::string& productId, const FailureCallback& failure) const {
    // A result of true means that the purchase is refused and failure has already been called, so
    // the caller must just return. failure is called unchecked here and has to be set.
    if (!_initialized) {
        failure(BuyRequestFailureReason::NotInitialized);
        return true;
    }
    if (_inAppManager->IsDuplicated(productId)) {
        failure(BuyRequestFailureReason::DuplicateTransaction);
        return true;
    }
    return false;
}

// Buys a catalogue product without a sale. The product is copied into the callback because the
// store answers later, when a rebuilt catalogue may have replaced the object behind the reference.
void PremiumMarket::PurchaseProduct(Vector3 screenPosition, const PremiumProduct& product, SuccessCallback success,
                                    FailureCallback failure) {
    if (RefuseEarly(product.Id, failure)) {
        return;
    }
    Log::Trace(Tag, "Try purchase bundle, product [" + product.Id + "]");
    _inAppManager->BuyProductID(
        product,
        [this, product, screenPosition, success, failure](const BuyResultArgs& result) {
            VerifyThenGrant({.Product = product,
                             .Result = result,
                             .ScreenPosition = screenPosition,
                             .OnSuccess = success,
                             .OnFailure = failure});
        },
        [this, failure](BuyRequestFailureReason reason) { OnStoreFailure(reason, nullptr, failure); });
}

// Buys a product of a sale. The pair is saved before the store is asked, so a payment that arrives
// in a later run can still be matched to its sale by DeferredProductApply.
void PremiumMarket::PurchaseProduct(Vector3 screenPosition, std::shared_ptr<SaleV2> sale, const Sale& product,
                                    PurchasePlacement placement, SuccessCallback success, FailureCallback failure) {
    if (RefuseEarly(product.Id, failure)) {
        return;
    }
    // The name is taken first, since the next statement moves sale away and leaves it null.
    const std::string saleName = sale ? sale->Name : "";
    const auto pair = std::make_shared<SaleProductPair>(SaleProductPair{.Sale = std::move(sale), .Product = product});
    AddPair(pair);
    Log::Trace(Tag, "Try purchase sale [" + saleName + "], product [" + product.Id + "]");
    _inAppManager->BuyProductID(
        pair->Product,
        [this, pair, saleName, screenPosition, placement, success, failure](const BuyResultArgs& result) {
            Log::Trace(Tag, "Purchased sale is [" + saleName + "], product [" + pair->Product.Id + "]");
            VerifyThenGrant({.Pair = pair,
                             .Result = result,
                             .ScreenPosition = screenPosition,
                             .Placement = placement,
                             .OnSuccess = success,
                             .OnFailure = failure});
        },
        [this, pair, failure](BuyRequestFailureReason reason) { OnStoreFailure(reason, pair, failure); });
}

void PremiumMarket::OnStoreFailure(BuyRequestFailureReason reason, const std::shared_ptr<SaleProductPair>& pair,
                                   const FailureCallback& failure) {
    _gameAnalyticsGroup->InAppError(reason);
    // A payment that waits for approval arrives later, maybe in another run, and still needs its sale.
    if (pair && reason != BuyRequestFailureReason::PurchaseDeferred) {
        RemovePair(pair);
    }
    failure(reason);
}

// Books and grants a DLC, for which no store result exists, so just the id is filled in. No
// transaction is recorded on this path, so the caller must bring each DLC here once. With the fake
// store TryLogRevenue returns false and RegisterDLC is left out.
void PremiumMarket::ProcessDlcPurchasing(const PremiumProduct& product, const std::string& dlcId) {
    const BuyResultArgs result{.Id = product.Id};
    if (TryLogRevenue(product, result, PurchasePlacement::SteamDlc, "")) {
        _adSystem->RegisterDLC(dlcId);
    }
    ReceiveProduct(product, {}, false);
}

// Verification and the grant

bool PremiumMarket::NeedsVerification(const BuyResultArgs& result) const {
    // The desktop store's server finalises each payment once, which stands for the receipt check.
    return !_inAppManager->IsFakeStore() && result.Store != "steam";
}

void PremiumMarket::VerifyThenGrant(Delivery delivery) {
    if (!NeedsVerification(delivery.Result)) {
        Grant(std::move(delivery));
        return;
    }
    // Copied before the lambda moves delivery away: C++ does not fix the order of arguments, so
    // reading them inside the call could find emptied strings.
    const std::string receipt = delivery.Result.Receipt;
    const std::string signature = delivery.Result.Signature;
    _receiptVerifier->Verify(this, receipt, signature,
                             [this, delivery = std::move(delivery)](const Services::VerifiedReceipt& verified) {
                                 OnVerified(delivery, verified);
                             });
}

// Turns the verdict into a grant, a refusal or a wait. A return ends a settled case; a break, also
// taken by a valid receipt for another product, drops to the refusal below the switch.
void PremiumMarket::OnVerified(Delivery delivery, const Services::VerifiedReceipt& receipt) {
    const std::string& id = delivery.Result.Id;
    switch (receipt.Verdict) {
        case Services::ReceiptVerdict::Valid:
            if (!IsSameStoreProduct(receipt.ProductId, id)) {
                break;
            }
            // The verified transaction id and price replace those the store sent. A price that
            // cannot be parsed becomes 0, for which TryLogRevenue books the catalogue's PriceUSD.
            delivery.Result.TransactionId = receipt.TransactionId;
            delivery.Result.Price = ParseDouble(receipt.PriceUsd).value_or(0);
            Grant(std::move(delivery));
            return;
        case Services::ReceiptVerdict::AlreadyConsumed:
            Log::TraceWarning(Tag, "Receipt of product [" + id +
                                       "] was consumed before, nothing granted: " + Masked(delivery.Result.Receipt));
            // Confirmed although nothing is granted, so the store stops delivering it.
            _inAppManager->ConfirmPurchase(delivery.Result);
            Answer(delivery, false, BuyRequestFailureReason::DuplicateTransaction);
            return;
        case Services::ReceiptVerdict::Unreachable:
            // The store keeps the purchase and delivers it again at the next start.
            Log::TraceWarning(Tag, "Receipt of product [" + id + "] could not be verified yet");
            // Nothing is confirmed and a sale pair stays in the list, so the repeated delivery can
            // go the same way again.
            Answer(delivery, false, BuyRequestFailureReason::PurchaseDeferred);
            return;
        case Services::ReceiptVerdict::Refused:
            break;
    }
    Log::TraceError(Tag,
                    "Receipt of product [" + id + "] refused, nothing granted: " + Masked(delivery.Result.Receipt));
    _gameAnalyticsGroup->InAppError(BuyRequestFailureReason::SignatureInvalid);
    if (delivery.Pair) {
        RemovePair(delivery.Pair);
    }
    Answer(delivery, false, BuyRequestFailureReason::SignatureInvalid);
}

// Hands out a purchase and settles it. The order matters: goods and transaction id are saved
// before the store is told, so if the run ends in between, the store delivers again and WasGranted
// turns it away. Confirming first could lose a purchase that was paid for.
void PremiumMarket::Grant(Delivery delivery) {
    const BuyResultArgs& result = delivery.Result;
    if (WasGranted(result.TransactionId)) {
        Log::TraceWarning(Tag, "Transaction " + result.TransactionId + " was granted before, nothing granted");
        _inAppManager->ConfirmPurchase(result);
        Answer(delivery, false, BuyRequestFailureReason::DuplicateTransaction);
        return;
    }
    try {
        const std::string saleName = delivery.Pair && delivery.Pair->Sale ? delivery.Pair->Sale->Name : "";
        if (delivery.Deferred) {
            Log::Trace(Tag, "Deferred Purchasing");
        }
        ProcessPurchasing(ProductOf(delivery), result, delivery.ScreenPosition, delivery.Placement, saleName,
                          delivery.Deferred);
    } catch (const std::exception& exception) {
        // The purchase is neither marked nor confirmed and its pair stays, so the store can
        // deliver it again.
        ReportGrantError(delivery, exception);
        Answer(delivery, false, BuyRequestFailureReason::Exception);
        return;
    }
    MarkGranted(result.TransactionId);
    if (delivery.Pair) {
        RemovePair(delivery.Pair);
    }
    if (delivery.Pair && !delivery.Deferred) {
        _saleManager->SaveSales();
    }
    _saveManager->Save(true);
    _inAppManager->ConfirmPurchase(result);
    if (delivery.Deferred) {
        _windowManager->Show<PurchaseResultWindow>(
            {PurchaseResultWindow::WindowParams{.State = PurchaseResultWindow::WindowState::Success}});
    }
    Answer(delivery, true, BuyRequestFailureReason::Unknown);
}

// Calls at most one callback, and reason matters for a refusal alone. Deferred deliveries carry no
// callbacks, hence the checks. An exception is logged and stops here, because after a grant the
// purchase is already saved and confirmed.
void PremiumMarket::Answer(const Delivery& delivery, bool granted, BuyRequestFailureReason reason) const {
    try {
        if (granted && delivery.OnSuccess) {
            delivery.OnSuccess();
        } else if (!granted && delivery.OnFailure) {
            delivery.OnFailure(reason);
        }
    } catch (const std::exception& exception) {
        Log::TraceError(Tag, Format("Purchase product [{0}] answer error: {1}", delivery.Result.Id, exception.what()));
    }
}

// Needs Pair or Product to be set. For a plain product the catalogue's own entry is preferred to
// the copy, because BookHighestPack recognises a product by its address; the copy serves when the
// id is no longer listed.
const PremiumProduct& PremiumMarket::ProductOf(const Delivery& delivery) const {
    if (delivery.Pair) {
        return delivery.Pair->Product;
    }
    const PremiumProduct* listed = GetProduct(delivery.Product->Id);
    return listed ? *listed : *delivery.Product;
}

// The exception's text is wrapped in a new one that names the product and sale. report goes to
// analytics and log to the game log.
void PremiumMarket::ReportGrantError(const Delivery& delivery, const std::exception& exception) {
    const std::string& id = ProductOf(delivery).Id;
    const std::string saleName = delivery.Pair && delivery.Pair->Sale ? delivery.Pair->Sale->Name : "";
    std::string report;
    std::string log;
    if (delivery.Deferred && delivery.Pair) {
        report = log = Format("Deferred sale [{0}:{1}] error: {2}", saleName, id, exception.what());
    } else if (delivery.Deferred) {
        report = log = Format("Deferred product [{0}] error: {1}", id, exception.what());
    } else if (delivery.Pair) {
        report = Format("Purchase sale [{0}], product [{1}] error: {2}", saleName, id, exception.what());
        log = Format("Purchase sale [{0}], [{1}] error: {2}", saleName, id, exception.what());
    } else {
        report = log = Format("Purchase product [{0}] error: {1}", id, exception.what());
    }
    _gameAnalyticsGroup->LogException(std::runtime_error(report));
    Log::TraceError(Tag, log);
}

bool PremiumMarket::WasGranted(const std::string& transactionId) const {
    // Without an id there is nothing to compare, so the purchase counts as new. MarkGranted stores
    // no empty id either, as two such purchases would look like the same one.
    if (transactionId.empty()) {
        return false;
    }
    const SaveKeys::Texts granted = _saveManager->GetActiveStorage().GetGrantedTransactions();
    return std::ranges::find(granted, transactionId) != granted.end();
}

void PremiumMarket::MarkGranted(const std::string& transactionId) {
    if (transactionId.empty()) {
        return;
    }
    ISaveStorage& save = _saveManager->GetActiveStorage();
    SaveKeys::Texts granted = save.GetGrantedTransactions();
    granted.push_back(transactionId);
    // New ids are appended, so the oldest stand in front: with 201 entries the first one is
    // dropped.
    if (granted.size() > GrantedTransactionsKept) {
        granted.erase(granted.begin(), granted.end() - GrantedTransactionsKept);
    }
    save.SetGrantedTransactions(granted);
}

// Booking and granting

void PremiumMarket::ProcessPurchasing(const PremiumProduct& product, const BuyResultArgs& result,
                                      Vector3 screenPosition, PurchasePlacement placement, const std::string& saleName,
                                      bool deferred) {
    try {
        if (TryLogRevenue(product, result, placement, saleName)) {
            _adSystem->RegisterIAP(static_cast<float>(result.Price));
        }
    } catch (const std::exception& exception) {
        // The player has paid: a fault of the bookkeeping must not cost the grant.
        _gameAnalyticsGroup->LogException(exception);
        Log::TraceError(Tag, Format("Revenue of product [{0}] error: {1}", product.Id, exception.what()));
    }
    const bool animate = !deferred && _gameManager->GetCurrentState() == GameState::Menu;
    ReceiveProduct(product, screenPosition, animate);
    Log::Trace(Tag, "Send PremiumMarketIAPPurchaseSignal");
    _signalBus->Fire(PremiumMarketIAPPurchaseSignal{.ProductId = product.Id, .SaleId = saleName});
    Log::Trace(Tag, "End ProcessPurchasing");
}

// Books the payment in the save and reports it to analytics. With the fake store the save is still
// updated, but the result is false and the callers then leave out the ad system.
bool PremiumMarket::TryLogRevenue(const PremiumProduct& product, BuyResultArgs result, PurchasePlacement placement,
                                  const std::string& saleName) {
    if (result.Price == 0) {
        result.Price = product.PriceUSD;
    }
    ISaveStorage& save = _saveManager->GetActiveStorage();
    if (!save.GetIsPayUser()) {
        save.SetIsPayUser();
        _gameAnalyticsGroup->FirstPurchase();
    }
    const float maximum = save.GetMaximumPayUser();
    const auto pay = static_cast<float>(result.Price);
    // Without a saved location the record reads as its default, whose coefficient is 0.7.
    const float coefficient = save.GetLocationInfo().revenue;
    save.SetTotalRevenue(save.GetTotalRevenue() + pay);
    save.IncreaseNumberOfPurchase();
    save.SetLastPurchase(Time::LocalNow().ToString("MM/dd/yyyy HH:mm:ss zzz"));
    if (pay > maximum) {
        Log::TraceFormat(Tag, "New max price for product: {0}", pay);
        save.SetMaximumPayUser(pay);
        Log::Trace(Tag, "New max price for product saved");
    }
    _saveManager->Save(true);
    Log::Trace(Tag, "Set new max bundle");
    BookHighestPack(product);
    if (_inAppManager->IsFakeStore()) {
        return false;
    }
    Log::Trace(Tag, "Send analytics");
    Log::Trace(Tag, "ProductId: " + product.Id + ", storeId: " + result.Id + ", receipt: " + Masked(result.Receipt));
    _gameAnalyticsGroup->InAppPurchaseReceived(product, saleName);
    _gameAnalyticsGroup->LogRevenue({.BuyResultArgs = result,
                                     .Product = result.Id,
                                     .Quantity = 1,
                                     .Placement = placement,
                                     .SaleName = saleName,
                                     .Coefficient = coefficient});
    if (_appsFlyerAnalyticsSystem) {
        _appsFlyerAnalyticsSystem->TrySendAfRevenue10Cents();
    }
    return true;
}

// Records how far up the list the player has bought, counted among products of the same type. In a
// list of a bundle, a product of another type and a second bundle, the second bundle gets index 1.
void PremiumMarket::BookHighestPack(const PremiumProduct& product) {
    int index = -1;
    int position = 0;
    for (const PremiumProduct& listed : *_products) {
        // Compared by address, so a sale's own copy is not found. The index then stays -1 and
        // std::max keeps any saved value of 0 or more.
        if (&listed == &product) {
            index = position;
            break;
        }
        position += listed.Type == product.Type ? 1 : 0;
    }
    ISaveStorage& save = _saveManager->GetActiveStorage();
    if (product.Type == PremiumProductType::bundle) {
        save.SetMaxBundle(std::max(save.GetMaxBundle(), index));
    } else {
        save.SetMaxHardPack(std::max(save.GetMaxHardPack(), index));
    }
}

void PremiumMarket::ReceiveProduct(const PremiumProduct& product, Vector3 screenPosition, bool animate) {
    ReceiveCoins(product, screenPosition, animate);
    ReceiveBoosters(product, screenPosition, animate);
    ReceiveBonuses(product, screenPosition, animate);
    if (product.EnergyHours > 0) {
        Log::Trace(Tag, "increase EnergyHours");
        _energyManager->AddInfinityEnergy(static_cast<float>(product.EnergyHours));
        Log::Trace(Tag, "increase EnergyHours end");
    }
    Log::Trace(Tag, "Before Save IAP");
    _saveManager->Save();
    Log::Trace(Tag, "Save IAP");
}

void PremiumMarket::ReceiveCoins(const PremiumProduct& product, Vector3 screenPosition, bool animate) {
    if (product.Coins <= 0) {
        return;
    }
    const int before = _coinManager->GetCount();
    _coinManager->Increase(product.Coins, !animate);
    Log::Trace(Tag, "increase Coins");
    const int icons = std::min(product.Coins, MaxCoinIcons);
    const std::vector<FXDroppableItem*> items =
        TryAnimateDropItems(screenPosition, icons, _coinManager->CoinIcon(), animate);
    if (items.empty()) {
        return;
    }
    const auto shown = std::make_shared<int>(before);
    // Whole coins per icon: 100 coins over 30 icons give 3 each, so 30 steps add 90 and the
    // closing signal sets the true total. icons is at least 1, because an amount of 0 or less has
    // returned above, so the division is defined.
    const int step = product.Coins / icons;
    // The steps show interim amounts and so keep UpdateAnalytics off; the closing signal carries
    // the real count with it on.
    _fxDroppableItemManager->CompleteItem(
        items, UIDisplayElementType::CoinCounter, {},
        [this, shown, step](FXDroppableItem&) {
            *shown += step;
            _signalBus->Fire(CoinsUpdatedSignal{.Count = *shown, .UpdateAnalytics = false});
        },
        [this] { _signalBus->Fire(CoinsUpdatedSignal{.Count = _coinManager->GetCount(), .UpdateAnalytics = true}); },
        1);
}

void PremiumMarket::ReceiveBoosters(const PremiumProduct& product, Vector3 screenPosition, bool animate) {
    if (product.Boosters.empty()) {
        return;
    }
    Log::Trace(Tag, "increase Boosters");
    for (const PremiumBoosterSubProduct& booster : product.Boosters) {
        // Converted at the grant because remote products do not pass through ConvertToABTestItems.
        // Those of the reworked catalogue were converted before, so the conversion has to leave a
        // converted type as it is.
        const BoosterType type = _boosterManager->ConvertToABTestItem(booster.BoosterType);
        if (booster.IsInfinity) {
            // For an infinite booster Count is a length of time and is divided by 60, so 90
            // becomes 1.5. The float divisor keeps the fraction that integer division would drop.
            _boosterManager->IncreaseBoosterInfinityTime(type, static_cast<float>(booster.Count) / 60.0f);
        } else {
            _boosterManager->IncreaseBoosterCount(type, booster.Count);
        }
        FlyToMainMenu(screenPosition, booster.Count, _boosterManager->GetMarketIcon(type), animate);
    }
    Log::Trace(Tag, "increase Boosters end");
}

void PremiumMarket::ReceiveBonuses(const PremiumProduct& product, Vector3 screenPosition, bool animate) {
    if (product.Bonuses.empty()) {
        return;
    }
    Log::Trace(Tag, "increase Bonuses");
    for (const PremiumBonusSubProduct& bonus : product.Bonuses) {
        const BonusType type = _bonusManager->ConvertToABTestItem(bonus.BonusType);
        _bonusManager->IncreaseBonusCount(type, bonus.Count);
        FlyToMainMenu(screenPosition, bonus.Count, _bonusManager->GetMarketIcon(type), animate);
    }
    Log::Trace(Tag, "increase Bonuses end");
}

void PremiumMarket::FlyToMainMenu(Vector3 screenPosition, int count, const Asset<Sprite>& icon, bool animate) {
    const std::vector<FXDroppableItem*> items = TryAnimateDropItems(screenPosition, count, icon, animate);
    if (!items.empty()) {
        _fxDroppableItemManager->CompleteItem(items, UIDisplayElementType::MainMenu, {}, {}, {}, 1);
    }
}

std::vector<FXDroppableItem*> PremiumMarket::TryAnimateDropItems(Vector3 screenPosition, int count,
                                                                 const Asset<Sprite>& icon, bool animate) {
    if (!animate || count <= 0) {
        return {};
    }
    _signalBus->Fire(UIAudioPlaySignal{.Clip = EUIAudioClip::MenuGemFlying, .IsIgnorePause = true});
    return _fxDroppableItemManager->SpawnItem(screenPosition, count, {.Icon = icon, .ShowCount = false}, true);
}

// Purchases that arrive without a request

void PremiumMarket::DeferredProductApply(const BuyResultArgs& result) {
    const std::string& id = result.Id;
    const PremiumProduct* product = GetProduct(id);
    // The pair is tried before a missing product is reported, because a sale's product need not be
    // in the catalogue and would otherwise be turned away as not available.
    if (const std::shared_ptr<SaleProductPair> pair = FindPair(id)) {
        Log::Trace(Tag, "Deferred Purchase " + id + " is sale!");
        VerifyThenGrant({.Pair = pair, .Result = result, .Deferred = true});
        return;
    }
    if (!product) {
        Log::Trace(Tag, "Deferred Purchase " + id + " no found!");
        _gameAnalyticsGroup->InAppError(BuyRequestFailureReason::ProductNotAvailable);
        return;
    }
    Log::Trace(Tag, "Deferred Purchase " + id + " is simple product!");
    VerifyThenGrant({.Product = *product, .Result = result, .Deferred = true});
}

std::shared_ptr<SaleProductPair> PremiumMarket::FindPair(const std::string& storeId) const {
    // Compares the pair's SaleId, not its Id, with the id from the store. If several pairs match,
    // the earliest in the list is taken, and AddPair appends at the end.
    const auto found = std::ranges::find_if(
        _saleProductPairs, [&storeId](const auto& pair) { return IsSameStoreProduct(pair->Product.SaleId, storeId); });
    return found == _saleProductPairs.end() ? nullptr : *found;
}

void PremiumMarket::AddPair(const std::shared_ptr<SaleProductPair>& pair) {
    _saleProductPairs.push_back(pair);
    SavePairs();
}

void PremiumMarket::RemovePair(const std::shared_ptr<SaleProductPair>& pair) {
    // Compares pointers, so it takes out this very pair and not another one for the same sale. A
    // pair that is already gone changes nothing.
    std::erase(_saleProductPairs, pair);
    SavePairs();
}

// Writes the complete list each time. AddPair and RemovePair call it at once, so a run that ends
// during a purchase leaves the save up to date.
void PremiumMarket::SavePairs() {
    std::vector<SaleProductPair> pairs;
    for (const std::shared_ptr<SaleProductPair>& pair : _saleProductPairs) {
        pairs.push_back(*pair);
    }
    _saveManager->GetActiveStorage().SetSaleProductPairs(pairs);
    _saveManager->Save();
}

// Developer cheat

void PremiumMarket::RegisterCheats() {
    _cheatSystem->RegisterCheat({
        .Actions = {{[this](const CheatValue&) { ShowFontCurrencyCheck(); }}},
        .Id = std::string(FontCurrencyCheatId),
        .LocalKitId = "ui.windows.dev_menu.cheat.window.font_currency_check",
    });
}

// Shows the digits and a row of currency signs, so that a sign the font lacks can be spotted by
// eye.
void PremiumMarket::ShowFontCurrencyCheck() {
    GenericDialogWindow::WindowParams params{.HeaderText = "Font Currency",
                                             .DescriptionText = "0123456789\n₽€$₩₹₴₾₺₨₸₮£¥￥",
                                             .AllowCloseButton = false,
                                             .Buttons = {{.Text = "ui.common.ok", .LocalizeText = true}}};
    _windowManager->Show<GenericDialogWindow>({std::move(params)});
}

}  // namespace Game
