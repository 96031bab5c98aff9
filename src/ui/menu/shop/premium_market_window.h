#pragma once

#include "engine/async/routine.h"
#include "ui/framework/windows/base_window.h"
#include "ui/menu/shop/premium_market_item.h"
#include "ui/menu/shop/premium_market_item_pack.h"
#include "ui/menu/shop/premium_market_no_ads_item.h"
#include "ui/menu/shop/premium_market_sale_item.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
class ScrollView;
class Text;
}  // namespace Engine

namespace Game {

class AsyncManager;
class CoinManager;
class GameManager;
class RemoteSettingsManager;

/// The real-money shop: a short choice for this player of at most two bundles (or the no-ads offer and one bundle)
/// and three coin packs, and a button to the full shop. Its items fade in one after another as it shows.
///
///     _windowManager->Show<PremiumMarketWindow>({PremiumMarketWindow::PremiumMarketType::HardGems});
///
/// A buy click is the item's own; the purchase signal rebuilds the choice, as a payer is offered other products.
class PremiumMarketWindow : public BaseWindow {
public:
    /// The show argument that some callers give; the shop looks the same whatever it is.
    enum class PremiumMarketType { Packs = 0, Boosters = 1, HardGems = 2 };

    /// Opens the shop for a player who lacks coins.
    static void ShowForCoins(WindowManager& windowManager);

    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;
    void Hide() override;

    void OnFullButton();
    /// Builds the choice again; a window that is up reveals it at once.
    void ReBuildPacks();

    // For the tests and the tools

    const std::vector<PremiumMarketItemPack*>& Packs() const { return _packs; }
    const std::vector<PremiumMarketItem*>& Items() const { return _items; }
    PremiumMarketNoAdsItem* NoAds() const { return _noAds; }
    bool IsBuilding() const { return _buildRoutine.IsRunning(); }

protected:
    void ShowWindow(const WindowArgs& args) override;
    void OnHideComplete() override;

    virtual Routine BuildPacks();
    virtual Routine ItemsFadeIn();
    virtual Routine ItemsFadeOut();

    // What the full shop shares

    struct Catalogue {
        std::vector<PremiumProduct> Packs;
        std::vector<PremiumProduct> Coins;
    };
    /// Bundles and coin packs apart, each by its coins, the cheapest first.
    Catalogue SortedCatalogue() const;
    /// The no-ads offer, when a player who has never paid is to be shown it.
    std::shared_ptr<SaleV2> EligibleNoAdsOffer() const;
    bool IsPayUser() const;
    void SpawnPack(const PremiumProduct& product);
    void SpawnCoins(const PremiumProduct& product);
    void SpawnNoAds(std::shared_ptr<SaleV2> offer);
    void DespawnAllListElements();
    Routine WaitForMarket();
    Routine RunFadeIn();

    SceneObject* _packTransform = nullptr;
    SceneObject* _itemTransform = nullptr;
    UIButton2022* _fullButton = nullptr;

private:
    struct Element {
        SceneObject* Object = nullptr;
        Engine::CanvasGroup* Group = nullptr;
    };

    void SubConstruct();
    /// The items in the order in which they are revealed, each that is there and active.
    std::vector<Element> VisibleElements() const;
    /// The full-shop button's row and the nearest fading group on the button or above it, when there is a button.
    std::optional<Element> FullButtonElement() const;
    Routine RevealOneByOne();
    void DoItemFadeInSequence(const Element& element);
    void DoItemFadeOutSequence(const Element& element);
    bool AllStillVisible() const;
    void StopRoutines();
    void SlideHeaderAndClose(bool down, float seconds, bool elastic);
    void HideBlockLayer();
    void OnMarketUpdated();
    void OnMarketPurchase();

    // Designer settings

    Engine::Text* _coinsValue = nullptr;
    Engine::RectTransform* _coinsRectTransform = nullptr;
    Engine::RectTransform* _headerRectTransform = nullptr;
    Engine::RectTransform* _closeRectTransform = nullptr;
    SceneObject* _blockLayer = nullptr;
    SceneObject* _blockInfoItem = nullptr;

    // State

    std::vector<PremiumMarketItemPack*> _packs;
    std::vector<PremiumMarketItem*> _items;
    PremiumMarketNoAdsItem* _noAds = nullptr;
    PremiumMarketSaleItem* _sale = nullptr;
    RoutineHandle _buildRoutine;
    RoutineHandle _fadeInRoutine;
    RoutineHandle _fadeOutRoutine;
    bool _onFullButtonClick = false;
    bool _isHiding = false;
    /// Where the header and the close button rest while the window is up.
    Vector2 _headerRest;
    Vector2 _closeRest;

    Inject<PremiumMarket> _premiumMarket;
    Inject<PremiumMarketItem::Pool> _itemPool;
    Inject<PremiumMarketItemPack::Pool> _packPool;
    Inject<PremiumMarketSaleItem::Pool> _salePool;
    Inject<PremiumMarketNoAdsItem::Pool> _noAdsPool;
    Inject<AsyncManager> _asyncManager;
    Inject<CoinManager> _coinManager;
    Inject<GameManager> _gameManager;
    Inject<RemoteSettingsManager> _remoteSettingsManager;
    InjectStep _subConstruct{this, &PremiumMarketWindow::SubConstruct};
};

/// Every bundle and every coin pack of the catalogue, the bundles in a row that scrolls sideways: for a payer the
/// most valuable first.
class PremiumMarketFullWindow final : public PremiumMarketWindow {
public:
    void Describe(Fields& fields) override;

protected:
    Routine BuildPacks() override;
    Routine ItemsFadeIn() override;
    Routine ItemsFadeOut() override;

private:
    Engine::ScrollView* _packsScroll = nullptr;
};

}  // namespace Game
