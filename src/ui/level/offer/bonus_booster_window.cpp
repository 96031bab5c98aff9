/*
 * Fills one window for three uses, chosen by the WindowParams of each showing. OnShowBegin stores
 * them, and SetWindowState loads the product, count, texts, header and button face. The OK button
 * then hides the window and branches on the same stored state to buy, accept the advice or record
 * the unlock, while closing goes through ReportClosed. The stored product and the two advice flags
 * carry results from the preparation to the click, so preparation must come first.
 */
#include "ui/level/offer/bonus_booster_window.h"

#include <algorithm>

#include "analytics/analytics_enums.h"
#include "analytics/game_analytics.h"
#include "core/logging/log.h"
#include "core/routines/async_manager.h"
#include "core/timing/format_helper.h"
#include "engine/assets/content_check.h"
#include "engine/async/routine.h"
#include "engine/async/waits.h"
#include "engine/container/signal_bus.h"
#include "engine/data/field_context.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/images/image.h"
#include "level/states/game_manager.h"
#include "meta/bonuses/bonus.h"
#include "meta/bonuses/bonus_manager.h"
#include "meta/boosters/booster.h"
#include "meta/boosters/booster_manager.h"
#include "meta/currency/coin_manager.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "shop/coin_market.h"
#include "shop/premium_market_signals.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/level/briefing/briefing_window.h"
#include "ui/menu/shop/premium_market_window.h"

namespace Game {

namespace {

using State = BonusBoosterWindow::WindowState;

/// Shows exactly the entries that match and hides the rest.
template <class Entry, class Matches>
void ShowOnly(const std::vector<Entry>& entries, Matches matches) {
    // Content is used without a null check here, which relies on the lists passing IsWholeList.
    for (const Entry& entry : entries) {
        entry.Content->SetActive(matches(entry));
    }
}

template <class Entry>
bool IsWholeList(const std::vector<Entry>& list) {
    // An empty list fails too: all_of alone would accept it, and the window would have nothing to
    // show.
    return !list.empty() && std::ranges::all_of(list, [](const Entry& entry) { return entry.Content != nullptr; });
}

}  // namespace

// Checks the designer's three lists and names the offending field in the error. A list passes only
// when it has entries and each has its Content.
const ContentCheck<BonusBoosterWindow> bonusBoosterWindowCheck([](const BonusBoosterWindow& window) {
    if (!BonusBoosterWindow::IsHeaderDescriptionsValid(window.HeaderDescriptions())) {
        throw FieldError("HeaderDescriptions", "every header needs its content");
    }
    if (!BonusBoosterWindow::IsTextObjectsValid(window.Labels())) {
        throw FieldError("Labels", "every title needs its content");
    }
    if (!BonusBoosterWindow::IsTextObjectsValid(window.Descriptions())) {
        throw FieldError("Descriptions", "every description needs its content");
    }
});

void BonusBoosterWindow::HeaderDescription::Describe(Fields& fields) {
    fields("Content", Content);
    fields("State", State);
    fields("IsBonus", IsBonus);
}

void BonusBoosterWindow::TextObjects::Describe(Fields& fields) {
    fields("Content", Content);
    fields("IsBonus", IsBonus);
    fields("BonusType", BonusType);
    fields("IsBooster", IsBooster);
    fields("BoosterType", BoosterType);
}

void BonusBoosterWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields("CoinsValue", _coinsValue);
    fields("CoinsContent", _coinsContent);
    fields("HeaderDescriptions", _headerDescriptions);
    fields("Labels", _labels);
    fields("Descriptions", _descriptions);
    fields("CountValue", _countValue);
    fields("Icon", _icon);
    fields("OkButton", _okButton);
    fields("PriceValue", _priceValue);
    fields("BuyButtonContent", _buyButtonContent);
    fields("UnlockButtonContent", _unlockButtonContent);
    fields("AdviceButtonContent", _adviceButtonContent);
}

bool BonusBoosterWindow::IsHeaderDescriptionsValid(const std::vector<HeaderDescription>& list) {
    return IsWholeList(list);
}

bool BonusBoosterWindow::IsTextObjectsValid(const std::vector<TextObjects>& list) {
    return IsWholeList(list);
}

