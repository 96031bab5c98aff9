/*
 * Decides which sale a player is offered, starts it, keeps its prices and pictures current, and
 * ends it by time or purchase. A downloaded sale file passes through the start check, which
 * filters its sales against a snapshot of the player and turns the first that may start into a
 * saved record. That record sits in _sales, unique by name, and _activeSale shares ownership of
 * the running one. Changes to the records are written back through SaveSales. The start check is a
 * routine that waits for the store and the network clock, so state may have changed by the time it
 * goes on.
 */
#include "shop/sales/sale_manager.h"

#include <algorithm>
#include <cmath>

#include "backend/records/location_description.h"
#include "config/experiments/ab_test_manager.h"
#include "config/experiments/ab_test_manager_installer.h"
#include "content/downloads/cacheable_download_handler.h"
#include "content/network/content_address.h"
#include "content/network/network_time_manager.h"
#include "content/services/free_space_manager.h"
#include "core/context/configs.h"
#include "core/localization/localization_system.h"
#include "core/logging/log.h"
#include "core/routines/async_manager.h"
#include "core/timing/currency_formatter.h"
#include "core/web/async_web_request.h"
#include "devtools/cheats/cheat_system.h"
#include "engine/async/routine.h"
#include "engine/container/signal_bus.h"
#include "engine/data/culture.h"
#include "engine/data/enum.h"
#include "engine/data/files.h"
#include "engine/data/format.h"
#include "engine/data/strings.h"
#include "engine/device/device.h"
#include "engine/device/system_language.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/textures/bitmap.h"
#include "engine/runtime/runtime.h"
#include "engine/runtime/time.h"
#include "level/states/game_manager.h"
#include "level/states/game_state_signals.h"
#include "level/vocabulary/level_enums.h"
#include "meta/bonuses/bonus_manager.h"
#include "meta/boosters/booster_manager.h"
#include "meta/currency/coin_manager.h"
#include "meta/currency/currency_manager.h"
#include "meta/rewards/enum_extensions.h"
#include "save/save_manager.h"
#include "shop/economic_system.h"
#include "shop/economy.h"
#include "shop/premium_market_signals.h"
#include "shop/sales/sale_art_cache.h"
#include "shop/store/in_app_manager.h"

