/*
 * Runs the win screen from its layout check to the return to the menu. OnShowBegin reads the
 * parameters, picks one of three layouts by level type and, for the default one, pays the coins at
 * once; what follows on screen only depicts that payment. OnShowComplete then plays the coin
 * flight, the challenge wheel or the strike wheel, and all but the strike go on to the stars and
 * the chest. _currentAnimationStep records how far this has come and decides what a press of the
 * continue button does. The chest is granted and saved only when its items have landed in the van.
 */
#include "ui/level/win/win_window.h"

#include <algorithm>

#include "ads/mediation/ad_system.h"
#include "analytics/game_analytics_group.h"
#include "config/remote/remote_settings_manager.h"
#include "content/icons/ui_icon_locator.h"
#include "content/network/network_manager.h"
#include "core/localization/localization_system.h"
#include "core/logging/log.h"
#include "core/timing/format_helper.h"
#include "engine/animation/figure_graphic.h"
#include "engine/assets/content_check.h"
#include "engine/container/signal_bus.h"
#include "engine/data/field_context.h"
#include "engine/data/fields.h"
#include "engine/data/format.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/images/image.h"
#include "fx/audio/ui_audio_signals.h"
#include "fx/flying/fx_droppable_item_manager.h"
#include "level/states/game_manager.h"
#include "meta/bonuses/bonus_manager.h"
#include "meta/boosters/booster_manager.h"
#include "meta/chests/chest_manager.h"
#include "meta/currency/coin_manager.h"
#include "meta/event_items/event_level_handler.h"
#include "meta/events/event_manager.h"
#include "meta/events/i_event.h"
#include "meta/lives/energy_manager.h"
#include "meta/lives/energy_storage.h"
#include "meta/rewards/enum_extensions.h"
#include "meta/rewards/reward_granter.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "social/achievements/achievement_signals.h"
#include "ui/framework/dialogs/generic_dialog_window.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/widgets/texts/ui_progress_bar.h"
#include "ui/framework/windows/game_window_manager.h"
#include "ui/game/rewards/reward_icon.h"
#include "ui/level/bonus/bonus_panel.h"
#include "ui/level/canvas/ui_game_canvas.h"
#include "ui/level/hud/game_play_panel.h"
#include "ui/level/panels/event_item_panel.h"
#include "ui/level/panels/event_wheel.h"
#include "ui/level/panels/service_panel.h"
#include "ui/level/win/win_window_star.h"
#include "ui/menu/chest/chest_window_van.h"

namespace Game {

namespace {

constexpr float CoinSeconds = 1;
constexpr float DoubleCoinSeconds = 0.5f;
constexpr float ContinueFadeSeconds = 0.5f;

/// The state that a level type is won in.
WinWindow::WindowState StateOf(ELevelType levelType) {
    switch (levelType) {
        case ELevelType::Random:
            return WinWindow::WindowState::Challenge;
        case ELevelType::Strike5:
            return WinWindow::WindowState::Strike5;
        default:
            return WinWindow::WindowState::Default;
    }
}

constexpr float ClaimedItemScale = 0.01f;

/// A kind that the chest should have drawn into a real one; nothing is granted for it.
bool IsRandomKind(ChestSetItemType type) {
    return type == ChestSetItemType::RandomBonus || type == ChestSetItemType::RandomBooster ||
           type == ChestSetItemType::RandomBoosterOrBonus;
}

/// A wheel shows the step before the one just won, so that it can turn on to it.
int PreviousStep(int step) {
    // Step 3 gives 2, and 0 stays 0 as nothing comes before it. The collecting methods therefore
    // turn a wheel only when its step is above 0.
    return std::max(step - 1, 0);
}

}  // namespace

const ContentCheck<WinWindow> winWindowCheck([](const WinWindow& window) { window.CheckLayout(); });

void WinWindow::ItemSlotSettings::Describe(Fields& fields) {
    fields("Slot", Slot);
    fields("CanvasGroup", CanvasGroup);
    fields("Icon", Icon);
    fields("Text", Text);
}

WinWindow::~WinWindow() = default;

// The strings are the keys of the content data, and CheckLayout reports its errors under two of
// them, so a renamed key has to change in both places.
void WinWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields("Stars", _stars);
    fields("ItemSlots", _itemSlots);
    fields("TopLayout", _topLayout);
    fields("MidLayout", _midLayout);
    fields("BottomLayout", _bottomLayout);
    fields("Header", _header);
    fields("CoinGroup", _coinGroup);
    fields("CoinIcon", _coinIcon);
    fields("CoinText", _coinText);
    fields("CoinMultiplier", _coinMultiplier);
    fields("CoinMultiplierText", _coinMultiplierText);
    fields("ItemSlotsContainer", _itemSlotsContainer);
    fields("WinChest", _winChest);
    fields("ChestHolder", _chestHolder);
    fields("ChestOpenTarget", _chestOpenTarget);
    fields("Van", _van);
    fields("Lane", _lane);
    fields("ChestFigure", _chestFigure);
    fields("ChestStarTarget", _chestStarTarget);
    fields("ChestCounterText", _chestCounterText);
    fields("ChestProgressBar", _chestProgressBar);
    fields("ChestBarGroup", _chestBarGroup);
    fields("ChestIdleAnimation", _chestIdleAnimation);
    fields("ChestOpenAnimation", _chestOpenAnimation);
    fields("ChallengeWheel", _challengeWheel);
    fields("Strike5Wheel", _strike5Wheel);
    fields("EventItemPanel", _eventItemPanel);
    fields("FadingGroups", _fadingGroups);
    fields("ContinueButton", _continueButton);
    fields("ContinueGroup", _continueGroup);
    fields("DoubleCoinsButton", _doubleCoinsButton);
}