void BonusBoosterWindow::SubConstruct() {
    // Until it first shows, the window holds the announcement of the fireworks bonus.
    _windowParams = WindowParams{.IsBonus = true};
    _windowManager->RegisterWindow(*this);
}

void BonusBoosterWindow::Initialize() {
    BaseWindow::Initialize();
    _okButton->onClick.Add(this, &BonusBoosterWindow::OnOkClick);
    _signalBus->Subscribe(this, &BonusBoosterWindow::OnIapPurchased);
}

void BonusBoosterWindow::Dispose() {
    BaseWindow::Dispose();
    _okButton->onClick.Remove(this);
    _signalBus->Unsubscribe<PremiumMarketIAPPurchaseSignal>(this);
}

// Opening

void BonusBoosterWindow::OnShowBegin(const WindowArgs& args) {
    BaseWindow::OnShowBegin(args);
    // The first argument must hold a WindowParams, as any_cast throws on any other type. The
    // assignment makes a copy, which the click and close handlers read after this call has
    // returned.
    _windowParams = std::any_cast<const WindowParams&>(args.at(0));
    SetWindowState(_windowParams);
    // The window is reused, so the balance left from an earlier Buy showing is hidden before the
    // state decides.
    _coinsContent->SetActive(false);
    if (_windowParams.WindowState == State::Buy) {
        ShowCoins();
        _coinsContent->SetActive(true);
    }
}

void BonusBoosterWindow::SetWindowState(const WindowParams& params) {
    // Both flags are cleared before the preparation, which may set _adviceNeedPurchase again.
    // ShowButtonFace reads that flag, so it has to run after the preparation.
    _adviceNeedPurchase = false;
    _adviceAccepted = false;
    const bool hasTexts = params.IsBonus ? PrepareBonus(params) : PrepareBooster(params);
    ShowHeaders(params);
    ShowButtonFace(params);
    if (!hasTexts) {
        _asyncManager->StartRoutine(HideNextFrame().EndsWith(this));
    }
}

Routine BonusBoosterWindow::HideNextFrame() {
    co_await NextFrame{};
    // The window may have been hidden during the frame that was waited for.
    if (IsShowing()) {
        _windowManager->Hide(*this);
    }
}

bool BonusBoosterWindow::PrepareBonus(const WindowParams& params) {
    // When the market has no such product, a default one that carries just the type stands in, so
    // the code below needs no empty case.
    _bonusProduct = _coinMarket->GetBonusProduct(params.BonusType).value_or(CoinBonusProduct{params.BonusType});
    int count = _bonusProduct.Count;
    // Buy shows the size of the pack, Advice the count from the bonus's settings, and Unlock the
    // count passed by the caller. An advice with a count of 3 shows 3 and can be accepted at once;
    // with 0, or no such bonus, it turns into a purchase.
    if (params.WindowState == State::Advice) {
        const std::shared_ptr<IBonus> bonus = _bonusManager->GetBonus(params.BonusType);
        count = bonus ? bonus->Settings().CountBonus : 0;
        _adviceNeedPurchase = count == 0;
    } else if (params.WindowState == State::Unlock) {
        count = params.Count;
    }
    _icon->SetSprite(_bonusManager->GetBriefingIcon(params.BonusType));
    ShowCountAndPrice(count, _bonusProduct.Price);
    const auto matches = [&](const TextObjects& entry) { return entry.IsBonus && entry.BonusType == params.BonusType; };
    const bool hasLabel = std::ranges::any_of(_labels, matches);
    const bool hasDescription = std::ranges::any_of(_descriptions, matches);
    // Returns before the lists are touched, but after the icon, count and price are set; the false
    // answer makes SetWindowState hide the window a frame later.
    if (!hasLabel || !hasDescription) {
        Log::TraceErrorFormat(GameLogTag::UI,
                              "BonusBoosterWindow: Can't find label and description objects for bonus {0}",
                              EnumName(params.BonusType));
        return false;
    }
    // The first of each, should a designer have put in two.
    const TextObjects* label = &*std::ranges::find_if(_labels, matches);
    // Neither search can reach the end of its list, since any_of found a match in both above.
    const TextObjects* description = &*std::ranges::find_if(_descriptions, matches);
    // Compares addresses rather than types, so a second entry for the same bonus stays hidden.
    ShowOnly(_labels, [&](const TextObjects& entry) { return &entry == label; });
    ShowOnly(_descriptions, [&](const TextObjects& entry) { return &entry == description; });
    return true;
}

