/*
 * Runs the shop window: it picks products, borrows a view for each from the pools, reveals them
 * one after another, and returns them when the window closes. ShowWindow starts a fade-in routine,
 * which starts a build routine and waits for it. Hide stops the fade-in and starts a fade-out, and
 * market signals restart the build through ReBuildPacks. These paths share the lists of borrowed
 * views, the three routine handles and the hiding flag, so routines are stopped before views are
 * taken from under them. The full window spawns the whole catalogue where the plain one spawns a
 * selection.
 */
#include "ui/menu/shop/premium_market_window.h"

#include <algorithm>

#include "content/network/network_signals.h"
#include "core/logging/log.h"
#include "core/routines/async_manager.h"
#include "core/timing/format_helper.h"
#include "engine/async/waits.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/rect_transform.h"
#include "level/states/game_manager.h"
#include "meta/currency/coin_manager.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/level/briefing/briefing_window.h"
#include "ui/menu/shop/no_ads_offer.h"
#include "ui/menu/shop/shop_choice.h"

namespace Game {

const ComponentType<PremiumMarketWindow> premiumMarketWindowType;
const ComponentType<PremiumMarketFullWindow> premiumMarketFullWindowType;

namespace {

// During the reveal, the next element starts once the one before it reaches this alpha, so
// neighbours overlap instead of waiting for a full fade.
constexpr float RevealNextAlpha = 0.6f;
constexpr float RevealEndAlpha = 0.95f;
constexpr float FadedAlpha = 0.05f;

}  // namespace

void PremiumMarketWindow::ShowForCoins(WindowManager& windowManager) {
    windowManager.Show<PremiumMarketWindow>({PremiumMarketType::HardGems});
}

void PremiumMarketWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields("CoinsValue", _coinsValue);
    fields("CoinsRectTransform", _coinsRectTransform);
    fields("HeaderRectTransform", _headerRectTransform);
    fields("CloseRectTransform", _closeRectTransform);
    fields("FullButton", _fullButton);
    fields("PackTransform", _packTransform);
    fields("ItemTransform", _itemTransform);
    fields("BlockLayer", _blockLayer);
    fields("BlockInfoItem", _blockInfoItem);
}

void PremiumMarketWindow::SubConstruct() {
    _windowManager->RegisterWindow(*this);
}

void PremiumMarketWindow::Initialize() {
    BaseWindow::Initialize();
    if (_fullButton) {
        _fullButton->onClick.Add(this, &PremiumMarketWindow::OnFullButton);
    }
    // They rest off screen above, and slide in at each show.
    _headerRest = _headerRectTransform->GetAnchoredPosition();
    _closeRest = _closeRectTransform->GetAnchoredPosition();
    _headerRectTransform->SetAnchoredPosition(_headerRest + Vector2{0, _headerRectTransform->GetSize().Y});
    _closeRectTransform->SetAnchoredPosition(_closeRest + Vector2{0, _closeRectTransform->GetSize().Y});
    _blockLayer->SetActive(false);
    _signalBus->Subscribe<PremiumMarketUpdatedSignal>(this, &PremiumMarketWindow::OnMarketUpdated);
    _signalBus->Subscribe<PremiumMarketIAPPurchaseSignal>(this, &PremiumMarketWindow::OnMarketPurchase);
}

void PremiumMarketWindow::Dispose() {
    BaseWindow::Dispose();
    // The routines stop before the views go back, or a suspended one could resume and use views
    // already returned to their pools.
    StopRoutines();
    DespawnAllListElements();
    _signalBus->Unsubscribe<PremiumMarketUpdatedSignal>(this);
    _signalBus->Unsubscribe<PremiumMarketIAPPurchaseSignal>(this);
    if (_fullButton) {
        _fullButton->onClick.Remove(this);
    }
}

// The choice