// Covers the lists that the code walks without testing their elements. Of the single references,
// the three layouts, the slots' container and the event item panel may be unset, as they are
// tested before use; the wheels, the van, the buttons and the coin group are used directly and
// have to be set.
void WinWindow::CheckLayout() const {
    // The test for an empty list is needed, as all_of is true for no elements. The slots below
    // have no such test: a window without reward slots passes, and SetChestItems then logs that
    // the rewards have no place.
    if (_stars.empty() || !std::ranges::all_of(_stars, &StarDescription::IsValid)) {
        throw FieldError("Stars", "the window needs stars, each with its transform, glow and bar");
    }
    if (!std::ranges::all_of(_itemSlots, &ItemSlotSettings::IsValid)) {
        throw FieldError("ItemSlots", "every reward slot needs its object, fade group, icon and text");
    }
}

// Remembers where the middle layout and the chest holder stand before anything moves them.
// SetWindowState and ResetChest place both from these values, so this has to run before
// Initialize, which already calls SetWindowState.
void WinWindow::SubConstruct() {
    _levelWindowManager->RegisterWindow(*this);
    if (_midLayout) {
        _midLayoutDefaultLocalPosition = _midLayout->GetLocalPosition();
    }
    _chestHolderDefaultLocalPosition = _chestHolder->GetLocalPosition();
}

void WinWindow::Initialize() {
    BaseWindow::Initialize();
    SetWindowState(WindowState::Default);
    _continueButton->onClick.Add(this, &WinWindow::OnContinueClick);
    _doubleCoinsButton->onClick.Add(this, &WinWindow::OnDoubleCoinsClick);
    LoadChest();
}

// Reads the chest from the active save. The serial number selects the rewards, so once
// ClaimRewards has raised it, the next load asks for the following chest. Called from Initialize
// and again at every showing.
void WinWindow::LoadChest() {
    ISaveStorage& storage = _saveManager->GetActiveStorage();
    _winChestRewards = _chestManager->GetResourcesReward(storage.GetWinStarChestSerialNumber());
    _winChestCurrentItemsCount = storage.GetWinStarChestItemsCount();
    _winChestMaxItemsCount = _chestManager->GetWinStarChestCapacity();
    SetChestItems(_winChestRewards);
}

void WinWindow::Dispose() {
    BaseWindow::Dispose();
    _continueButton->onClick.Remove(this);
    _doubleCoinsButton->onClick.Remove(this);
    CleanUp();
}

// Slots of the chest's rewards

