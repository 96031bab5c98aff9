/*
 * Builds a sale's window from its art and data each time something changes, instead of patching
 * what is there. A show request, the art signal and a language change all lead to
 * OnSaleCustomArtUpdated, which destroys the packs, builds new ones and reports success through
 * _isInitialized. ShowWindow only starts a routine, which waits for Initialize, builds, and then
 * either shows the window with its countdown or gives its turn back. A purchase starts at a pack's
 * button, runs in the premium market and ends in OnCloseClick.
 */
#include "ui/menu/sale/sale_custom_window.h"

#include "analytics/game_analytics.h"
#include "content/network/network_manager.h"
#include "content/network/network_time_manager.h"
#include "core/localization/localization_system.h"
#include "core/logging/log.h"
#include "core/routines/async_manager.h"
#include "core/timing/format_helper.h"
#include "engine/async/waits.h"
#include "engine/container/signal_bus.h"
#include "engine/data/enum.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/images/image.h"
#include "engine/ui/rect_transform.h"
#include "meta/bonuses/bonus_manager.h"
#include "meta/boosters/booster_manager.h"
#include "shop/premium_market.h"
#include "shop/sales/sale_custom_art.h"
#include "shop/sales/sale_manager.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/menu/home/hs_sale_button.h"
#include "ui/menu/sale/sale_contents.h"
#include "ui/menu/shop/shop_purchase.h"

namespace Game {

namespace {

/// The grey over a product that has been bought.
constexpr Color BoughtTint{0.7f, 0.7f, 0.7f, 1};

// Leaves the present sprite alone when there is no image or the art is not loaded.
void SetPicture(Engine::Image* image, const std::shared_ptr<SaleCustomArt>& art) {
    if (image != nullptr && art && art->IsLoaded()) {
        image->SetSprite(art->Picture);
    }
}

/// The face, outline and shadow colours of a buy text.
void Paint(Engine::Text& text, Color face, Color outline, Color underlay) {
    text.Style.FaceColor = face;
    text.Style.OutlineColor = outline;
    text.Style.ShadowColor = underlay;
    text.SetText(text.GetText());
}

}  // namespace

const ComponentType<SaleCustomWindow> saleCustomWindowType;

void SaleCustomWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields("BackgroundImage", _backgroundImage);
    fields("HeaderText", _headerText);
    fields("TimerText", _timerText);
    fields("LifeSprite", _lifeSprite);
}

void SaleCustomWindow::SubConstruct() {
    Log::TraceFormat(GameLogTag::Sale, "SaleCustomWindow: {0}", "CustomSalePack::Factory");
    _menuWindowManager->RegisterWindow(*this);
}

void SaleCustomWindow::Initialize() {
    BaseWindow::Initialize();
    Log::Trace(GameLogTag::Sale, "SaleCustomWindow: Initialize");
    _signalBus->Subscribe<SaleCustomArtUpdated>(this, &SaleCustomWindow::OnSaleCustomArtUpdated);
    // Releases ShowAfterInitialization, which holds back a show requested before this point.
    _canShow = true;
}

void SaleCustomWindow::Dispose() {
    Log::Trace(GameLogTag::Sale, "SaleCustomWindow: Dispose");
    _signalBus->Unsubscribe<SaleCustomArtUpdated>(this);
    BaseWindow::Dispose();
}

void SaleCustomWindow::ShowWindow(const WindowArgs& args) {
    // Drops a show that is still waiting, so the latest request wins and two routines never
    // compete over _currentParam.
    _showRoutine.Stop();
    _showRoutine = _asyncManager->StartRoutine(ShowAfterInitialization(args).EndsWith(this));
}

