/*
 * Compares the configured downloadable contents with those the desktop store reports and those
 * already recorded in the save, and handles the first new one. A pass runs at initialisation and
 * again after a window hides, so several contents are worked off one by one. The save is the
 * source of truth: each pass reloads _receivedDlc from it, and each newly recorded id is written
 * back at once. The static helpers work on the save alone, without an instance.
 */
#include "shop/store/steam_dlc_manager.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "core/logging/log.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/data/strings.h"
#include "meta/rewards/enum_extensions.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "services/store/steam_manager.h"
#include "shop/economic_system.h"
#include "shop/economy.h"
#include "shop/store/steam_store_client.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/framework/windows/window_signals.h"

namespace Game {

namespace {

// Accepts a piece only if all of it is one 32-bit decimal number. "48x" fails because parsing
// stops before the x, "4294967296" because it overflows, and an empty piece or "-1" because no
// number is found.
std::optional<std::uint32_t> ParseDlcId(std::string_view piece) {
    std::uint32_t id = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), id);
    return !piece.empty() && error == std::errc() && end == piece.data() + piece.size() ? std::optional(id)
                                                                                        : std::nullopt;
}

}  // namespace

void SteamDlcInfo::Describe(Fields& fields) {
    fields("ProductId", ProductId);
    fields("SteamDlcId", SteamDlcId);
}

void SteamDlcSettings::Describe(Fields& fields) {
    fields("SteamDlc", SteamDlc);
}

// Subscribes before the first pass, so the hiding of a window that follows this pass is already
// heard.
void SteamDlcManager::Initialize() {
    _signalBus->Subscribe(this, &SteamDlcManager::OnWindowHide);
    TryReceiveDlc();
}

void SteamDlcManager::Dispose() {
    _signalBus->Unsubscribe(this, &SteamDlcManager::OnWindowHide);
}

// A signal that carries no window is ignored; any other starts one more pass, which does nothing
// when no new content is found.
void SteamDlcManager::OnWindowHide(const WindowHideSignal& signal) {
    // TODO: only when the hidden window is the purchase result window, once the shop's windows are built.
    if (signal.Window) {
        TryReceiveDlc();
    }
}

void SteamDlcManager::TryReceiveDlc() {
    // Read again, so that a list cleared from the developer menu takes effect.
    GetDlcInfoFromSave(*_saveManager, _receivedDlc);
    // The order of the settings decides which content comes first when several are new.
    for (const SteamDlcInfo& dlc : _settings->SteamDlc) {
        if (IsDlcReceived(dlc.SteamDlcId) || !IsDlcInstalled(dlc.SteamDlcId)) {
            continue;
        }
        const PremiumProduct* product = FindProduct(dlc.ProductId);
        if (!product) {
            // The id is not recorded here, so the content is tried again on each later pass and is
            // picked up once the economy holds its product.
            Log::TraceError(GameLogTag::PremiumMarket, "SteamDlcManager: No product " + dlc.ProductId +
                                                           " for the dlc " + std::to_string(dlc.SteamDlcId));
            continue;
        }
        // The id is in the save before the result is announced, so an interruption between the two
        // does not make the content count as new again.
        ReceiveDlcPurchase(dlc.SteamDlcId, *product);
        ShowPurchaseResultWindow(*product);
        // One a pass: the next comes when its result window closes.
        return;
    }
}

bool SteamDlcManager::IsDlcReceived(std::uint32_t dlcId) const {
    return std::ranges::find(_receivedDlc, dlcId) != _receivedDlc.end();
}

bool SteamDlcManager::IsDlcInstalled(std::uint32_t dlcId) const {
    return _steamStoreClient->Steam().IsDlcInstalled(dlcId);
}

// The result points into the product list of the current economy: use it at once and do not keep
// it. Null when no product has the id.
const PremiumProduct* SteamDlcManager::FindProduct(const std::string& productId) {
    const std::vector<PremiumProduct>& products = _economicSystem->CurrentEconomy().PremiumMarketSettings.Products;
    const auto found = std::ranges::find(products, productId, &PremiumProduct::Id);
    return found == products.end() ? nullptr : &*found;
}