void WinWindow::SetChestItems(const std::vector<ChestSetItem>& rewards) {
    // With five rewards and four slots, the first four are filled and the fifth is logged once and
    // shows in no slot. It is still granted, because ClaimRewards works from the reward list and
    // not from the slots.
    for (size_t index = 0; index < rewards.size(); ++index) {
        if (index >= _itemSlots.size()) {
            Log::TraceErrorFormat(GameLogTag::UI,
                                  "WinWindow: No free item slots. Max items = {0}, current rewards = {1}",
                                  _itemSlots.size(), rewards.size());
            break;
        }
        const ChestSetItem& reward = rewards[index];
        _itemSlots[index].Icon->SetSprite(GetRewardIcon(reward.ItemType));
        _itemSlots[index].Text->SetText(GetSlotText(*_localizationSystem, reward));
    }
    for (size_t index = 0; index < _itemSlots.size(); ++index) {
        const bool isActive = index < rewards.size();
        // The flying items lie over the active slots, which only mark the places.
        _itemSlots[index].Slot->SetActive(isActive);
        _itemSlots[index].CanvasGroup->SetAlpha(isActive ? 0.f : 1.f);
    }
    if (_itemSlotsContainer) {
        _itemSlotsContainer->SetActive(false);
    }
}

// Counted boosters and bonuses read "x3" for a count of 3. For the infinity kinds the count is a
// number of minutes, so 90 is formatted as a time span of an hour and a half. Kinds that are not
// listed fall to the last form and read "+3"; a new timed kind has to be added to the second group
// or its minutes will show as an amount.
std::string WinWindow::GetSlotText(const LocalizationSystem& localization, const ChestSetItem& item) {
    switch (item.ItemType) {
        case ChestSetItemType::AccelerationBooster:
        case ChestSetItemType::FireworksStrikeBonus:
        case ChestSetItemType::QuickResourcesBonus:
        case ChestSetItemType::ProductionVanBooster:
        case ChestSetItemType::FireworksStrikeBooster:
        case ChestSetItemType::SuperWorkerBooster:
        case ChestSetItemType::QuickResourcesBooster:
        case ChestSetItemType::AccelerationBonus:
        case ChestSetItemType::SuperWorkerBonus:
            return Format("x{0}", item.Count);
        case ChestSetItemType::LifeInfinity:
        case ChestSetItemType::AccelerationBoosterInfinity:
        case ChestSetItemType::ProductionVanBoosterInfinity:
        case ChestSetItemType::SuperWorkerBoosterInfinity:
        case ChestSetItemType::QuickResourcesBoosterInfinity:
        case ChestSetItemType::FireworksStrikeBoosterInfinity:
            return FormatHelper::FormatGenericCountDown(localization, TimeSpan::FromMinutes(item.Count), true);
        default:
            return Format("+{0}", item.Count);
    }
}

Asset<Sprite> WinWindow::GetRewardIcon(ChestSetItemType type) const {
    const RewardIcon icons{.Coins = _coinManager.Get(),
                           .Energy = _energyManager.Get(),
                           .Bonuses = _bonusManager.Get(),
                           .Boosters = _boosterManager.Get()};
    // A kind without an icon is logged and gives an empty sprite, so one unknown reward does not
    // keep the other slots from being filled.
    if (Asset<Sprite> icon = icons.Find(type)) {
        return icon;
    }
    Log::TraceErrorFormat(GameLogTag::UI, "WinWindow: Reward icon for type {0} not found", type);
    return {};
}

// Showing

