#pragma once

#include <memory>

#include "core/context/game_version.h"
#include "core/prelude.h"
#include "shop/store/i_purchase_manager.h"

namespace Services {
class IStoreService;
}

namespace Game {

class NetworkManager;
class SteamStoreClient;

/// The one door between the shop and the stores, on a scene object of its own named "InAppManager" that outlives
/// every scene. It chooses one store front when it is built and hands every call to it unchanged.
class InAppManager final : public Component, public IPurchaseManager {
public:
    static constexpr std::string_view ObjectName = "InAppManager";

    void InitializeStore(const std::vector<PremiumProduct>& products, Success stuck) override;
    bool IsFakeStore() const override { return _implementation->IsFakeStore(); }
    bool IsInitialized() const override { return _implementation->IsInitialized(); }
    bool IsInitializationFailed() const override { return _implementation->IsInitializationFailed(); }
    bool IsDuplicated(const std::string& productId) const override;
    void OnException(const std::exception& exception) override { _implementation->OnException(exception); }
    std::string GetPriceCurrency(const std::string& productId) const override;
    std::string GetPriceString(const std::string& productId) const override;
    double GetPrice(const std::string& productId) const override { return _implementation->GetPrice(productId); }
    double GetReferencePrice(const std::string& productId) const override;
    void BuyProductID(const PremiumProduct& product, Success success, Failure failure) override;
    void RestorePurchases(std::function<void()> complete, std::function<void()> fail) override;
    void ConfirmPurchase(const BuyResultArgs& result) override { _implementation->ConfirmPurchase(result); }

    /// Which front a build buys through.
    enum class Front { Fake, Desktop, Mobile };
    static Front ChooseFront();

private:
    void Construct() override;
    void CreateImplementation();

    Inject<NetworkManager> _networkManager;
    Inject<GameVersion> _gameVersion;
    Inject<Services::IStoreService> _store;
    Inject<SteamStoreClient> _steamStoreClient;
    std::unique_ptr<IPurchaseManager> _implementation;
};

}  // namespace Game
