#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "meta/rewards/chest_set.h"
#include "save/storage/save_key.h"
#include "shop/premium_product.h"

namespace Game {

class EconomicSystem;
class ISaveManager;
class SteamStoreClient;
class WindowManager;
struct WindowHideSignal;

/// A downloadable content of the desktop store, and the premium product that it grants.
struct SteamDlcInfo {
    std::string ProductId;
    std::uint32_t SteamDlcId = 0;

    void Describe(Fields& fields);
};

struct SteamDlcSettings {
    std::vector<SteamDlcInfo> SteamDlc;

    void Describe(Fields& fields);
};

/// A downloadable content has been granted; the developer menu's list of them reads the save again.
struct DebugSteamDlcReceiveSignal {
    std::uint32_t Id = 0;
};

/// Turns the downloadable content that the desktop store reports as owned into its premium products, once each: the
/// ids granted are kept in the save, and a content whose id is there is never granted again. It checks at the start
/// and whenever a purchase result window closes, so that several contents are announced one after another.
class SteamDlcManager final : public Service, public IInitializable, public IDisposable {
public:
    /// The granted ids in decimal, one blank between two.
    static constexpr Game::SaveKey<std::string> SaveKey{"steam_dlc_info", ""};

    void Initialize() override;
    void Dispose() override;

    /// Grants and announces the first owned content not granted yet.
    void TryReceiveDlc();
    bool IsDlcReceived(std::uint32_t dlcId) const;
    /// False while the desktop store's client does not run.
    bool IsDlcInstalled(std::uint32_t dlcId) const;
    void ReceiveDlcPurchase(std::uint32_t dlcId, const PremiumProduct& product);
    void ShowPurchaseResultWindow(const PremiumProduct& product);

    /// What the product holds, as the purchase result lists it: coins, unlimited lives in minutes, the boosters, the
    /// bonuses.
    static std::vector<ChestRewardItem> ContentsOf(const PremiumProduct& product);

    /// The saved ids; a piece that is no id is logged and skipped.
    static void GetDlcInfoFromSave(ISaveManager& saveManager, std::vector<std::uint32_t>& list);
    static void RemoveDlcIdFromSave(ISaveManager& saveManager, std::uint32_t dlcId);
    static void RemoveDlcInfoFromSave(ISaveManager& saveManager);

private:
    void OnWindowHide(const WindowHideSignal& signal);
    const PremiumProduct* FindProduct(const std::string& productId);
    static void UpdateDlcInfoInSave(ISaveManager& saveManager, const std::vector<std::uint32_t>& list);

    std::vector<std::uint32_t> _receivedDlc;

    Inject<SignalBus> _signalBus;
    Inject<ISaveManager> _saveManager;
    Inject<WindowManager> _windowManager;
    Inject<EconomicSystem> _economicSystem;
    Inject<SteamStoreClient> _steamStoreClient;
    Inject<SteamDlcSettings> _settings;
};

}  // namespace Game