void WinWindow::OnShowBegin(const WindowArgs& args) {
    // The same window serves many showings, so the flags that allow one claim and one close have
    // to start afresh here.
    _isRewardClaimed = false;
    _isClosing = false;
    _doubleCoinsButton->Object().SetActive(false);
    BaseWindow::OnShowBegin(args);
    _currentAnimationStep = WindowAnimationStep::Show;
    // Without arguments the defaults of WindowParams apply. A first argument of another type makes
    // any_cast throw. The stars, the multiplier and the payment below read these parameters, so
    // they have to be set first.
    _windowParams = args.empty() ? WindowParams{} : std::any_cast<WindowParams>(args[0]);
    const ELevelType levelType = _saveManager->GetActiveStorage().GetTypeLevel();
    ResetStars(levelType);
    _coinMultiplier->SetActive(_windowParams.Hard > 0);
    // The multiplier shown is one more than Hard: 1 reads "x2", while 0 would read "x1" and is
    // hidden by the line above.
    _coinMultiplierText->SetText(Format("x{0}", _windowParams.Hard + 1));
    _currentCoinsValue = 0;
    _coinText->SetText(Format("{0}", 0));
    // SetWindowState also writes _currentState, which the next line reads, so the payment has to
    // come after it. Challenge and strike levels pay no coins here.
    SetWindowState(StateOf(levelType));
    if (_currentState == WindowState::Default) {
        PayCoinRewards(_windowParams.Reward);
    }
    // Read again, as the save may have been replaced while the level was played.
    LoadChest();
    // Comes after LoadChest, as it draws the counter and the bar from the numbers loaded there.
    ResetChest();
    // The continue button stays invisible until OnCollectRewardsComplete fades it in.
    _continueGroup->SetAlpha(0);
    _gameCanvas->ToggleBlur(true, true);
    if (_bonusPanel) {
        _bonusPanel->SetVisibility(false, true);
    }
    if (_servicePanel) {
        _servicePanel->SetVisibility(false, true);
    }
}

// Empties the stars and gives them their capacities for this level. The chest manager's capacity
// goes along as the fallback for the remote settings, which can tell level types apart. Stars are
// switched on first, so that one hidden in an earlier showing comes back.
void WinWindow::ResetStars(ELevelType levelType) {
    const int level = _windowParams.CurrentLevel;
    for (size_t index = 0; index < _stars.size(); ++index) {
        const int starIndex = static_cast<int>(index);
        const int fallback = _chestManager->GetWinStarChestStarCapacity(level, starIndex);
        const int capacity = _remoteSettingsManager->GetWinChestStarCapacity(level, starIndex, fallback, levelType);
        StarDescription& star = _stars[index];
        star.Object().SetActive(true);
        star.SetVolume(0, capacity);
        star.Reset();
    }
}

// First undoes what an earlier state or fade left behind, by switching the layouts on and making
// the fading groups opaque, then hides what the new state does not use. Default shows the coins
// and the chest, Challenge its wheel and the chest, and Strike5 its wheel alone, without the top
// layout or the chest.
void WinWindow::SetWindowState(WindowState state) {
    for (SceneObject* layout : {_midLayout, _bottomLayout, _topLayout}) {
        if (layout) {
            layout->SetActive(true);
        }
    }
    for (CanvasGroup* group : _fadingGroups) {
        group->SetAlpha(1);
    }
    const bool isStrike5 = state == WindowState::Strike5;
    if (_topLayout) {
        _topLayout->SetActive(!isStrike5);
    }
    _coinGroup->SetActive(state == WindowState::Default);
    _winChest->SetActive(!isStrike5);
    _strike5Wheel->Object().SetActive(isStrike5);
    _challengeWheel->Object().SetActive(state == WindowState::Challenge);
    if (_midLayout) {
        const Vector3 position = _midLayoutDefaultLocalPosition;
        // Strike5 moves the middle layout to height 0. The position is computed from the
        // remembered default and not from the current one, so repeated calls do not add up.
        _midLayout->SetLocalPosition(isStrike5 ? Vector3{position.X, 0, position.Z} : position);
    }
    switch (state) {
        case WindowState::Strike5:
            SetStrike5Wheel();
            break;
        case WindowState::Challenge:
            // The saved point is the step that this win reaches. At point 3 the wheel is set to 2
            // here, CollectChallengePoint turns it on to 3 and 4 is saved for the next win. At
            // point 0 the wheel starts and stays at 0, and 1 is saved.
            _challengeWheel->SetState(PreviousStep(_saveManager->GetActiveStorage().GetCurrentChallengePoint()), false);
            break;
        case WindowState::Default:
            if (_eventItemPanel) {
                EventItemPanel::Refresh(*_eventItemPanel, *_eventManager, *_eventLevelHandler, *_uiIconLocator);
            }
            break;
    }
    _currentState = state;
}