PremiumMarketWindow::Catalogue PremiumMarketWindow::SortedCatalogue() const {
    Catalogue catalogue;
    for (const PremiumProduct& product : _premiumMarket->GetProducts()) {
        (product.IsPack() ? catalogue.Packs : catalogue.Coins).push_back(product);
    }
    // Both lists run from the fewest coins to the most. The sort is stable, so products with equal
    // coins keep the market's order.
    std::ranges::stable_sort(catalogue.Packs, std::less{}, &PremiumProduct::Coins);
    std::ranges::stable_sort(catalogue.Coins, std::less{}, &PremiumProduct::Coins);
    return catalogue;
}

std::shared_ptr<SaleV2> PremiumMarketWindow::EligibleNoAdsOffer() const {
    std::shared_ptr<SaleV2> offer = BuildNoAdsOffer(*_remoteSettingsManager);
    // Null stands for both cases, no offer built and a player who may not have it, so callers test
    // one pointer.
    return offer && IsNoAdsOfferEligible(_saveManager->GetActiveStorage()) ? offer : nullptr;
}

bool PremiumMarketWindow::IsPayUser() const {
    return _saveManager->GetActiveStorage().GetIsPayUser();
}

Routine PremiumMarketWindow::BuildPacks() {
    const Catalogue catalogue = SortedCatalogue();
    const ISaveStorage& save = _saveManager->GetActiveStorage();
    // A paying player gets no offer, so none is even built for them.
    std::shared_ptr<SaleV2> offer = save.GetIsPayUser() ? nullptr : EligibleNoAdsOffer();
    // Only counts go in and positions come back. Position 2 among the packs means the third
    // smallest by coins, so the catalogue must keep its sorted order until the views are spawned.
    const ShopChoice choice = ChooseShopProducts({.PackCount = static_cast<int>(catalogue.Packs.size()),
                                                  .CoinCount = static_cast<int>(catalogue.Coins.size()),
                                                  .IsPayUser = save.GetIsPayUser(),
                                                  .MaxBundle = save.GetMaxBundle(),
                                                  .MaxHardPack = save.GetMaxHardPack(),
                                                  .HasEligibleNoAds = offer != nullptr});
    if (choice.NoAds) {
        SpawnNoAds(std::move(offer));
    }
    for (const int position : choice.Packs) {
        SpawnPack(catalogue.Packs[position]);
    }
    for (const int position : choice.Coins) {
        SpawnCoins(catalogue.Coins[position]);
    }
    if (_fullButton) {
        // The button's group starts transparent like the spawned views, and the fade-in reveals it
        // last. Its row is then moved behind its siblings, so that it stays at the end.
        if (auto* group = _fullButton->Object().GetComponentInParent<CanvasGroup>(Inactive::Include)) {
            group->SetAlpha(0);
        }
        _fullButton->Object().GetParent()->SetAsLastSibling();
    }
    // The views are already spawned, still transparent, while this waits. The fade-in waits for
    // the whole build, so nothing is revealed before the market is initialized.
    co_await WaitForMarket();
}

Routine PremiumMarketWindow::WaitForMarket() {
    co_await Until{[this] { return _premiumMarket->IsInitialized(); }};
}

void PremiumMarketWindow::SpawnPack(const PremiumProduct& product) {
    // The pool lends the view and the list keeps a plain pointer to it, which
    // DespawnAllListElements must hand back exactly once.
    _packs.push_back(&_packPool->Spawn(product, _packTransform));
}

void PremiumMarketWindow::SpawnCoins(const PremiumProduct& product) {
    _items.push_back(&_itemPool->Spawn(product, _itemTransform));
}

void PremiumMarketWindow::SpawnNoAds(std::shared_ptr<SaleV2> offer) {
    _noAds = &_noAdsPool->Spawn(std::move(offer), _packTransform);
}

void PremiumMarketWindow::DespawnAllListElements() {
    for (PremiumMarketItemPack* pack : _packs) {
        _packPool->Despawn(*pack);
    }
    for (PremiumMarketItem* item : _items) {
        _itemPool->Despawn(*item);
    }
    if (_sale) {
        _salePool->Despawn(*_sale);
    }
    if (_noAds) {
        _noAdsPool->Despawn(*_noAds);
    }
    // Forgetting the pointers makes a repeated call do nothing. That matters because the end of
    // the fade-out, OnHideComplete and Dispose each call this method.
    _packs.clear();
    _items.clear();
    _sale = nullptr;
    _noAds = nullptr;
}