// The arguments are taken by value because the routine outlives ShowWindow's call: a reference
// could dangle after the first co_await.
Routine SaleCustomWindow::ShowAfterInitialization(WindowArgs args) {
    co_await Until{[this] { return _canShow; }};
    // The pointer form of any_cast gives null for another type instead of throwing, so a wrong
    // argument ends in DeclineShowing like a missing one.
    const auto* param = args.empty() ? nullptr : std::any_cast<WindowParam>(&args[0]);
    _currentParam = param ? std::optional(*param) : std::nullopt;
    Log::TraceFormat(GameLogTag::Sale, "SaleCustomWindow: Show SaleCustomWindow, Initialization == {0}",
                     _isInitialized);
    if (_currentParam && _currentParam->Sale && _currentParam->Sale->IsCustomSale) {
        OnSaleCustomArtUpdated();
        // The build above answers only through this flag: false means that the art or the settings
        // were not there.
        if (_isInitialized) {
            BaseWindow::ShowWindow(args);
            // A window shown again while open may still have its old countdown. The new one starts
            // after ShowWindow, since its loop ends as soon as IsShowing() is false.
            _countDown.Stop();
            _countDown = _asyncManager->StartRoutine(CountDown().EndsWith(this));
            co_return;
        }
    }
    DeclineShowing();
}

void SaleCustomWindow::Localize() {
    BaseWindow::Localize();
    // Before a successful build there is nothing to translate, and a later build takes the
    // language of that moment.
    if (_isInitialized) {
        OnSaleCustomArtUpdated();
    }
}

Routine SaleCustomWindow::CountDown() {
    while (IsShowing()) {
        // Writes first and waits afterwards, so the text is right from the start. After hiding,
        // the routine wakes once more, finds the window closed and ends.
        ShowTimeLeft();
        co_await RealSeconds(1);
    }
}

void SaleCustomWindow::ShowTimeLeft() {
    const SaleV2* sale = _currentParam ? _currentParam->Sale.get() : nullptr;
    if (_timerText == nullptr || sale == nullptr) {
        return;
    }
    if (sale->IsInfiniteSale) {
        _timerText->SetText(std::string(HSSaleButton::InfiniteTimer));
        return;
    }
    // A sale past its end shows nothing left until the sale service ends it at its next check.
    const TimeSpan left =
        std::max(sale->StartDate + sale->Duration - _networkTimeManager->GetUTCDateTimeWithTimeZone(), TimeSpan{});
    // A sale that starts at 10:00 and lasts 2 hours shows 30 minutes at 11:30; at 12:05 the
    // difference of minus 5 minutes has been raised to zero.
    _timerText->SetText(FormatHelper::FormatGenericCountDown(*_localizationSystem, left));
}

void SaleCustomWindow::DeclineShowing() {
    // The manager has queued this showing already; the window gives its turn back once the show call is over.
    Tweens::DelayedCall(this, 0, [this] { _menuWindowManager->Hide(*this); }).SetRealTime();
}

void SaleCustomWindow::OnSaleCustomArtUpdated() {
    // Cleared before anything else, so each early return below leaves a window without packs that
    // counts as not built.
    _isInitialized = false;
    RemovePacks();
    // A shared copy keeps the sale alive for the whole build; the settings and products below are
    // references into it.
    const std::shared_ptr<SaleV2> sale = _currentParam ? _currentParam->Sale : nullptr;
    if (!sale) {
        Log::Trace(GameLogTag::Sale, "CustomSaleWindow: Current params or sale is null");
        return;
    }
    // Both are needed: the settings are dereferenced right after this check, and the art supplies
    // the pictures.
    if (!sale->IsAllCustomArtLoaded() || !sale->CustomSaleSettings) {
        Log::TraceFormat(GameLogTag::Sale,
                         "CustomSaleWindow: Is Not Initialized Sale == {0}, IsAllCustomArtLoaded == {1}",
                         sale != nullptr, sale->IsAllCustomArtLoaded());
        return;
    }
    Log::TraceFormat(GameLogTag::Sale, "CustomSaleWindow: Sale {0} is not null", sale->Name);
    const CustomSaleSettings& settings = *sale->CustomSaleSettings;
    if (_headerText) {
        ShowSaleTitle(*_headerText, *sale, *_localizationSystem);
    }
    ShowTimeLeft();
    SetPicture(_backgroundImage, settings.WindowImage);
    Log::TraceFormat(GameLogTag::Sale, "CustomSaleWindow: SaleIsCustomCloseArt {0} ", settings.IsCustomCloseArt);
    auto* closeImage = _clsButton ? _clsButton->Object().GetComponent<Engine::Image>() : nullptr;
    if (settings.IsCustomCloseArt) {
        SetPicture(closeImage, settings.CustomCloseImage);
    }
    Log::Trace(GameLogTag::Sale, "CustomSaleWindow: ProcessLayout");
    ProcessLayout(settings.WindowImageArea, Engine::RectTransform::Of(*_backgroundImage));
    if (_clsButton) {
        ProcessLayout(settings.CloseArea, Engine::RectTransform::Of(*_clsButton));
    }
    Log::Trace(GameLogTag::Sale, "CustomSaleWindow: Products");
    for (const Game::Sale& product : sale->Products) {
        BuildPack(product);
    }
    // Set last, because ShowAfterInitialization and Localize take it to mean that all the packs
    // are in place.
    _isInitialized = true;
}