void WinWindow::SetStrike5Wheel() {
    const std::shared_ptr<IEvent> event = _eventManager->GetEventForType(EEventType::StrikeFive);
    const auto* strike = dynamic_cast<const IEventStrikeFive*>(event.get());
    // Reached both when there is no event and when it is of another class, as dynamic_cast gives
    // null for either. Only the wheel is hidden: the window stays in the Strike5 state, so its
    // steps still run and the player can leave.
    if (!strike) {
        Log::TraceError(GameLogTag::UI, "WinWindow: State change request, but Strike5 is null, break");
        _strike5Wheel->Object().SetActive(false);
        return;
    }
    _strike5Wheel->SetState(PreviousStep(strike->GetCurrentLevelIndex()), false);
    _strike5Wheel->SetCurrentEvent(event);
}

void WinWindow::CollectStrike5Level() {
    const std::shared_ptr<IEvent> event = _eventManager->GetEventForType(EEventType::StrikeFive);
    // The index has to be above 0 for a turn, matching PreviousStep: index 3 was shown as 2 and
    // turns on to 3, while index 0 was shown as 0 already. It is read before Strike5LevelDone
    // records the level.
    if (const auto* strike = dynamic_cast<const IEventStrikeFive*>(event.get());
        strike && strike->GetCurrentLevelIndex() > 0) {
        _strike5Wheel->NextState(true);
    }
    // Recorded also without a wheel, so that the won level counts.
    _eventManager->Strike5LevelDone();
}

// Puts back what the opening and claiming of a chest change, so that the next showing starts with
// a chest at rest: lane hidden, van at its start, holder at its remembered place and full size,
// idle animation looping and bar visible.
void WinWindow::ResetChest() {
    _lane->SetActive(false);
    _van->ResetPosition();
    _chestHolder->SetLocalPosition(_chestHolderDefaultLocalPosition);
    _chestHolder->SetLocalScale(Vector3::Uniform(1));
    _chestFigure->Reset();
    _chestFigure->Play(_chestIdleAnimation, true, 0);
    _chestBarGroup->SetAlpha(1);
    ShowChestProgress();
}

void WinWindow::ShowChestProgress() {
    _chestCounterText->SetText(Format("{0}/{1}", _winChestCurrentItemsCount, _winChestMaxItemsCount));
    // 7 of 20 reads "7/20" and fills the bar to 0.35. A capacity of 0 shows a full bar instead of
    // dividing by zero, which agrees with OnCollectWinChestComplete, where 0 of 0 counts as full.
    _chestProgressBar->SetProgress(_winChestMaxItemsCount > 0 ? static_cast<float>(_winChestCurrentItemsCount) /
                                                                    static_cast<float>(_winChestMaxItemsCount)
                                                              : 1.f);
}

// The level's own reward

void WinWindow::OnShowComplete() {
    // Default has to wait for the coins to fly before the next step, whereas the other two go on
    // at once. The double coins offer follows the coin count in Default and comes directly in
    // Strike5.
    switch (_currentState) {
        case WindowState::Default:
            CollectCoinRewards(_windowParams.Reward);
            break;
        case WindowState::Challenge:
            CollectChallengePoint();
            break;
        case WindowState::Strike5:
            _currentAnimationStep = WindowAnimationStep::CollectLevelRewards;
            CollectStrike5Level();
            OnCollectRewardsComplete();
            OfferDoubleCoins();
            break;
    }
}

void WinWindow::CollectChallengePoint() {
    _currentAnimationStep = WindowAnimationStep::CollectLevelRewards;
    ISaveStorage& storage = _saveManager->GetActiveStorage();
    const int point = storage.GetCurrentChallengePoint();
    if (point > 0) {
        _challengeWheel->NextState(true);
    }
    // The raised point and the cleared flag are both set before Save, so that they are written
    // together.
    storage.SetCurrentChallengePoint(point + 1);
    storage.SetChallengeLevelGenerate(false);
    _saveManager->Save(false);
    OnCollectRewardsComplete();
}

