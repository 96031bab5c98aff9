/*
 * Picks the store front of this build once and passes the shop's calls on to it. Construct first
 * keeps the scene object alive across scenes, then CreateImplementation asks ChooseFront and
 * builds the matching manager. The forwarding methods use _implementation without a null check, so
 * none of them may be called before Construct has run.
 */
#include "shop/store/in_app_manager.h"

#include "content/network/network_manager.h"
#include "core/context/configs.h"
#include "engine/scene/scene_object.h"
#include "shop/store/fake_purchase_manager.h"
#include "shop/store/steam_purchase_manager.h"
#include "shop/store/steam_store_client.h"
#include "shop/store/store_purchase_manager.h"

namespace Game {

void InAppManager::Construct() {
    Object().KeepAcrossScenes();
    CreateImplementation();
}

// The editor flag wins over all others. A non-Prod build is fake too unless a store flag is set,
// and IsSteam is not among those: a non-Prod build with only IsSteam gets Fake, one with only
// IsAmazon gets Mobile, and a Prod build with IsSteam gets Desktop.
InAppManager::Front InAppManager::ChooseFront() {
    const Configs& configs = Configs::Get();
    const bool isStoreBuild = configs.IsUDP || configs.IsMicrosoft || configs.IsAmazon;
    if (configs.IsEditor || (configs.Version.VersionType != GameVersionType::Prod && !isStoreBuild)) {
        return Front::Fake;
    }
    return configs.IsSteam ? Front::Desktop : Front::Mobile;
}

void InAppManager::CreateImplementation() {
    switch (ChooseFront()) {
        case Front::Fake:
            _implementation = std::make_unique<FakePurchaseManager>();
            return;
        case Front::Desktop:
            // Only this front dereferences _steamStoreClient; the others do without it.
            _implementation =
                std::make_unique<SteamPurchaseManager>(_steamStoreClient->Steam(), _steamStoreClient->AppStore());
            return;
        case Front::Mobile:
            break;
    }
    // Placed after the switch, so every path leaves _implementation set.
    _implementation = std::make_unique<StorePurchaseManager>(*_networkManager, *_gameVersion, *_store);
}

void InAppManager::InitializeStore(const std::vector<PremiumProduct>& products, Success stuck) {
    _implementation->InitializeStore(products, std::move(stuck));
}

bool InAppManager::IsDuplicated(const std::string& productId) const {
    return _implementation->IsDuplicated(productId);
}

std::string InAppManager::GetPriceCurrency(const std::string& productId) const {
    return _implementation->GetPriceCurrency(productId);
}

std::string InAppManager::GetPriceString(const std::string& productId) const {
    return _implementation->GetPriceString(productId);
}

double InAppManager::GetReferencePrice(const std::string& productId) const {
    return _implementation->GetReferencePrice(productId);
}

void InAppManager::BuyProductID(const PremiumProduct& product, Success success, Failure failure) {
    _implementation->BuyProductID(product, std::move(success), std::move(failure));
}

void InAppManager::RestorePurchases(std::function<void()> complete, std::function<void()> fail) {
    _implementation->RestorePurchases(std::move(complete), std::move(fail));
}

}  // namespace Game