// Showing

void PremiumMarketWindow::ShowWindow(const WindowArgs& args) {
    // Both flags may be left over from an earlier hide that was cut short, so a new show resets
    // them.
    _onFullButtonClick = false;
    _isHiding = false;
    _signalBus->Fire(NetworkForceCheckSignal{});
    _coinsValue->SetText(FormatHelper::FormatCoins(_coinManager->GetCount()));
    BaseWindow::ShowWindow(args);
    SceneObject& coins = _coinsRectTransform->Object();
    // A pulse still running is brought to its end first, so that two sequences do not scale the
    // same object.
    Tweens::Complete(&coins);
    // The two pulse steps follow each other and take 0.2 seconds. The slides are inserted at time
    // 0 and run beside them for 0.3 seconds, so the whole sequence lasts 0.3.
    Tweens::Sequence(this)
        .Append(Tweens::Scale(this, &coins, 1.1f, 0.1f))
        .Append(Tweens::Scale(this, &coins, 1.0f, 0.1f))
        .Insert(0, Tweens::AnchoredMove(this, _headerRectTransform, _headerRest, 0.3f).SetEase(Ease::OutElastic))
        .Insert(0, Tweens::AnchoredMove(this, _closeRectTransform, _closeRest, 0.3f).SetEase(Ease::OutElastic));
    _fadeInRoutine = _asyncManager->StartRoutine(RunFadeIn().EndsWith(this));
}

Routine PremiumMarketWindow::RunFadeIn() {
    co_await ItemsFadeIn();
}

Routine PremiumMarketWindow::ItemsFadeIn() {
    // Old views go back first, so a rebuild does not add to them. The build runs as a routine of
    // its own, with a handle through which StopRoutines can end it.
    DespawnAllListElements();
    _buildRoutine = _asyncManager->StartRoutine(BuildPacks().EndsWith(this));
    co_await Until{[this] { return _buildRoutine.IsDone(); }};
    std::vector<Element> elements = VisibleElements();
    const std::optional<Element> fullButton = FullButtonElement();
    // All elements are shrunk before the first reveal, so each later one grows from half size when
    // its turn comes.
    for (const Element& element : elements) {
        element.Object->SetLocalScale(Vector3::Uniform(0.5f));
    }
    if (fullButton) {
        fullButton->Object->SetLocalScale(Vector3::Uniform(0.5f));
    }
    for (const Element& element : elements) {
        DoItemFadeInSequence(element);
        // The group pointer is captured by value, because the loop variable changes with each turn
        // while the condition is tested over many frames.
        co_await Until{[group = element.Group] { return group->GetAlpha() >= RevealNextAlpha; }};
    }
    // A button that is inactive in the hierarchy is passed over, so the routine does not wait for
    // a fade nobody sees.
    if (fullButton && _fullButton->Object().IsActiveInHierarchy()) {
        DoItemFadeInSequence(*fullButton);
        co_await Until{[group = fullButton->Group] { return group->GetAlpha() >= RevealEndAlpha; }};
    }
}

std::vector<PremiumMarketWindow::Element> PremiumMarketWindow::VisibleElements() const {
    std::vector<Element> elements;
    const auto add = [&elements](auto* item) {
        // The single sale and no-ads views may be null, and a view that is switched off takes no
        // part in the fades. The order of the calls below is the order of the reveal.
        if (item && item->Object().IsActiveSelf()) {
            elements.push_back({&item->Object(), &item->GetCanvasGroup()});
        }
    };
    add(_sale);
    add(_noAds);
    std::ranges::for_each(_packs, add);
    std::ranges::for_each(_items, add);
    return elements;
}