void WinWindow::PayCoinRewards(int coins) {
    // In the frame that records the level as won, so that both go into one save: a game ended during the show loses
    // neither, and cannot pay them twice.
    _coinManager->Increase(coins, true);
    _signalBus->Fire(AchievementEventSignal{EAchievementEventType::CoinRewardReceived, coins});
}

// Only shows the coins, which PayCoinRewards has added already. When the flight lands, the count
// on the label and the stars start together. The offer to double waits for the count to end,
// because OnDoubleCoinsAdSucceeded adds to the number then shown: with a reward of 50 and the
// count halfway, it would aim at 75 and not at 100.
void WinWindow::CollectCoinRewards(int coins) {
    _currentAnimationStep = WindowAnimationStep::CollectLevelRewards;
    FlyCoins(coins, [this, coins] {
        AnimateCoins(coins, CoinSeconds, [this] { OfferDoubleCoins(); });
        OnCollectRewardsComplete();
    });
}

void WinWindow::AnimateCoins(int endValue, float duration, std::function<void()> onComplete) {
    _signalBus->Fire(UIAudioPlaySignal{EUIAudioClip::VictoryCollectGem});
    // The running count is completed before the new one takes _currentCoinsValue as its start, so
    // that two tweens do not write the label in turn.
    _coinTween.Complete();
    _coinTween = Tweens::Value(this, _currentCoinsValue, endValue, duration, [this](int shown) {
        _currentCoinsValue = shown;
        _coinText->SetText(Format("+{0}", shown));
    });
    _coinTween.OnComplete([onComplete = std::move(onComplete)] {
        // The second count, after an ad, comes without an action, and calling an empty
        // std::function would throw.
        if (onComplete) {
            onComplete();
        }
    });
}

// Ends the level's own reward for the three states. Strike5 has no chest to fill, so its next
// click closes the window; the others start on the stars. The button appears in both cases, which
// lets a click cut the stars short.
void WinWindow::OnCollectRewardsComplete() {
    _signalBus->Fire(UIAudioPlaySignal{EUIAudioClip::VictoryCollectGem});
    if (_currentState == WindowState::Strike5) {
        _gameCanvas->GetGamePlayPanel().SetVisibility(false, true);
        _currentAnimationStep = WindowAnimationStep::Hide;
    } else {
        StartStarSequence();
    }
    ToggleContinueButton(true);
}

// Double coins for an ad

void WinWindow::OfferDoubleCoins() {
    // A click in an earlier showing may have left the button disabled, as success and failure only
    // hide it.
    _doubleCoinsButton->SetInteractable(true);
    const bool isOffered =
        _windowParams.Reward > 0 && _networkManager->IsNetworkAvailability() && IsDoubleCoinsAdReady();
    _doubleCoinsButton->Object().SetActive(isOffered);
}

bool WinWindow::IsDoubleCoinsAdReady() const {
    return _adSystem->IsAdDoubleRewardReadyToShow(_windowParams.CurrentLevel);
}

void WinWindow::OnDoubleCoinsClick() {
    // Blocks a second request while the ad is pending. Of the outcomes, only a missed ad enables
    // the button again for another try; a success or an exception takes the offer away.
    _doubleCoinsButton->SetInteractable(false);
    AnalyticsItems reward;
    reward.Set(EAnalyticsItemType::ResourcesMultiplier, _windowParams.Reward);
    // The answer comes after the ad, when the level may be gone: the window owns the steps, which end with it.
    _adSystem->ShowAdDoubleReward(_windowParams.CurrentLevel, reward)
        .Then(this, &WinWindow::OnDoubleCoinsAdShown)
        .Catch(this, &WinWindow::OnDoubleCoinsAdFailed);
}

void WinWindow::OnDoubleCoinsAdShown(const AdShowResult& result) {
    if (result == AdShowResult::Success()) {
        OnDoubleCoinsAdSucceeded();
    } else {
        OnDoubleCoinsAdMissed();
    }
}

// For a request that ended in an exception, unlike an ad that came back with a result other than
// success. The exception's text goes to the analytics, while the player sees a general message.
void WinWindow::OnDoubleCoinsAdFailed(const std::exception& error) {
    _gameAnalyticsGroup->AdException(EAdPlacement::DoubleCoins, 0, error.what());
    ShowErrorDialog("ui.common.error.ad");
    _doubleCoinsButton->Object().SetActive(false);
}