// Follows the same steps as PrepareBonus, with the booster's product and settings. It differs in
// the texts: every matching label is shown, while one description is picked by its position.
bool BonusBoosterWindow::PrepareBooster(const WindowParams& params) {
    _boosterProduct =
        _coinMarket->GetBoosterProduct(params.BoosterType).value_or(CoinBoosterProduct{params.BoosterType});
    int count = _boosterProduct.Count;
    if (params.WindowState == State::Advice) {
        const std::shared_ptr<IBooster> booster = _boosterManager->GetBooster(params.BoosterType);
        count = booster ? booster->Settings().CountBooster : 0;
        _adviceNeedPurchase = count == 0;
    } else if (params.WindowState == State::Unlock) {
        count = params.Count;
    }
    _icon->SetSprite(_boosterManager->GetBriefingIcon(params.BoosterType));
    ShowCountAndPrice(count, _boosterProduct.Price);
    const auto matches = [&](const TextObjects& entry) {
        return entry.IsBooster && entry.BoosterType == params.BoosterType;
    };
    // Gathered in list order, because the position of a description decides when it is used.
    std::vector<const TextObjects*> descriptions;
    for (const TextObjects& entry : _descriptions) {
        if (matches(entry)) {
            descriptions.push_back(&entry);
        }
    }
    if (!std::ranges::any_of(_labels, matches) || descriptions.empty()) {
        Log::TraceFormat(GameLogTag::UI, "BonusBoosterWindow: Can't find label and description objects for booster {0}",
                         EnumName(params.BoosterType));
        return false;
    }
    // The production van works otherwise in the reworked set, and says so in its second description.
    const bool isReworkedVan = params.BoosterType == BoosterType::ProductionVan && _boosterManager->IsBoostersRework();
    // With two descriptions the reworked van takes index 1. With a single one it falls back to
    // index 0, as every other booster does.
    const TextObjects* shown = descriptions[isReworkedVan && descriptions.size() > 1 ? 1 : 0];
    ShowOnly(_labels, matches);
    ShowOnly(_descriptions, [&](const TextObjects& entry) { return &entry == shown; });
    return true;
}

void BonusBoosterWindow::ShowCountAndPrice(int count, int price) {
    _countValue->SetText(Format("{0}", count));
    _priceValue->SetText(Format("{0}", price));
}

void BonusBoosterWindow::ShowHeaders(const WindowParams& params) {
    // Both the state and the kind must match; if no header does, all of them are hidden.
    ShowOnly(_headerDescriptions, [&](const HeaderDescription& header) {
        return header.State == params.WindowState && header.IsBonus == params.IsBonus;
    });
}

void BonusBoosterWindow::ShowButtonFace(const WindowParams& params) {
    const bool isAdvice = params.WindowState == State::Advice;
    // Exactly one face is active in each state. Advice shows the buy face when a purchase is
    // needed and its own face otherwise, in line with what AcceptAdvice does on the click.
    _buyButtonContent->SetActive(params.WindowState == State::Buy || (isAdvice && _adviceNeedPurchase));
    _unlockButtonContent->SetActive(params.WindowState == State::Unlock);
    _adviceButtonContent->SetActive(isAdvice && !_adviceNeedPurchase);
}

void BonusBoosterWindow::ShowCoins() {
    _coinsValue->SetText(FormatHelper::FormatCoins(_coinManager->GetCount()));
}

void BonusBoosterWindow::OnIapPurchased(const PremiumMarketIAPPurchaseSignal& /*signal*/) {
    // Only the text is refreshed; whether the balance is visible stays as OnShowBegin set it.
    ShowCoins();
}

// Buying

bool BonusBoosterWindow::BuyProduct() {
    // The pack is granted only after the market confirms the purchase: a product with a Count of 3
    // raises the stock by 3. A refusal in either branch falls through to the coin shop and the
    // false answer.
    if (_windowParams.IsBonus) {
        if (_coinMarket->PurchaseBonus(_bonusProduct.BonusType)) {
            _bonusManager->IncreaseBonusCount(_bonusProduct.BonusType, _bonusProduct.Count);
            return true;
        }
    } else if (_coinMarket->PurchaseBooster(_boosterProduct.BoosterType)) {
        _boosterManager->IncreaseBoosterCount(_boosterProduct.BoosterType, _boosterProduct.Count);
        return true;
    }
    // Closing the shop in the game-over state brings the briefing back by itself.
    PremiumMarketWindow::ShowForCoins(*_windowManager);
    return false;
}