void SteamDlcManager::ReceiveDlcPurchase(std::uint32_t dlcId, const PremiumProduct& product) {
    // TODO: grant it through PremiumMarket::ProcessDlcPurchasing(product, std::to_string(dlcId)) once it is built.
    Log::TraceFormat(GameLogTag::PremiumMarket, "SteamDlcManager: The dlc {0} grants {1}", dlcId, product.Id);
    // The whole list is written, not just this id, so _receivedDlc must have been read from the
    // save beforehand, as TryReceiveDlc does. The signal comes last, so that a listener reading
    // the save finds the new id there.
    _receivedDlc.push_back(dlcId);
    UpdateDlcInfoInSave(*_saveManager, _receivedDlc);
    _signalBus->Fire(DebugSteamDlcReceiveSignal{.Id = dlcId});
}

void SteamDlcManager::ShowPurchaseResultWindow(const PremiumProduct& product) {
    // TODO: show PurchaseResultWindow {State = Success, Items = ContentsOf(product)} once the shop's windows are built.
    Log::TraceFormat(GameLogTag::PremiumMarket, "SteamDlcManager: {0} holds {1} rewards", product.Id,
                     ContentsOf(product).size());
}

// Coins and energy are listed only when above zero, while each booster and bonus entry is listed
// with the count it has. Energy is given in hours and listed in minutes: EnergyHours = 2 becomes a
// count of 120.
std::vector<ChestRewardItem> SteamDlcManager::ContentsOf(const PremiumProduct& product) {
    std::vector<ChestRewardItem> items;
    if (product.Coins > 0) {
        items.push_back({.Type = ChestSetItemType::Coin, .Count = product.Coins});
    }
    if (product.EnergyHours > 0) {
        items.push_back({.Type = ChestSetItemType::LifeInfinity, .Count = product.EnergyHours * 60});
    }
    for (const PremiumBoosterSubProduct& booster : product.Boosters) {
        items.push_back({.Type = booster.IsInfinity
                                     ? EnumExtensions::GetInfinityChestItemTypeFromBooster(booster.BoosterType)
                                     : EnumExtensions::GetChestItemTypeFromBooster(booster.BoosterType),
                         .Count = booster.Count});
    }
    for (const PremiumBonusSubProduct& bonus : product.Bonuses) {
        items.push_back({.Type = EnumExtensions::GetChestItemTypeFromBonus(bonus.BonusType), .Count = bonus.Count});
    }
    return items;
}

void SteamDlcManager::GetDlcInfoFromSave(ISaveManager& saveManager, std::vector<std::uint32_t>& list) {
    // Cleared first, so the caller's list never mixes old ids with saved ones and is empty when
    // nothing is saved.
    list.clear();
    const std::string saved = saveManager.GetActiveStorage().Read(SaveKey);
    if (saved.empty()) {
        return;
    }
    for (const std::string& piece : Split(saved, ' ')) {
        if (const std::optional<std::uint32_t> id = ParseDlcId(piece)) {
            list.push_back(*id);
        } else {
            // Only the bad piece is lost: "10 x 20" yields 10 and 20. The next write rebuilds the
            // text from the list and so drops the piece from the save too.
            Log::TraceException(std::runtime_error("SteamDlcManager. Failed parse the dlc '" + piece + "'."));
        }
    }
}

// Changes the save only; an instance learns of it when its next pass reads the list again. If the
// content is still installed, that pass treats it as new. An id that is not in the list leaves the
// ids as they are, but the save is still written.
void SteamDlcManager::RemoveDlcIdFromSave(ISaveManager& saveManager, std::uint32_t dlcId) {
    std::vector<std::uint32_t> list;
    GetDlcInfoFromSave(saveManager, list);
    if (const auto found = std::ranges::find(list, dlcId); found != list.end()) {
        list.erase(found);
    }
    UpdateDlcInfoInSave(saveManager, list);
}

void SteamDlcManager::RemoveDlcInfoFromSave(ISaveManager& saveManager) {
    saveManager.GetActiveStorage().Remove(SaveKey.Name);
    saveManager.Save();
}

// Replaces the saved text with the whole list, in list order: 10 and 20 become "10 20", the form
// that GetDlcInfoFromSave splits again.
void SteamDlcManager::UpdateDlcInfoInSave(ISaveManager& saveManager, const std::vector<std::uint32_t>& list) {
    std::vector<std::string> ids;
    for (const std::uint32_t id : list) {
        ids.push_back(std::to_string(id));
    }
    saveManager.GetActiveStorage().Write(SaveKey, Join(ids, " "));
    saveManager.Save();
}

}  // namespace Game