std::optional<PremiumMarketWindow::Element> PremiumMarketWindow::FullButtonElement() const {
    SceneObject* row = _fullButton ? _fullButton->Object().GetParent() : nullptr;
    auto* group = _fullButton ? _fullButton->Object().GetComponentInParent<CanvasGroup>(Inactive::Include) : nullptr;
    // The element scales the button's parent row but fades the group found at the button or above
    // it. Without either of them there is nothing to animate.
    if (!row || !group) {
        return std::nullopt;
    }
    return Element{row, group};
}

void PremiumMarketWindow::DoItemFadeInSequence(const Element& element) {
    // Earlier tweens of the same targets are completed first, or they would pull against the new
    // ones. The size swings from half to 1.05, 0.95 and then 1 in 0.1 + 0.05 + 0.05 = 0.2 seconds,
    // just as long as the fade.
    Tweens::Complete(element.Object);
    Tweens::Complete(element.Group);
    Tweens::Sequence(this)
        .Append(Tweens::Scale(this, element.Object, 1.05f, 0.1f))
        .Append(Tweens::Scale(this, element.Object, 0.95f, 0.05f))
        .Append(Tweens::Scale(this, element.Object, 1.0f, 0.05f))
        .Insert(0, Tweens::Fade(this, element.Group, 1, 0.2f));
}

// Hiding

void PremiumMarketWindow::Hide() {
    // A second call during or after a hide returns here, so the fade-out is not started twice.
    if (!IsShowing()) {
        return;
    }
    // Set before the fade-out starts, so that a market signal in the meantime does not make
    // ReBuildPacks reveal the items of a closing window.
    _isHiding = true;
    // The reveal must end here, or it would go on fading in the next elements while the others
    // fade out.
    _fadeInRoutine.Stop();
    HideBlockLayer();
    Tweens::AnchoredMove(this, _headerRectTransform, _headerRest + Vector2{0, _headerRectTransform->GetSize().Y}, 0.2f);
    Tweens::AnchoredMove(this, _closeRectTransform, _closeRest + Vector2{0, _closeRectTransform->GetSize().Y}, 0.2f);
    _fadeOutRoutine = _asyncManager->StartRoutine(ItemsFadeOut().EndsWith(this));
    BaseWindow::Hide();
    // Closing the shop after a lost level brings the briefing back. A change to the full shop also
    // hides this window, and the flag keeps the briefing away then.
    if (!_onFullButtonClick && _gameManager->GetCurrentState() == GameState::GameOver) {
        _windowManager->Show<BriefingWindow>();
    }
}

void PremiumMarketWindow::HideBlockLayer() {
    if (!_blockLayer->IsActiveSelf()) {
        return;
    }
    auto& group = _blockInfoItem->GetOrAddComponent<CanvasGroup>();
    Tweens::Complete(_blockInfoItem);
    Tweens::Complete(&group);
    Tweens::Sequence(this)
        .Append(Tweens::Scale(this, _blockInfoItem, 0.2f, 0.1f))
        .Join(Tweens::Fade(this, &group, 0, 0.1f))
        .OnComplete([this, &group] {
            // Once the layer is off, the info item gets its full size and alpha back, so that it
            // is ready for the next time the layer is switched on.
            _blockLayer->SetActive(false);
            _blockInfoItem->SetLocalScale(Vector3::Uniform(1));
            group.SetAlpha(1);
        });
}

Routine PremiumMarketWindow::ItemsFadeOut() {
    for (const Element& element : VisibleElements()) {
        DoItemFadeOutSequence(element);
    }
    if (const std::optional<Element> fullButton = FullButtonElement()) {
        DoItemFadeOutSequence(*fullButton);
    }
    co_await While{[this] { return AllStillVisible(); }};
    DespawnAllListElements();
}

void PremiumMarketWindow::DoItemFadeOutSequence(const Element& element) {
    Tweens::Complete(element.Object);
    Tweens::Complete(element.Group);
    // The size ends at 0.5, the same value from which the fade-in starts an element.
    Tweens::Scale(this, element.Object, 0.5f, 0.2f);
    Tweens::Fade(this, element.Group, 0, 0.2f);
}