void BonusBoosterWindow::OnOkClick() {
    // The button is disabled and the hide started before the state is handled, because handling it
    // may open the shop or the briefing.
    _okButton->SetInteractable(false);
    _windowManager->Hide(*this);
    switch (_windowParams.WindowState) {
        case State::Advice:
            AcceptAdvice();
            break;
        case State::Buy:
            BuyFromOffer();
            break;
        case State::Unlock: {
            ISaveStorage& storage = _saveManager->GetActiveStorage();
            // Records the unlock against the current level in the active storage, and the save
            // that follows covers this change.
            storage.SetIsBoosterAlreadyUnlocked(storage.GetCurrentLevel());
            _saveManager->Save(false);
            break;
        }
    }
    // The button comes back when the hide has ended: a second tap during the hide would buy a second pack.
}

void BonusBoosterWindow::AcceptAdvice() {
    // The player has the item already, so no coins are spent and the advice counts as used.
    if (!_adviceNeedPurchase) {
        _gameAnalyticsGroup->RecommendedBoostWindow(ERecommendedBoostStatus::Used);
        _adviceAccepted = true;
        return;
    }
    // The advice counts as accepted only if the purchase went through. A refused one is reported
    // as Closed, even though BuyProduct has opened the shop.
    _adviceAccepted = BuyProduct();
    _gameAnalyticsGroup->RecommendedBoostWindow(_adviceAccepted ? ERecommendedBoostStatus::Bought
                                                                : ERecommendedBoostStatus::Closed);
}

void BonusBoosterWindow::BuyFromOffer() {
    // Read before the purchase, so the decision rests on the state in which the player pressed the
    // button. A bonus never leads back to the briefing, and after a refused purchase the shop is
    // open instead.
    const GameState state = _gameManager->GetCurrentState();
    if (BuyProduct() && !_windowParams.IsBonus && ReopensBriefing(state)) {
        ReopenBriefing();
    }
}

void BonusBoosterWindow::OnBotClick() {
    _windowManager->Hide(*this);
    // Set in every state, not just for an advice. The pack's Count is granted without asking the
    // market, and no analytics event is sent from here.
    _adviceAccepted = true;
    if (_windowParams.IsBonus) {
        _bonusManager->IncreaseBonusCount(_bonusProduct.BonusType, _bonusProduct.Count);
    } else {
        _boosterManager->IncreaseBoosterCount(_boosterProduct.BoosterType, _boosterProduct.Count);
    }
}

// Closing

bool BonusBoosterWindow::ReopensBriefing(GameState state) const {
    return state == GameState::GameOver || state == GameState::Menu;
}

void BonusBoosterWindow::ReopenBriefing() {
    _windowManager->Show<BriefingWindow>();
}

void BonusBoosterWindow::OnCloseClick() {
    // Reports first, so the analytics event and a reopened briefing come before the base class
    // handles the close.
    ReportClosed();
    BaseWindow::OnCloseClick();
}

bool BonusBoosterWindow::OnBackButton() {
    // As the close button: a booster's offer from the briefing must lead back to it, or the lost level has no window.
    ReportClosed();
    return true;
}

void BonusBoosterWindow::ReportClosed() {
    if (_windowParams.WindowState == State::Advice) {
        _gameAnalyticsGroup->RecommendedBoostWindow(ERecommendedBoostStatus::Closed);
    }
    // Independent of the check above: an advice is only reported, and a booster's Buy offer only
    // reopens the briefing. An Unlock announcement, or a bonus on sale, closes with neither.
    if (!_windowParams.IsBonus && _windowParams.WindowState == State::Buy &&
        ReopensBriefing(_gameManager->GetCurrentState())) {
        ReopenBriefing();
    }
}

void BonusBoosterWindow::OnHideComplete() {
    BaseWindow::OnHideComplete();
    // Undoes the disabling in OnOkClick, so the reused window has a working button at its next
    // showing.
    _okButton->SetInteractable(true);
}

const ComponentType<BonusBoosterWindow> bonusBoosterWindowType;

}  // namespace Game
