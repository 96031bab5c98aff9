/*
 * Offers extra level time for coins or for an ad, and loses the level when the player declines.
 * OnShowBegin works out the offer and stores it in _extraTime, which the buy, ad and promo paths
 * hand out after hiding the window. The close and back paths first give TryShowEventResultBubble a
 * chance to warn, then reach LoseLevel. _isButtonPressed marks a purchase for coins, which
 * OnHideBegin reads to decide about an interstitial.
 */
#include "ui/level/fail/fail_window.h"

#include "ads/mediation/ad_system.h"
#include "analytics/analytics_enums.h"
#include "analytics/game_analytics.h"
#include "config/experiments/ab_test_manager.h"
#include "content/services/content_error_dialog.h"
#include "core/timing/format_helper.h"
#include "engine/container/signal_bus.h"
#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "level/goals/goal_manager.h"
#include "level/settings/level_settings_manager.h"
#include "level/states/game_manager.h"
#include "level/timer/increase_level_time_handler.h"
#include "level/timer/time_signals.h"
#include "meta/currency/coin_manager.h"
#include "meta/events/event_manager.h"
#include "meta/events/event_type.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "shop/i_level_time_market.h"
#include "shop/premium_market_signals.h"
#include "social/achievements/achievement_signals.h"
#include "ui/framework/dialogs/not_enough_coins_dialog.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/widgets/texts/text_localization.h"
#include "ui/framework/windows/game_window_manager.h"
#include "ui/level/fail/event_result_bubble.h"
#include "ui/level/fail/goal_list_view.h"
#include "ui/menu/shop/premium_market_window.h"

namespace Game {

const ComponentType<FailWindow> failWindowType;

void FailWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields("CoinsText", _coinsText);
    fields("PriceText", _priceText);
    fields("DescriptionText", _descriptionText);
    fields("DescriptionKey", _descriptionKey);
    fields("AdButton", _adButton);
    fields("BuyButton", _buyButton);
    fields("GoalList", _goalList);
    fields("EventResultBubble", _eventResultBubble);
}

void FailWindow::SubConstruct() {
    _levelWindowManager->RegisterWindow(*this);
}

void FailWindow::Initialize() {
    BaseWindow::Initialize();
    _buyButton->onClick.Add(this, &FailWindow::OnBuyClick);
    _adButton->onClick.Add(this, &FailWindow::OnAdRewardClick);
    _signalBus->Subscribe(this, &FailWindow::OnPurchase);
}

void FailWindow::Dispose() {
    BaseWindow::Dispose();
    _buyButton->onClick.Remove(this);
    _adButton->onClick.Remove(this);
    _signalBus->Unsubscribe<PremiumMarketIAPPurchaseSignal>(this);
}

void FailWindow::OnShowBegin(const WindowArgs& args) {
    BaseWindow::OnShowBegin(args);
    _isButtonPressed = false;
    _isHiding = false;
    _currentParams = args.empty() ? WindowParams{} : std::any_cast<WindowParams>(args[0]);
    // Each showing starts without the warning, so the first attempt to leave can raise it again.
    _eventResultBubble->Hide();
    _levelType = _saveManager->GetActiveStorage().GetTypeLevel();
    _goalList->SetLoading(true);
    const LevelSettings& levelSettings = _levelSettingsManager->GetLevelSettings();
    const int currentLevel = _saveManager->GetActiveStorage().GetCurrentLevel();
    _adButton->Object().SetActive(_adSystem->IsAdExtraTimeRewardReadyToShow(currentLevel, levelSettings));
    _goalList->Fill(_goalManager->GetAllGoals(), levelSettings);
    const int offeredSeconds = ReadOfferedSeconds();
    // Fixed once per showing, so every path that grants time gives the same amount.
    _extraTime = static_cast<float>(offeredSeconds) + BonusSeconds;
    // The three seconds more are a gift that the text keeps quiet about.
    _descriptionText->AddDynamicParam(_descriptionKey, Format("{0}", offeredSeconds));
    ShowCoins();
    // The price is looked up with the same try count that OnBuyClick passes to the purchase, so
    // the two must stay in step.
    _priceText->SetText(Format("{0}", _levelTimeMarket->GetAdditionalLevelTimePrice(_currentParams.TryCount)));
}

// Without settings the offer is 0, and _extraTime is then BonusSeconds alone. Otherwise the
// experiment group picks which of the two configured times applies.
int FailWindow::ReadOfferedSeconds() {
    const std::optional<ExtraTimeSettings> settings = _levelTimeMarket->GetExtraTimeSettings();
    if (!settings) {
        return 0;
    }
    return _abTestManager->IsBoostersRework() ? settings->AbTestTime : settings->Time;
}

void FailWindow::ShowCoins() {
    _coinsText->SetText(FormatHelper::FormatCoins(_coinManager->GetCount()));
}

// The shop can open over this window, so the balance is redrawn when a purchase there goes
// through.
void FailWindow::OnPurchase(const PremiumMarketIAPPurchaseSignal& /*signal*/) {
    ShowCoins();
}