// _packs holds plain pointers to objects destroyed here, so the list must be emptied with them. A
// pointer taken from Packs() does not survive a rebuild.
void SaleCustomWindow::RemovePacks() {
    Log::Trace(GameLogTag::Sale, "CustomSaleWindow: Remove old pack");
    for (CustomSalePack* pack : _packs) {
        pack->BuyButton->onClick.Clear();
        pack->Object().Destroy();
    }
    _packs.clear();
}

void SaleCustomWindow::BuildPack(const Game::Sale& product) {
    Log::TraceFormat(GameLogTag::Sale, "CustomSaleWindow: Product: {0} start", product.Id);
    CustomSalePack& pack = _packFactory->Create();
    _packs.push_back(&pack);
    // A product without settings of its own still gets a pack, laid out from default-made ones.
    const CustomPackSettings settings = product.CustomPackSettings.value_or(CustomPackSettings{});
    SetPicture(pack.BuyButton->Object().GetComponent<Engine::Image>(), settings.BuyImage);
    SceneObject& object = pack.Object();
    // The pack goes under the window's root, or under the window itself when there is none. Scale
    // and position are then reset, so that the sale's areas are measured from the same origin for
    // each pack.
    object.SetParent(_windowRoot ? _windowRoot : &Object(), KeepPlace::Local);
    object.SetLocalScale(Vector3{1, 1, 1});
    object.SetLocalPosition(Vector3{0, 0, 0});
    SetPicture(pack.Background, settings.PackImage);
    ProcessLayout(settings.BuyArea, Engine::RectTransform::Of(*pack.BuyButton));
    ProcessLayout(settings.PackImageArea, Engine::RectTransform::Of(*pack.Background));
    // Zero keeps the template's size. A given size is only the upper limit of the font size.
    if (settings.TextSize > 0) {
        pack.BuyText->SetFontSizeMax(settings.TextSize);
    }
    ShowContents(pack, product);
    // Clearing first leaves exactly one listener; a second would start a second purchase on the
    // same click.
    pack.BuyButton->onClick.Clear();
    UIButton2022* buyButton = pack.BuyButton;
    // The product is captured by value, since the click comes long after the reference passed to
    // this method has ended.
    pack.BuyButton->onClick.Add(this, [this, buyButton, product] { OnBuyButton(*buyButton, product); });
    Log::TraceFormat(GameLogTag::Sale, "CustomSaleWindow: product.IsPurchased: {0}", product.IsPurchased);
    if (product.IsPurchased) {
        ShowBought(pack, settings);
    } else {
        ShowOnSale(pack, product, settings);
    }
    Log::TraceFormat(GameLogTag::Sale, "CustomSaleWindow: Product: {0} end", product.Id);
}

// Labels that the template leaves out are skipped. For the others the parent is switched, so a
// product with 0 coins loses the whole coin entry and not just its number.
void SaleCustomWindow::ShowContents(CustomSalePack& pack, const Game::Sale& product) {
    if (pack.CoinsCount) {
        pack.CoinsCount->SetText(FormatHelper::FormatCoins(product.Coins));
        pack.CoinsCount->Object().GetParent()->SetActive(product.Coins > 0);
    }
    if (pack.DiscountValue) {
        pack.DiscountValue->SetText(SaleDiscountText(product.Discount));
        pack.DiscountValue->Object().GetParent()->SetActive(product.Discount > 0);
    }
    FillSaleSlots(pack.ItemSlots, product,
                  {.LifeSprite = _lifeSprite,
                   .Texts = *_localizationSystem,
                   .Boosters = *_boosterManager,
                   .Bonuses = *_bonusManager});
}