bool PremiumMarketWindow::AllStillVisible() const {
    const auto visible = [](const auto* item) { return item && item->GetCanvasGroup().GetAlpha() > FadedAlpha; };
    const std::optional<Element> fullButton = FullButtonElement();
    return visible(_sale) && visible(_noAds) && std::ranges::any_of(_packs, visible) &&
           std::ranges::any_of(_items, visible) && fullButton && fullButton->Group->GetAlpha() > FadedAlpha;
}

void PremiumMarketWindow::OnHideComplete() {
    BaseWindow::OnHideComplete();
    _coinsRectTransform->Object().GetParent()->SetActive(true);
    _closeRectTransform->Object().SetActive(true);
    // The fade-out may have been stopped before it returned the views, so they are returned here
    // too. With empty lists this does nothing.
    DespawnAllListElements();
    _onFullButtonClick = false;
    _isHiding = false;
}

void PremiumMarketWindow::StopRoutines() {
    // Stopping the fade-in alone would leave the build running, since that is a separate routine.
    _buildRoutine.Stop();
    _fadeInRoutine.Stop();
    _fadeOutRoutine.Stop();
}

// Buttons and signals

void PremiumMarketWindow::OnFullButton() {
    // The flag is set before the hide below, which reads it to decide whether the briefing
    // returns.
    _onFullButtonClick = true;
    _windowManager->Show<PremiumMarketFullWindow>();
    _windowManager->Hide(*this);
}

void PremiumMarketWindow::ReBuildPacks() {
    StopRoutines();
    // The fade-in returns the old views and builds the new ones by itself, so this path needs no
    // build of its own.
    if (IsShowing() && !_isHiding) {
        // Items of a rebuild are transparent until revealed, so a window that is up reveals them at once.
        _fadeInRoutine = _asyncManager->StartRoutine(RunFadeIn().EndsWith(this));
        return;
    }
    // A hidden or closing window is only filled again, with transparent views. The next show
    // starts from an empty list anyway, as its fade-in returns these views first.
    DespawnAllListElements();
    _buildRoutine = _asyncManager->StartRoutine(BuildPacks().EndsWith(this));
}

void PremiumMarketWindow::OnMarketUpdated() {
    Log::Trace(GameLogTag::UI, "PremiumMarketWindow: PremiumMarket updated, reinitialize");
    ReBuildPacks();
}

void PremiumMarketWindow::OnMarketPurchase() {
    Log::Trace(GameLogTag::UI, "PremiumMarketWindow: PremiumMarket IAP purchase, reinitialize");
    ReBuildPacks();
}

// The full shop

void PremiumMarketFullWindow::Describe(Fields& fields) {
    PremiumMarketWindow::Describe(fields);
    fields("PacksScroll", _packsScroll);
}

Routine PremiumMarketFullWindow::BuildPacks() {
    Catalogue catalogue = SortedCatalogue();
    const bool isPayUser = IsPayUser();
    if (isPayUser) {
        // Paying players see the packs with the most coins first: 100, 500, 1200 becomes 1200,
        // 500, 100. The coin products keep their rising order for everyone.
        std::ranges::reverse(catalogue.Packs);
    }
    if (std::shared_ptr<SaleV2> offer = isPayUser ? nullptr : EligibleNoAdsOffer()) {
        SpawnNoAds(std::move(offer));
    }
    for (const PremiumProduct& pack : catalogue.Packs) {
        SpawnPack(pack);
    }
    for (const PremiumProduct& coins : catalogue.Coins) {
        SpawnCoins(coins);
    }
    co_await WaitForMarket();
}

Routine PremiumMarketFullWindow::ItemsFadeIn() {
    Layout::RebuildNow(RectTransform::Of(*_packTransform));
    co_await PremiumMarketWindow::ItemsFadeIn();
}

Routine PremiumMarketFullWindow::ItemsFadeOut() {
    co_await PremiumMarketWindow::ItemsFadeOut();
    RectTransform& content = _packsScroll->GetContent();
    // The list goes back to its left-right start after the fade-out, while its height stays: an
    // offset of (-640, 12) becomes (0, 12).
    content.SetAnchoredPosition({0, content.GetAnchoredPosition().Y});
}

}  // namespace Game