void WinWindow::OnDoubleCoinsAdSucceeded() {
    _coinManager->Increase(_windowParams.Reward, true);
    _doubleCoinsButton->Object().SetActive(false);
    // With a reward of 50 already shown, the label counts from 50 to 100. The line above has paid
    // the second 50, so the wallet does not depend on the animation.
    AnimateCoins(_windowParams.Reward + _currentCoinsValue, DoubleCoinSeconds);
}

void WinWindow::OnDoubleCoinsAdMissed() {
    ShowErrorDialog("ui.common.error.unknown");
    _doubleCoinsButton->SetInteractable(true);
}

// The texts are localization keys, as both the window and its button are told to localize them, so
// a plain sentence must not be passed as the description.
void WinWindow::ShowErrorDialog(const std::string& description) {
    _windowManager->Show<GenericDialogWindow>(
        {GenericDialogWindow::WindowParams{.HeaderText = "ui.common.error",
                                           .DescriptionText = description,
                                           .LocalizeText = true,
                                           .Buttons = {{.Text = "ui.common.ok", .LocalizeText = true}}}});
}

// The continue button

void WinWindow::ToggleContinueButton(bool isVisible) {
    _continueButton->SetInteractable(false);
    _continueFade.Complete();
    _continueFade = Tweens::Fade(this, _continueGroup, isVisible ? 1.f : 0.f, ContinueFadeSeconds);
    // Runs after a fade out as well, so the invisible button takes clicks again. What a click
    // starts has to bear being asked for twice, which is why claiming and closing have flags of
    // their own.
    _continueFade.OnComplete([this] { _continueButton->SetInteractable(true); });
}

void WinWindow::OnCollectWinChestComplete() {
    // At 20 of 20 the next click claims the chest, at 19 of 20 it closes the window. More items
    // than the capacity also count as full.
    const bool isChestFull = _winChestCurrentItemsCount >= _winChestMaxItemsCount;
    _currentAnimationStep = isChestFull ? WindowAnimationStep::CollectChestRewards : WindowAnimationStep::Hide;
    ToggleContinueButton(true);
}

void WinWindow::OnContinueClick() {
    ToggleContinueButton(false);
    switch (_currentAnimationStep) {
        case WindowAnimationStep::CollectStars:
            SkipStars();
            break;
        case WindowAnimationStep::CollectChestRewards:
            // The step does not change while the chest is being claimed, so this flag is what
            // stops a second click from claiming again. The window closes by itself once the van
            // has driven off.
            if (!_isRewardClaimed) {
                ClaimWinChest(_winChestRewards, [this] { Close(); });
            }
            break;
        case WindowAnimationStep::Hide:
            Close();
            break;
        default:
            break;
    }
}

void WinWindow::Close() {
    // The button takes clicks while it is faded out, and the bot presses it whenever it likes: one close a showing.
    if (_isClosing) {
        return;
    }
    _isClosing = true;
    OnCloseClick();
}

// Claiming the chest

void WinWindow::ClaimWinChest(const std::vector<ChestSetItem>& rewards, std::function<void()> onComplete) {
    // Set before the flights start, as they take time and OnContinueClick tests it. The claim then
    // runs in stages: the items fly to the van, ClaimRewards grants and saves, the van drives off,
    // and OnWinChestClaimed reports and closes. If the window goes before the landing, nothing has
    // been granted and the saved count and serial number are unchanged, so the chest is still
    // there to claim.
    _isRewardClaimed = true;
    _signalBus->Fire(UIAudioPlaySignal{EUIAudioClip::MenuGemFlying});
    // The flights run on the project's host and may land after the level has gone.
    const Weak<WinWindow> self = this;
    // The exchange hands the flying items over and leaves _droppables empty, so that the window
    // does not keep them for a later showing.
    _fxDroppableItemManager->CompleteItem(
        std::exchange(_droppables, {}), _van->RewardsTargetPosition(), {},
        [self](FXDroppableItem&) {
            if (WinWindow* window = self.Get()) {
                window->_van->Punch();
            }
        },
        [self, rewards, onComplete = std::move(onComplete)]() mutable {
            // The rewards are captured by value, as a later LoadChest replaces the member they
            // come from. The lambda is mutable so that onComplete can be moved on, which makes it
            // good for one call.
            if (WinWindow* window = self.Get()) {
                window->ClaimRewards(rewards);
                window->_van->MoveToEnd([self, rewards, onComplete = std::move(onComplete)] {
                    // The weak reference is resolved again, because the drive takes time too and
                    // the window may go during it. The rewards are saved by then, so only the
                    // reports and the closing are lost.
                    if (WinWindow* again = self.Get()) {
                        again->OnWinChestClaimed(rewards, onComplete);
                    }
                });
            }
        },
        ClaimedItemScale, false);
}