void SaleCustomWindow::ShowBought(CustomSalePack& pack, const CustomPackSettings& settings) {
    pack.BuyText->SetText(_localizationSystem->_("ui.window.sale.bought"));
    pack.Background->SetColor(BoughtTint);
    if (auto* buyImage = pack.BuyButton->Object().GetComponent<Engine::Image>()) {
        buyImage->SetColor(BoughtTint);
    }
    Paint(*pack.BuyText, settings.InactiveFaceColor, settings.InactiveOutlineColor, settings.InactiveUnderlayColor);
    // The click listener is still attached to a bought pack; this line is what keeps the product
    // from being bought again.
    pack.BuyButton->SetInteractable(false);
}

// Does not take BoughtTint back, as it only ever gets a pack that BuildPack has just created. A
// change between bought and on sale has to go through a rebuild.
void SaleCustomWindow::ShowOnSale(CustomSalePack& pack, const Game::Sale& product, const CustomPackSettings& settings) {
    pack.BuyText->SetText(product.PriceTitle);
    Paint(*pack.BuyText, settings.ActiveFaceColor, settings.ActiveOutlineColor, settings.ActiveUnderlayColor);
    pack.BuyButton->SetInteractable(true);
}

void SaleCustomWindow::ProcessLayout(const RectTransformSettings& settings, Engine::RectTransform& rectangle) {
    if (!settings.IsGiven()) {
        return;
    }
    rectangle.SetAnchoredPosition({settings.x, settings.y});
    rectangle.SetSizeDelta({settings.w, settings.h});
}

void SaleCustomWindow::OnBuyButton(UIButton2022& buyButton, const Game::Sale& product) {
    // Comes first, so that a second tap cannot start another purchase while this one is running.
    buyButton.SetInteractable(false);
    Log::Trace(GameLogTag::Sale, "SaleCustomWindow: OnBuyButton " + product.Id);
    const bool online = _networkManager->IsNetworkAvailability();
    const std::shared_ptr<SaleV2> sale = _currentParam ? _currentParam->Sale : nullptr;
    if (!online || !sale) {
        // The flag tells the two causes apart: false for no network, true for a sale that is gone.
        // With both, the network is reported.
        ShowSalePurchaseError(*_windowManager, online);
        OnCloseClick();
        return;
    }
    // Sent after the checks, so a tap that never reaches the market is not counted as a buy click.
    _gameAnalyticsGroup->ClickBuyButton(product.Id, sale->Name, "window");
    // The market may answer after the window is destroyed. Get() then gives null, and neither the
    // message nor the close runs.
    const Weak<SaleCustomWindow> self(this);
    _premiumMarket->PurchaseProduct(
        FlightStartOf(buyButton), sale, product, PurchasePlacement::Window,
        [self] {
            if (SaleCustomWindow* window = self.Get()) {
                ShowPurchaseSuccess(*window->_windowManager);
                window->OnCloseClick();
            }
        },
        [self](BuyRequestFailureReason reason) {
            if (SaleCustomWindow* window = self.Get()) {
                Log::Trace(GameLogTag::Sale, "[PremiumMarket] FailureReason: " + Engine::EnumName(reason));
                ShowPurchaseFailure(*window->_windowManager, reason);
                window->OnCloseClick();
            }
        });
}

// Also ends every purchase, successful or not. The sale may be null here, when the window was
// given no valid parameter.
void SaleCustomWindow::OnCloseClick() {
    const SaleV2* sale = _currentParam ? _currentParam->Sale.get() : nullptr;
    CloseOrConfirmRefusal(*_windowManager, *_saleManager, sale, [self = Weak<SaleCustomWindow>(this)] {
        if (SaleCustomWindow* window = self.Get()) {
            // Names the base class on purpose: a plain OnCloseClick() would come back to this
            // override and ask for confirmation again instead of closing.
            window->BaseWindow::OnCloseClick();
        }
    });
}

}  // namespace Game