namespace Game {

/// What a start check knows of the player.
struct SaleManager::CheckContext {
    DateTime Now;
    // Network time in seconds. It is compared with the saved end of the last sale, which comes
    // from the same counter, while Now is compared with dates and LastShowTime.
    double Seconds = 0;
    int Level = 0;
    // Losses on the current level, not in total.
    int FailCount = 0;
    // The largest payment in cents: 499 for 4.99.
    int MaxPayer = 0;
    bool IsPayer = false;
    std::string Economy;
    int Coins = 0;
    // Boosters and bonuses added together.
    int Boosts = 0;
    std::string Country;
    std::string Currency;
    // Empty counts as the start of the game in IsPlacementAllowed.
    GameState PreviousState = GameState::Empty;
    std::string Language;
};

namespace {

constexpr std::string_view SkipCheatId = "sale_skip";
constexpr std::string_view ResetTimeCheatId = "sale_reset_time_between";
constexpr std::string_view StoreIdPrefix = "bv_";
// The same mark also stands for an unset trigger and for no outline colour of a product's own.
constexpr std::string_view NoArt = "-";

// An empty list lets everybody in, and so does "ALL" when it comes first. Otherwise the match is
// exact, so "us" does not match "US".
bool AllowsAny(const std::vector<std::string>& list, const std::string& value) {
    return list.empty() || list.front() == "ALL" || std::ranges::find(list, value) != list.end();
}

// Whole dollars. A sale without products gives 0, which is never above a payment, so with
// ignore_max_price 0 such a sale is not offered.
int HighestPrice(const SaleConfigV2& config) {
    int highest = 0;
    for (const SaleProductConfigV2& product : config.sale_products) {
        highest = std::max(highest, product.price);
    }
    return highest;
}

// Starts from the smallest int, not 0, so that a negative discount still counts as the highest
// when there is nothing better.
int HighestDiscount(const SaleConfigV2& config) {
    int highest = std::numeric_limits<int>::min();
    for (const SaleProductConfigV2& product : config.sale_products) {
        highest = std::max(highest, product.discount);
    }
    return highest;
}

bool IsAudience(int nonPayersOnly, bool isPayer) {
    switch (nonPayersOnly) {
        case 0:
            return true;
        case 1:
            return isPayer;
        case 2:
            return !isPayer;
        default:
            return false;
    }
}

bool IsLevelState(GameState state) {
    return state == GameState::PreGameplay || state == GameState::Gameplay || state == GameState::GameOver ||
           state == GameState::Victory;
}

// After a level, any placement but "launch" is allowed; with no earlier state, only "launch" is.
// Coming from any other state allows neither, so going back to the menu from there starts no sale
// that passes through FilterSales.
bool IsPlacementAllowed(const SaleConfigV2& config, GameState previousState) {
    if (IsLevelState(previousState)) {
        return config.placement != "launch";
    }
    return previousState == GameState::Empty && config.placement == "launch";
}

// The store knows sale products under a prefix that the sale file may leave out: "sale_10" becomes
// "bv_sale_10", while "bv_sale_10" and ids without "sale" stay as they are.
std::string StoreId(const std::string& id) {
    const bool isSale = id.find("sale") != std::string::npos && id.find(StoreIdPrefix) == std::string::npos;
    return isSale ? std::string(StoreIdPrefix) + id : id;
}

std::string ProductsText(const SaleConfigV2& config, std::string_view separator) {
    std::vector<std::string> products;
    for (const SaleProductConfigV2& product : config.sale_products) {
        products.push_back(Engine::Format("{0}{1}{2}", product.price, separator, product.economy));
    }
    return Engine::Join(products, ", ");
}

// The filter names what stays, the opposite of erase_if. The order of the remaining sales does not
// change, which the sorting in FilterSales relies on.
template <class Filter>
void Keep(std::vector<const SaleConfigV2*>& sales, Filter filter) {
    std::erase_if(sales, [&](const SaleConfigV2* sale) { return !filter(*sale); });
}

// Keeps all sales that share the highest value, not just one: measures 2, 1, 2 leave the first and
// the third.
template <class Measure>
void KeepHighest(std::vector<const SaleConfigV2*>& sales, Measure measure) {
    // On an empty list max_element returns the end, which must not be dereferenced.
    if (sales.empty()) {
        return;
    }
    const int highest =
        measure(**std::ranges::max_element(sales, {}, [&](const SaleConfigV2* sale) { return measure(*sale); }));
    Keep(sales, [&](const SaleConfigV2& sale) { return measure(sale) == highest; });
}

/// A price in the device's own currency, without decimals, for a store that names no currency.
std::string DeviceCurrencyText(double price) {
    const Engine::Culture culture{Engine::LanguageCodeOf(Engine::Device::Facts().Language)};
    const std::string code = culture.GetCurrencyCode();
    // Without a currency code the rounded number stands alone: 4.99 is shown as 5.
    return code.empty() ? Engine::Format("{0}", std::round(price)) : culture.FormatCurrency(std::round(price), code);
}

RectTransformSettings ToSettings(const RectTransformConfig& rect) {
    // The numbers pass unchanged, so a NaN from the file still reads as not given in IsGiven.
    return {rect.x, rect.y, rect.w, rect.h};
}

}  // namespace

// Start-up and shut-down

void SaleManager::Initialize() {
    // The saved sales must come first: the steps below read _sales and _activeSale, and a failed
    // download chooses its way by whether any sale was restored.
    RestoreSavedSales();
    _asyncManager->StartRoutine(CheckSaveSales().EndsWith(this));
    LoadActiveSaleArt();
    DownloadConfig();
    _signalBus->Subscribe(this, &SaleManager::OnPurchase);
    _signalBus->Subscribe(this, &SaleManager::OnGameStateChanged);
    _signalBus->Subscribe(this, &SaleManager::OnApplicationPause);
    RegisterCheats();
}

// Undoes the subscriptions and cheats of Initialize. The cheat actions hold a bare pointer to this
// manager, so they must not outlive it.
void SaleManager::Dispose() {
    _signalBus->Unsubscribe(this, &SaleManager::OnPurchase);
    _signalBus->Unsubscribe(this, &SaleManager::OnGameStateChanged);
    _signalBus->Unsubscribe(this, &SaleManager::OnApplicationPause);
    _cheatSystem->UnregisterCheat(std::string(SkipCheatId));
    _cheatSystem->UnregisterCheat(std::string(ResetTimeCheatId));
}

void SaleManager::RestoreSavedSales() {
    std::vector<SaleV2> saved = _saveManager->GetActiveStorage().GetSalesV2();
    // Timed sales go before infinite ones, so the search for a running sale below finds a timed
    // one first. The order within both groups is kept.
    std::ranges::stable_partition(saved, [](const SaleV2& sale) { return !sale.IsInfiniteSale; });
    // One product without an economy name drops the whole saved sale.
    std::erase_if(saved, [](const SaleV2& sale) {
        return std::ranges::any_of(sale.Products, [](const Sale& product) { return product.Economy.empty(); });
    });
    _sales.clear();
    for (SaleV2& sale : saved) {
        _sales.push_back(std::make_shared<SaleV2>(std::move(sale)));
    }
    const DateTime now = Now();
    const bool isPayer = _saveManager->GetActiveStorage().GetIsPayUser();
    // A timed sale resumes while its duration since LastShowTime has not run out. An infinite one
    // resumes regardless of time, but not for a player who has paid. A finished sale has
    // IsPurchased set even if nothing was bought, so it does not come back.
    const auto isRunning = [&](const std::shared_ptr<SaleV2>& sale) {
        return !sale->IsPurchased && (now - sale->LastShowTime < sale->Duration || (sale->IsInfiniteSale && !isPayer));
    };
    const auto active = std::ranges::find_if(_sales, isRunning);
    _activeSale = active == _sales.end() ? nullptr : *active;
}

void SaleManager::LoadActiveSaleArt() {
    if (!_activeSale || !_activeSale->IsCustomSale) {
        return;
    }
    // A saved path means the picture was cached in an earlier run and is read from the device.
    // Without one the download never finished or could not be stored, so it is tried again by id.
    for (const std::shared_ptr<SaleCustomArt>& art : _activeSale->GetSaleCustomArts()) {
        if (!art->CustomArtBase64.empty()) {
            Log::Trace(GameLogTag::Sale, "Try load custom for active sale [" + _activeSale->Name + "] from DEVICE");
            LoadCustomArtFromDevice(art);
        } else if (!art->CustomArtId.empty() && art->CustomArtId != NoArt) {
            Log::Trace(GameLogTag::Sale, "Try load custom art for active sale [" + _activeSale->Name + "] from WEB");
            // The name is copied into the callback because _activeSale may be another sale, or
            // null, by the time the download fails.
            DownloadArt(art, [name = _activeSale->Name](const std::string& url, const std::exception&) {
                Log::Trace(GameLogTag::Sale, "Active sale [" + name + "] custom art not found on remote: " + url);
            });
        }
    }
    // Fired without waiting for downloads. A picture that arrives later and is cached fires the
    // signal again from OnCustomArtLoaded.
    _signalBus->Fire(SaleCustomArtUpdated{});
}

// The sale file

std::string SaleManager::GetConfigUrl() const {
    // Players outside the sales test get group "s1" and so "sale_v2_s1.json". A test option is
    // lower-cased to fit the file name: "S2" leads to "sale_v2_s2.json".
    std::string option = "s1";
    if (const auto test = _abTestManager->GetRunningMultipleTest(EnumName(ABTests::SalesGroup))) {
        option = Engine::ToLower(test->GetOptionValue());
    }
    return ContentAddress::GetUrl(Configs::Get().Urls, "sale_v2_" + option + ".json");
}

void SaleManager::DownloadConfig() {
    const std::string url = GetConfigUrl();
    Log::Trace(GameLogTag::Sale, "Start download sale config: " + url);
    // Both outcomes announce an update at once, although the start check may still be waiting.
    // CheckSales fires the same signal again when it is done.
    _cacheableDownloadHandler->GetData(url)
        .Then(this,
              [this](const std::string& text) {
                  OnConfigurationLoaded(text);
                  _signalBus->Fire(SaleManagerUpdatedSignal{});
              })
        .Catch(this, [this, url] {
            OnConfigurationFailed(url);
            _signalBus->Fire(SaleManagerUpdatedSignal{});
        });
}

// There are three outcomes. A valid file replaces the current one and a check follows. A
// well-formed but invalid file is ignored and no check is started. A file that cannot be read
// clears the download cache, so that the broken text is not served again, and the check runs with
// whatever config was held before.
void SaleManager::OnConfigurationLoaded(const std::string& text) {
    try {
        SaleArrayV2 config = SaleArrayV2::FromJson(text);
        if (!config.IsValid()) {
            Log::Trace(GameLogTag::Sale, "Sale config found on remote and invalid.");
            return;
        }
        Log::Trace(GameLogTag::Sale, "Sale config found on remote and valid.");
        // Frees the old sales, so pointers from FilterSales must not be kept across a load.
        _serverSaleConfigs = std::move(config);
    } catch (const std::exception& error) {
        Log::TraceErrorFormat(GameLogTag::Sale, "Sale config broken, clear local data. Exception: {0}", error.what());
        Log::Trace(GameLogTag::Sale, text);
        _cacheableDownloadHandler->ClearCache();
    }
    CheckForStarting();
}

void SaleManager::OnConfigurationFailed(const std::string& url) {
    Log::Trace(GameLogTag::Sale, "Config not loaded. URL: " + url);
    // Restored sales still need a check without a new file, since CheckSales also refreshes their
    // prices. With none restored, the project's own file is the last resort.
    if (!_sales.empty()) {
        CheckForStarting();
    } else {
        LoadConfigFromProject();
    }
}

void SaleManager::LoadConfigFromProject() {
    // Works in the editor only, and there only with the setting switched on.
    if (!Configs::Get().IsEditor || !*_useProjectConfig) {
        return;
    }
    const std::filesystem::path path =
        Engine::Runtime::Options().DataDirectory.string() + "/Game/DefaultData/Configs/sales.json";
    Log::Trace(GameLogTag::Sale, "Editor mode! Try load from path: " + path.string());
    const std::optional<std::string> text = Engine::TryReadFile(path);
    if (!text) {
        Log::Trace(GameLogTag::Sale, "Editor mode! Config not found on path: " + path.string());
        return;
    }
    Log::Trace(GameLogTag::Sale, "Editor mode! Config found on path: " + path.string());
    // Takes the same path as a download, so a project file must pass the same validity test.
    OnConfigurationLoaded(*text);
}

// The start check

void SaleManager::CheckForStarting() {
    // Starts a routine and returns; whether a sale has started is known only after
    // SaleManagerUpdatedSignal.
    _asyncManager->StartRoutine(CheckSales().EndsWith(this));
}

bool SaleManager::IsStoreReady() const {
    return _inAppManager->IsInitialized();
}

bool SaleManager::IsClockReady() const {
    // Both conditions are needed, since sale times are measured against this clock and saved.
    return _networkTimeManager->IsTimeLoaded() && _networkTimeManager->IsTrustedTime();
}

Routine SaleManager::CheckSales() {
    // A store that failed may start later, once the backend has logged in, so a check waits for it; only a QA build,
    // which tests sales without a store, goes on without one.
    const bool isQa = Configs::Get().Version.VersionType == GameVersionType::QA;
    co_await Until{[this, isQa] { return IsStoreReady() || (isQa && _inAppManager->IsInitializationFailed()); }};
    // Tested after the wait for the store, so several checks may wait side by side. The first to
    // get through sets the flag, and those that arrive before it is cleared give up.
    if (_checkingInProgress) {
        Log::Trace(GameLogTag::Sale, "Check already in progress, reject");
        co_return;
    }
    // Stays set across the waits below, so that two checks cannot both start a sale. Each way out
    // from here on must clear it, or no later check would run.
    _checkingInProgress = true;
    if (!IsClockReady()) {
        Log::Trace(GameLogTag::Sale, "Check sale wait time load");
        co_await Until{[this] { return IsClockReady(); }};
    }
    // A running timed sale blocks the choice of a new one, while an infinite sale may give way to
    // another. Without a config nothing is chosen, but prices are still refreshed below.
    if (!_serverSaleConfigs) {
        Log::Trace(GameLogTag::Sale, "Config is not loaded");
    } else if (_activeSale && !_activeSale->IsInfiniteSale) {
        Log::Trace(GameLogTag::Sale, "Active sale is " + _activeSale->Name);
    } else {
        ChooseAndStart();
    }
    // Comes after the choice so that a sale started just now gets its store prices too.
    UpdatePrices();
    co_await NextFrame{};
    // Cleared before the signal, so a check started by a listener is not turned away.
    _checkingInProgress = false;
    _signalBus->Fire(SaleManagerUpdatedSignal{});
}

int SaleManager::GetMaxPayer() const {
    // The saved float of 4.99 dollars is a little below 4.99, so the cents are rounded, not cut off.
    return static_cast<int>(std::lround(double{_saveManager->GetActiveStorage().GetMaximumPayUser()} * 100));
}

// Gathers everything once, so that all filters and TryStart judge the same moment and the same
// player.
SaleManager::CheckContext SaleManager::GatherContext() const {
    const ISaveStorage& save = _saveManager->GetActiveStorage();
    const int level = save.GetCurrentLevel();
    return {.Now = Now(),
            .Seconds = _networkTimeManager->GetTotalSeconds(),
            .Level = level,
            .FailCount = save.GetFailLevelCount(level, ELevelType::Current),
            .MaxPayer = GetMaxPayer(),
            .IsPayer = save.GetIsPayUser(),
            .Economy = _economicSystem->CurrentEconomy().Name,
            .Coins = _coinManager->GetCount(),
            .Boosts = _boosterManager->GetCountBoosters() + _bonusManager->GetCountBonuses(),
            .Country = save.GetLocationInfo().country,
            .Currency = _currencyManager->GetCurrentCurrency(),
            .PreviousState = _gameManager->GetPreviousState(),
            // The same code as the sale window looks its title up by: "pt-br", not the enumeration's "ptbr".
            .Language = EnumExtensions::ToPyxString(_localizationSystem->CurrentLocalization())};
}

// Runs without suspending, so the config cannot be replaced while the candidates point into it.
// The first candidate that TryStart accepts ends the search.
void SaleManager::ChooseAndStart() {
    Log::Trace(GameLogTag::Sale, "Check sale for starting..");
    const CheckContext context = GatherContext();
    Log::TraceFormat(GameLogTag::Sale, "Current max price for products: {0}", context.MaxPayer / 100.0);
    Log::Trace(GameLogTag::Sale, "Current economy group: " + context.Economy);
    for (const SaleConfigV2& sale : _serverSaleConfigs->sales) {
        Log::Trace(GameLogTag::Sale, sale.name + " current price: " + ProductsText(sale, "/"));
    }
    // Takes the first infinite sale in file order whose lowest level is reached. The iterator
    // stays valid through FilterSales, which removes products but leaves the list of sales itself
    // alone.
    const auto infinite = std::ranges::find_if(_serverSaleConfigs->sales, [&](const SaleConfigV2& sale) {
        return sale.infinite_sale == 1 && sale.min_level <= context.Level;
    });
    std::vector<const SaleConfigV2*> candidates = FilterSales(context);
    // The infinite sale goes last, so it starts only if no filtered sale could. It is offered to
    // players who have not paid and skips the filters for country, currency and placement.
    if (infinite != _serverSaleConfigs->sales.end() && !context.IsPayer) {
        candidates.push_back(&*infinite);
    }
    if (candidates.empty()) {
        Log::Trace(GameLogTag::Sale, "No available sales");
    }
    for (const SaleConfigV2* candidate : candidates) {
        if (TryStart(*candidate, context)) {
            return;
        }
    }
}

// Changes the loaded config itself: for economy "A", products "5 A, 10 B" become "5 A", and the
// removed ones do not return until a file is loaded again. A sale with no product of the group
// keeps its list and is passed over by FilterSales.
void SaleManager::NarrowToEconomy(const CheckContext& context) {
    std::vector<std::string> kept;
    for (SaleConfigV2& sale : _serverSaleConfigs->sales) {
        const auto ofGroup = [&](const SaleProductConfigV2& product) { return product.economy == context.Economy; };
        if (std::ranges::any_of(sale.sale_products, ofGroup)) {
            std::erase_if(sale.sale_products, [&](const SaleProductConfigV2& product) { return !ofGroup(product); });
            kept.push_back(sale.name + " - " + ProductsText(sale, " "));
        }
    }
    Log::Trace(GameLogTag::Sale, "Current sale for group:" + Engine::Join(kept, ", "));
}

// Returns pointers into _serverSaleConfigs, in the order in which TryStart should try them.
// Narrowing comes first, so that the highest price and discount below are measured on the player's
// own products alone.
std::vector<const SaleConfigV2*> SaleManager::FilterSales(const CheckContext& context) {
    NarrowToEconomy(context);
    std::vector<const SaleConfigV2*> sales;
    for (const SaleConfigV2& sale : _serverSaleConfigs->sales) {
        if (std::ranges::any_of(sale.sale_products, [&](const SaleProductConfigV2& product) {
                return product.economy == context.Economy;
            })) {
            sales.push_back(&sale);
        }
    }
    // Lower entry levels come first, and file order decides between equals. This order survives
    // the later sort, which is stable too, as the order among sales with the same trigger count.
    std::ranges::stable_sort(sales, {}, &SaleConfigV2::min_level);
    // Both bounds are inclusive: levels 5 to 10 admit 5 and 10 but not 11.
    Keep(sales, [&](const SaleConfigV2& sale) {
        return sale.min_level <= context.Level && (sale.max_level <= 0 || sale.max_level >= context.Level);
    });
    // Dollars are scaled to cents, in 64 bits so that a large price cannot overflow. A sale up to
    // 10 dollars gives 1000, so a largest payment of 999 lets it through and 1000 does not.
    Keep(sales, [&](const SaleConfigV2& sale) {
        return sale.ignore_max_price != 0 || int64_t{HighestPrice(sale)} * 100 > context.MaxPayer;
    });
    Keep(sales, [&](const SaleConfigV2& sale) { return IsAudience(sale.non_payers_only, context.IsPayer); });
    Keep(sales, [&](const SaleConfigV2& sale) { return AllowsAny(sale.countries, context.Country); });
    Keep(sales, [&](const SaleConfigV2& sale) { return AllowsAny(sale.currencies, context.Currency); });
    // With after_loss 3 the sale needs at least three losses on the current level; 0 or below sets
    // no condition.
    Keep(sales, [&](const SaleConfigV2& sale) { return sale.after_loss <= 0 || context.FailCount >= sale.after_loss; });
    // Infinite sales leave here because ChooseAndStart adds one itself, behind the others.
    Keep(sales, [](const SaleConfigV2& sale) { return sale.infinite_sale != 1; });
    // The moments of start and end are themselves excluded. A date that cannot be read gives the
    // minimum date for both, so the sale is dropped instead of running without a date.
    Keep(sales, [&](const SaleConfigV2& sale) {
        const bool hasDate = !sale.trigger_date.empty() && sale.trigger_date != NoArt;
        return !hasDate || (sale.GetStartDateTime() < context.Now && sale.GetEndDateTime() > context.Now);
    });
    // The trigger is an upper limit, meant for players running low: "100" admits 100 coins or 80,
    // but not 101.
    Keep(sales, [&](const SaleConfigV2& sale) {
        const bool hasCoins = !sale.trigger_coins.empty() && sale.trigger_coins != NoArt;
        return !hasCoins || sale.GetNeedCoins() >= context.Coins;
    });
    // The same upper limit, on boosters and bonuses together.
    Keep(sales, [&](const SaleConfigV2& sale) {
        const bool hasBoosts = !sale.trigger_boosts.empty() && sale.trigger_boosts != NoArt;
        return !hasBoosts || sale.GetNeedBoosts() >= context.Boosts;
    });
    std::ranges::stable_sort(sales, std::greater{}, &SaleConfigV2::GetTriggerCount);
    // Must run before the two steps below. A sale barred by its placement could otherwise set the
    // highest count, push out the allowed ones and then be removed itself.
    Keep(sales, [&](const SaleConfigV2& sale) { return IsPlacementAllowed(sale, context.PreviousState); });
    // Trigger count outranks discount: of sales with 2 triggers at 20, 2 triggers at 50 and 1
    // trigger at 80, the second alone is left.
    KeepHighest(sales, [](const SaleConfigV2& sale) { return sale.GetTriggerCount(); });
    KeepHighest(sales, HighestDiscount);
    return sales;
}

// Applies the conditions that depend on earlier sales and on language. A refusal is not final, as
// ChooseAndStart goes on to the next candidate. An infinite sale starts even when all three
// conditions fail.
bool SaleManager::TryStart(const SaleConfigV2& config, const CheckContext& context) {
    Log::Trace(GameLogTag::Sale, "Check sale: " + config.name);
    const std::shared_ptr<SaleV2> saved = FindSale(config.name);
    // The pause between sales counts from the end of the last one, whichever sale that was.
    const bool byTime = context.Seconds - _saveManager->GetActiveStorage().GetLastTimeEndSale() > SecondsBetweenSales;
    // A sale not yet on record may start. One on record needs a loop of at least 1 and must have
    // waited that many hours since LastShowTime: loop 24 means more than 86400 seconds. With loop
    // 0 it does not repeat.
    const bool byPrevious =
        !saved || (saved->Loop >= 1 && (context.Now - saved->LastShowTime).TotalSeconds() > saved->Loop * 3600.0);
    // Only custom sales are tied to a language, as their pictures may carry text. The file's code
    // is lower-cased to match the context: "PT-BR" becomes "pt-br".
    const bool byLanguage =
        !config.is_custom_sale || Engine::ToLower(config.custom_sale_config.language) == context.Language;
    if (!(byTime && byPrevious && byLanguage) && config.infinite_sale != 1) {
        Log::TraceFormat(GameLogTag::Sale,
                         "Skip sale [{0}]. Availability by time: {1}, by previous sales: {2}, , by language: {3}",
                         config.name, byTime, byPrevious, byLanguage);
        return false;
    }
    StartSale(config, context);
    return true;
}

void SaleManager::StartSale(const SaleConfigV2& config, const CheckContext& context) {
    std::shared_ptr<SaleV2> sale = BuildSale(config, context.Now);
    // A repeated sale takes the place of its old record, which keeps names unique; FindSale
    // returns the first match and relies on that.
    const auto saved = std::ranges::find(_sales, config.name, [](const auto& each) { return each->Name; });
    if (saved != _sales.end()) {
        *saved = sale;
    } else {
        _sales.push_back(sale);
    }
    // Saved before any picture has to arrive; OnCustomArtLoaded saves again once a picture has its
    // path.
    SaveSales();
    _activeSale = sale;
    std::vector<std::string> groups;
    for (const Sale& product : sale->Products) {
        groups.push_back(product.Economy);
    }
    Log::Trace(GameLogTag::Sale, "New active sale: " + sale->Name + " " + Engine::Join(groups, ":"));
    if (sale->IsCustomSale) {
        for (const std::shared_ptr<SaleCustomArt>& art : sale->GetSaleCustomArts()) {
            DownloadArt(art, [](const std::string& url, const std::exception&) {
                Log::TraceWarning(GameLogTag::Sale, "Sale custom art not found on remote: " + url);
            });
        }
    }
    sale->SetupProduct(context.MaxPayer);
}

// Converts the file's texts into the typed record that is saved. It is more than a conversion: for
// a custom sale MakeArt also begins downloading the pictures. An unset coin or booster trigger
// becomes 0 here, so the record no longer tells it from a written 0.
std::shared_ptr<SaleV2> SaleManager::BuildSale(const SaleConfigV2& config, DateTime now) {
    auto sale = std::make_shared<SaleV2>(SaleV2{
        .Titles = config.titles,
        .Name = config.name,
        .Icon = config.icon == "No Ads" ? SaleV2::EIcon::NoAds : SaleV2::EIcon::Default,
        .IsCustomSale = config.is_custom_sale,
        .MinLevel = config.min_level,
        .TriggerDate = config.GetStartDateTime(),
        .TriggerCoins = config.GetNeedCoins(),
        .TriggerBoosts = config.GetNeedBoosts(),
        .Placement = config.placement == "launch" ? SaleV2::EPlacement::Launch : SaleV2::EPlacement::AfterLevel,
        .Duration = config.GetDuration(),
        .Loop = config.GetLoop(),
        .NonPayersOnly = config.non_payers_only == 1,
        .IsInfiniteSale = config.infinite_sale == 1,
        .LastShowTime = now,
    });
    if (config.is_custom_sale) {
        const CustomSaleConfig& custom = config.custom_sale_config;
        sale->CustomSaleSettings = CustomSaleSettings{.Name = custom.name,
                                                      .Language = custom.language,
                                                      .IsCustomCloseArt = custom.is_custom_close_art,
                                                      .WindowImage = MakeArt(custom.window_image),
                                                      .WindowImageArea = ToSettings(custom.window_image_area),
                                                      .CustomCloseImage = MakeArt(custom.custom_close_image),
                                                      .CloseArea = ToSettings(custom.close_area)};
    }
    for (const SaleProductConfigV2& product : config.sale_products) {
        sale->Products.push_back(BuildProduct(config, product));
    }
    return sale;
}

SaleManager::Sale SaleManager::BuildProduct(const SaleConfigV2& config, const SaleProductConfigV2& entry) {
    const SaleBoostersConfig& boosters = entry.boosters_config;
    Sale product;
    product.SaleId = entry.product_id;
    product.Id = entry.product_id;
    product.Discount = entry.discount;
    // The pairs fix which config count feeds which bonus; a count of 0 or below adds no entry, so
    // the product lists only what it contains.
    for (const auto& [type, count] : {std::pair{BonusType::MultifunctionalHammer, boosters.MultifunctionalHammer},
                                      std::pair{BonusType::FireworksStrikeBonus, boosters.FireworksStrikeBonus},
                                      std::pair{BonusType::QuickResources, boosters.QuickResources}}) {
        if (count > 0) {
            product.Bonuses.push_back({type, count});
        }
    }
    const PremiumBoosterSubProduct kinds[] = {
        {BoosterType::StartPack, boosters.StartPack, boosters.StartPackInf},
        {BoosterType::Acceleration, boosters.Acceleration, boosters.AccelerationInf},
        {BoosterType::SuperWorker, boosters.SuperWorker, boosters.SuperWorkerInf},
        {BoosterType::ProductionVan, boosters.ProductionVan, boosters.ProductionVanInf},
    };
    for (const PremiumBoosterSubProduct& booster : kinds) {
        if (booster.Count > 0) {
            product.Boosters.push_back(booster);
        }
    }
    product.Coins = entry.hard;
    product.EnergyHours = entry.energy;
    product.Type = PremiumProductType::bundle;
    product.NonPayersOnly = config.non_payers_only == 1;
    product.Price = entry.price;
    product.PriceUSD = entry.price_usd;
    // The price from the file serves as title until UpdatePrices, which CheckSales runs right
    // after the choice, replaces it.
    product.PriceTitle = Engine::Format("{0}", entry.price);
    product.TimeDuration = config.GetDuration();
    // An empty text stands for the window's own colour, so the "-" of the file goes no further
    // than this.
    product.HeaderOutlineColor = entry.header_custom_outline_color == NoArt ? "" : entry.header_custom_outline_color;
    product.Economy = entry.economy;
    if (config.is_custom_sale) {
        const CustomPackConfig& pack = entry.custom_pack_config;
        product.CustomPackSettings = CustomPackSettings{.PremiumMarketImage = MakeArt(pack.premium_market_image),
                                                        .BuyImage = MakeArt(pack.buy_image),
                                                        .PackImage = MakeArt(pack.pack_image),
                                                        .PackImageArea = ToSettings(pack.pack_image_area),
                                                        .BuyArea = ToSettings(pack.buy_area),
                                                        .TextSize = pack.text_size,
                                                        .ActiveFaceColor = pack.active_face_color,
                                                        .ActiveOutlineColor = pack.active_outline_color,
                                                        .ActiveUnderlayColor = pack.active_underlay_color,
                                                        .InactiveFaceColor = pack.inactive_face_color,
                                                        .InactiveOutlineColor = pack.inactive_outline_color,
                                                        .InactiveUnderlayColor = pack.inactive_underlay_color};
    }
    return product;
}

// Null when no sale of that name is on record; the name is compared exactly.
std::shared_ptr<SaleV2> SaleManager::FindSale(const std::string& name) const {
    const auto found = std::ranges::find(_sales, name, [](const auto& sale) { return sale->Name; });
    return found == _sales.end() ? nullptr : *found;
}

// Goes over all recorded sales, not just the active one.
void SaleManager::UpdatePrices() {
    Log::Trace(GameLogTag::Sale, "Reinitialize purchases in sale.");
    const bool isQa = Configs::Get().Version.VersionType == GameVersionType::QA;
    for (const std::shared_ptr<SaleV2>& sale : _sales) {
        for (Sale& product : sale->Products) {
            const std::string storeId = StoreId(product.Id);
            const double price = _inAppManager->GetPrice(storeId);
            product.Price = static_cast<int>(std::trunc(price)) * 100;
            const std::string currency = _inAppManager->GetPriceCurrency(storeId);
            if (currency.empty()) {
                product.PriceTitle = DeviceCurrencyText(price);
                // Without a currency the store has not really described the product, so it counts
                // as ready only in a QA build or if it was ready before.
                product.IsInitialized = product.IsInitialized || isQa;
                Log::Trace(GameLogTag::Sale, "Currency is null or empty product " + storeId);
            } else {
                product.PriceTitle = CurrencyFormatter::GetCurrencyString(price, currency);
                product.IsInitialized = true;
            }
            Log::TraceFormat(GameLogTag::Sale, "{0} {1} {2} {3}", storeId, product.PriceTitle, product.Price,
                             product.PriceUSD);
        }
    }
}

// Ending

DateTime SaleManager::Now() const {
    // Start, end and display times all come from here, so they can be compared with one another.
    return _networkTimeManager->GetUTCDateTimeWithTimeZone();
}

// Needs an active sale; callers test for one first. IsPurchased is set even when nothing was
// bought, as the mark that the sale is over. Setting the end time starts the pause between sales,
// and SaveSales comes last so that the save follows all these changes.
void SaleManager::EndActiveSale(DateTime now) {
    Log::Trace(GameLogTag::Sale, "Sale " + _activeSale->Name + " closed");
    _activeSale->LastShowTime = now;
    _activeSale->IsPurchased = true;
    _activeSale = nullptr;
    _saveManager->GetActiveStorage().SetLastTimeEndSale(_networkTimeManager->GetTotalSeconds());
    SaveSales();
}

void SaleManager::Tick() {
    // The rest runs only when the timer reports that its interval has passed, not on each call.
    if (!_timer.Tick()) {
        return;
    }
    const DateTime now = Now();
    // IsFirstShow must be set here, while CheckSaveSales ends a restored sale without asking for
    // it.
    if (_activeSale && _activeSale->IsFirstShow && !_activeSale->IsMomentary() && _activeSale->IsFinished(now)) {
        EndActiveSale(now);
        CheckForStarting();
        _signalBus->Fire(SaleManagerUpdatedSignal{});
    }
}

// RestoreSavedSales picks the active sale before the network clock is known to be ready. This
// routine waits for the clock and ends the sale if its time has in fact run out.
Routine SaleManager::CheckSaveSales() {
    if (!_activeSale) {
        co_return;
    }
    if (!IsClockReady()) {
        Log::Trace(GameLogTag::Sale, "Check save sale wait time load");
        co_await Until{[this] { return IsClockReady(); }};
    }
    // The sale is tested again because a purchase or the skip cheat may have cleared it during the
    // wait.
    if (_activeSale && !_activeSale->IsMomentary() && _activeSale->IsFinished(Now())) {
        EndActiveSale(Now());
    }
}

void SaleManager::Skip() {
    if (!_activeSale) {
        return;
    }
    // Unlike EndActiveSale this leaves LastShowTime alone, so the wait for a repeat counts from
    // the time already recorded. No new check is started either.
    _activeSale->IsPurchased = true;
    _activeSale = nullptr;
    _saveManager->GetActiveStorage().SetLastTimeEndSale(_networkTimeManager->GetTotalSeconds());
    SaveSales();
    _signalBus->Fire(SaleManagerUpdatedSignal{});
}

void SaleManager::ResetTimerBetweenSales() {
    // With 0 as the last end, the time since then is the clock's whole count of seconds, so
    // TryStart no longer waits for the pause.
    _saveManager->GetActiveStorage().SetLastTimeEndSale(0);
}

// Marks the bought product and closes the sale once no product is left open. With two products,
// the first purchase is only saved, and the second ends the sale and starts the pause between
// sales. Purchases from outside a recorded sale are ignored.
void SaleManager::OnPurchase(const PremiumMarketIAPPurchaseSignal& signal) {
    const std::shared_ptr<SaleV2> sale = FindSale(signal.SaleId);
    if (!sale) {
        return;
    }
    const auto isOpen = [](const Sale& product) { return !product.IsPurchased; };
    if (std::ranges::any_of(sale->Products, isOpen)) {
        // An unknown product id changes nothing, so a mismatched signal cannot close a sale that
        // still has open products.
        const auto bought = std::ranges::find(sale->Products, signal.ProductId, &Sale::Id);
        if (bought == sale->Products.end()) {
            return;
        }
        bought->IsPurchased = true;
        if (std::ranges::any_of(sale->Products, isOpen)) {
            // A purchase delivered at a later start is announced without the market's own save of the sales.
            SaveSales();
            return;
        }
    }
    sale->LastShowTime = Now();
    sale->IsPurchased = true;
    _saveManager->GetActiveStorage().SetLastTimeEndSale(_networkTimeManager->GetTotalSeconds());
    SaveSales();
    _activeSale = nullptr;
    _signalBus->Fire(SaleManagerUpdatedSignal{});
}

void SaleManager::OnGameStateChanged(const GameStateChangedSignal& signal) {
    // The menu is where sales are offered; the state before it then decides which placement fits.
    if (signal.NewGameState == GameState::Menu) {
        CheckForStarting();
    }
}

void SaleManager::OnApplicationPause(const ApplicationPauseSignal& signal) {
    // Saves on the way into the background, since the system may end a paused app without further
    // notice.
    if (signal.Flag) {
        SaveSales();
    }
}

// The sales

const SaleManager::Sale* SaleManager::GetActiveProduct() const {
    // Null without an active sale, so a caller has to test the result.
    return _activeSale ? _activeSale->GetOfferedProduct() : nullptr;
}

// Copies the records out of their shared pointers, as the storage takes plain values, and writes
// the full list each time. _activeSale needs no entry of its own: RestoreSavedSales finds it again
// from the times and flags.
void SaleManager::SaveSales() {
    std::vector<SaleV2> sales;
    for (const std::shared_ptr<SaleV2>& sale : _sales) {
        sales.push_back(*sale);
    }
    _saveManager->GetActiveStorage().SetSalesV2(sales);
    _saveManager->Save();
}

// Custom art

std::string SaleManager::GetCustomArtUrl(const std::string& id) const {
    // The id is appended as it is, without escaping, so it must have passed IsPlainFileName, as
    // DownloadArt makes sure.
    const UrlSettings& urls = Configs::Get().Urls;
    return urls.GetPackServer() + Configs::Get().Version.Version + "/" +
           std::string(UrlSettings::S3CommonArtDirectory) + "/" + id;
}

// Returns at once with a record that has only its id. The download shares ownership of it and
// fills in picture and path later, so users must expect IsLoaded to be false at first.
std::shared_ptr<SaleCustomArt> SaleManager::MakeArt(const std::string& id) {
    auto art = std::make_shared<SaleCustomArt>(SaleCustomArt{.CustomArtId = id});
    DownloadArt(art, [](const std::string& url, const std::exception&) {
        Log::Trace(GameLogTag::Sale, "Sale custom art not found on remote: " + url);
    });
    return art;
}

// onFailure is called for a failed request only. A refused id is logged here without it, and bytes
// that are no picture are dealt with in OnCustomArtLoaded.
void SaleManager::DownloadArt(const std::shared_ptr<SaleCustomArt>& art, ArtFailure onFailure) {
    if (!SaleCustomArt::IsPlainFileName(art->CustomArtId)) {
        // An id that names a folder, or leaves one, would reach other files of the content network and of the cache.
        Log::TraceWarning(GameLogTag::Sale, "Sale custom art id refused: '" + art->CustomArtId + "'");
        return;
    }
    const std::string url = GetCustomArtUrl(art->CustomArtId);
    AsyncWebRequest::Download(*_asyncManager, url)
        .Then(this, [this, art](const std::string& bytes) { OnCustomArtLoaded(bytes, art); })
        .Catch(this, [onFailure, url](const std::exception& error) { onFailure(url, error); });
}

void SaleManager::OnCustomArtLoaded(const std::string& bytes, const std::shared_ptr<SaleCustomArt>& art) {
    try {
        Log::Trace(GameLogTag::Sale, "Sale custom art " + art->CustomArtId + " loaded from remote");
        const Engine::Bitmap picture = SaleArtCache::Decode(art->CustomArtId, bytes);
        // Set before anything is written, so the picture can be used in this run even if the
        // device has no room for it.
        art->Picture = Engine::Sprite::FromBitmap(picture);
        if (!_freeSpaceManager->HasFreeSpace()) {
            Log::Trace(GameLogTag::Sale, "No free space on device");
            return;
        }
        const std::filesystem::path path = SaleArtCache::Write(art->CustomArtId, picture);
        Log::Trace(GameLogTag::Sale, "Sale custom art " + art->CustomArtId + " save to " + path.string());
        // The path is recorded only after the write has succeeded. If Write throws, it stays empty
        // for a new picture, and the next start downloads it again instead of looking for a file
        // that is not there.
        art->CustomArtBase64 = path.string();
        _signalBus->Fire(SaleCustomArtUpdated{});
        SaveSales();
    } catch (const std::exception& error) {
        Log::TraceErrorFormat(GameLogTag::Sale, "Sale config found on remote and there is an parse exception: {0}",
                              error.what());
    }
}

// A cached copy that is missing, damaged or recorded under a foreign path makes Read throw, and
// the picture is then fetched by id; a successful download writes the file and its path anew.
void SaleManager::LoadCustomArtFromDevice(const std::shared_ptr<SaleCustomArt>& art) {
    try {
        art->Picture = Engine::Sprite::FromBitmap(SaleArtCache::Read(*art));
        Log::Trace(GameLogTag::Sale, "Loaded " + art->CustomArtId + " custom art from device");
    } catch (const std::exception& error) {
        Log::TraceFormat(GameLogTag::Sale, "Fail load custom art from device {0}, redirect to remote", error.what());
        DownloadArt(art, [](const std::string& url, const std::exception& failure) {
            Log::TraceWarning(GameLogTag::Sale, "Sale custom art not found on remote: " + url + " " + failure.what());
        });
    }
}

// Developer tools

void SaleManager::RegisterCheats() {
    // The ids are the constants that Dispose unregisters by, so both places must keep using the
    // same ones.
    _cheatSystem->RegisterCheat({
        .Actions = {{[this](const CheatValue&) { Skip(); }}},
        .Id = std::string(SkipCheatId),
        .LocalKitId = "ui.windows.dev_menu.cheat.sale.skip",
    });
    _cheatSystem->RegisterCheat({
        .Actions = {{[this](const CheatValue&) { ResetTimerBetweenSales(); }}},
        .Id = std::string(ResetTimeCheatId),
        .LocalKitId = "ui.windows.dev_menu.cheat.sale.reset_time_between",
    });
}

}  // namespace Game