// Reports the claim to the analytics and the achievements after the grant has been saved, then
// runs the caller's action, which for the continue button closes the window.
void WinWindow::OnWinChestClaimed(const std::vector<ChestSetItem>& rewards, const std::function<void()>& onComplete) {
    AnalyticsItems items;
    for (const auto& [type, count] : ChestManager::ConvertIntoAnalyticItems(rewards)) {
        items.Set(type, count);
    }
    _gameAnalyticsGroup->WinStarChestRewardReceived(items);
    _signalBus->Fire(AchievementEventSignal{EAchievementEventType::ResourceChestReceived, 1});
    if (onComplete) {
        onComplete();
    }
}

void WinWindow::ClaimRewards(const std::vector<ChestSetItem>& rewards) {
    std::vector<ChestSetItem> grantable;
    for (const ChestSetItem& reward : rewards) {
        // Such an entry is logged and left out, while the others are still granted. The chest is
        // reset below even if nothing remains, so it does not come up again.
        if (IsRandomKind(reward.ItemType)) {
            Log::TraceErrorFormat(GameLogTag::UI, "WinWindow: Unknown ChestSetItemType {0}, skip animations",
                                  reward.ItemType);
        } else {
            grantable.push_back(reward);
        }
    }
    // The counter and the serial number change before the grant and go into the same save, so that neither leaving
    // in between nor a manager that writes the save while it grants can pay the chest twice.
    ISaveStorage& storage = _saveManager->GetActiveStorage();
    // The window's own copy is cleared along with the saved count, as the counter, the bar and the
    // test for a full chest read the copy.
    _winChestCurrentItemsCount = 0;
    storage.SetWinStarChestItemsCount(0);
    storage.IncreaseWinStarChestSerialNumber();
    _rewardGranter->ClaimRewards(RewardGranter::ToRewardItems(grantable), EnergyStorage::ESourceType::ResourcesChest);
    _saveManager->Save(true);
}

// Leaving

void WinWindow::Hide() {
    _signalBus->Fire(UIAudioStopSignalMusicCrowdingIn{EUIAudioClip::PreVictory});
    BaseWindow::Hide();
}

void WinWindow::OnHideComplete() {
    BaseWindow::OnHideComplete();
    // The routines stop before the state change below, so that no star or chest step goes on once
    // the game is in the menu.
    CleanUp();
    if (_midLayout) {
        _midLayout->SetLocalPosition(_midLayoutDefaultLocalPosition);
    }
    // A window hidden because the game has already left the win, as when the level's scene goes, leaves the game be.
    if (_gameManager->GetCurrentState() == GameState::Victory) {
        _gameManager->ChangeState(GameState::Menu);
    }
}

// Called both after hiding and from Dispose, so it has to bear running twice and meeting a window
// whose stars or chest figure are not set. Taking the handler off the figure keeps the end of a
// chest animation from calling into a window that has finished.
void WinWindow::CleanUp() {
    for (StarDescription& star : _stars) {
        if (star.IsValid()) {
            star.Stop();
        }
    }
    _starRoutine.Stop();
    _chestRoutine.Stop();
    if (_chestFigure) {
        _chestFigure->OnComplete.Remove(this);
    }
}

const ComponentType<WinWindow> winWindowType;

}  // namespace Game