void FailWindow::OnBuyClick() {
    if (!IsChoosing() || _gameManager->GetCurrentState() != GameState::Gameplay || _isButtonPressed) {
        return;
    }
    // The purchase is tried before anything closes. A refusal leaves _isButtonPressed false, so
    // the player can press again after a visit to the shop.
    if (!_levelTimeMarket->PurchaseAdditionalLevelTime(_currentParams.TryCount)) {
        // The dialog and then the shop show over this window, which stays open beneath them.
        WindowManager* windowManager = &*_windowManager;
        // The action captures the manager and not this window, so it does not rely on the window
        // when it runs.
        ShowNotEnoughCoinsDialog(*_windowManager,
                                 [windowManager] { PremiumMarketWindow::ShowForCoins(*windowManager); });
        return;
    }
    // Must be set before the hide, because OnHideBegin reads it to leave out the interstitial
    // after a purchase.
    _isButtonPressed = true;
    _levelWindowManager->Hide(*this);
    GrantExtraTime();
}

void FailWindow::OnAdRewardClick() {
    if (!IsChoosing()) {
        return;
    }
    // Hidden as soon as it is pressed, which prevents a second request. A failed ad does not bring
    // it back; the next OnShowBegin decides anew.
    _adButton->Object().SetActive(false);
    AnalyticsItems reward;
    reward[EAnalyticsItemType::BoostExtraTime] = 1;
    // The steps end with this window, should the level go while the ad shows.
    _adSystem->ShowAdExtraTimeReward(reward)
        .Then(this, &FailWindow::OnAdShown)
        .Catch([this](const std::exception& error) {
            _gameAnalyticsGroup->AdException(EAdPlacement::AdExtraTime, 0, error.what());
            ShowAdError();
        });
}

void FailWindow::OnAdShown(const AdShowResult& result) {
    // The ad finishes some time after the press, so the window's state is checked again before
    // anything is granted.
    if (!IsChoosing()) {
        return;
    }
    // A skipped ad grants the time too.
    if (result == AdShowResult::Failed()) {
        // The window stays open after a failure, with the purchase for coins still on offer.
        ShowAdError();
        return;
    }
    _levelWindowManager->Hide(*this);
    GrantExtraTime();
}

void FailWindow::ShowAdError() {
    ShowContentError(*_windowManager, "ui.common.error.ad");
}

void FailWindow::GrantExtraTime() {
    _signalBus->Fire(IncreaseLevelTimeSignal{.Value = _extraTime, .LogAnalytics = true});
    _signalBus->Fire(AchievementEventSignal{EAchievementEventType::ExtraTimeUsed, 1, {}});
}

void FailWindow::OnBotPromoClick() {
    if (!IsChoosing() || _gameManager->GetCurrentState() != GameState::Gameplay) {
        return;
    }
    _levelWindowManager->Hide(*this);
    // It logs its own failures and never throws.
    _increaseLevelTimeHandler->InstantIncreaseLevelTime(_extraTime);
    // The time went straight to the handler instead of through GrantExtraTime, so the achievement
    // has to be signalled here as well.
    _signalBus->Fire(AchievementEventSignal{EAchievementEventType::ExtraTimeUsed, 1, {}});
}

// True means that the press was spent on raising the warning. With event progress at stake, the
// first press shows the bubble and returns true; the second finds it showing, returns false and
// lets the caller lose the level.
bool FailWindow::TryShowEventResultBubble() {
    if (_eventResultBubble->IsShowing() || !_eventResultBubble->IsReadyToShow()) {
        return false;
    }
    _eventResultBubble->Show(true);
    return true;
}

void FailWindow::OnCloseClick() {
    if (!IsChoosing() || TryShowEventResultBubble()) {
        return;
    }
    BaseWindow::OnCloseClick();
    LoseLevel();
}

// Returns false when the press is ignored or spent on the warning, and true once the level is
// lost. Unlike OnCloseClick, it does not call the base class.
bool FailWindow::OnBackButton() {
    if (!IsChoosing() || TryShowEventResultBubble()) {
        return false;
    }
    LoseLevel();
    return true;
}

void FailWindow::LoseLevel() {
    // Held by value, so the settings handed to the state change stay those of the lost level even
    // if the manager's own change meanwhile.
    const LevelSettings levelSettings = _levelSettingsManager->GetLevelSettings();
    const bool isStrikeFive = _levelType == ELevelType::Strike5;
    // The loss is reported as the state changes, so a strike-five run starts again only after it: the report names
    // the stop and the attempt that the player lost.
    _gameManager->ChangeState(GameState::GameOver, {levelSettings});
    // A lost strike-five run has no briefing to retry from.
    if (isStrikeFive) {
        _eventManager->ResetEventProgress(_eventManager->GetEventForType(EEventType::StrikeFive));
        // The second change comes after the progress reset, so the menu opens on a run that has
        // already started over.
        _gameManager->ChangeState(GameState::Menu);
    }
}

void FailWindow::OnHideBegin() {
    _isHiding = true;
    // Every way out but a purchase for coins may be followed by an interstitial.
    if (!_isButtonPressed) {
        _adSystem->TryShowInterstitial();
    }
    BaseWindow::OnHideBegin();
    // Also stops a slide that is still under way, so the warning does not finish appearing on a
    // closing window.
    _eventResultBubble->Hide();
}

}  // namespace Game
