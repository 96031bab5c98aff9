/*
 * Drives one reward chest from closed to claimed through a chain of callbacks behind a single
 * button. OnShowBegin takes the rewards and the look for the requested kind and resets the state;
 * the first press plays the opening clip and throws the rewards, the second records, grants and
 * loads them into the van, and FinishClaim books the chest once the van is gone. The recorded,
 * granted and booked flags let CompleteInterruptedClaim finish a claim that was cut short without
 * repeating a step. Callbacks remember the value of _showing they started with and do nothing once
 * it has moved on.
 */
#include "ui/menu/chest/chest_window.h"

#include <algorithm>

#include "analytics/game_analytics.h"
#include "content/network/network_time_manager.h"
#include "core/localization/localization_system.h"
#include "core/logging/log.h"
#include "core/routines/async_manager.h"
#include "engine/animation/figure_graphic.h"
#include "engine/assets/content_check.h"
#include "engine/async/waits.h"
#include "engine/container/signal_bus.h"
#include "engine/data/enum.h"
#include "engine/data/field_context.h"
#include "engine/data/fields.h"
#include "engine/graphics/material_codec.h"
#include "engine/scene/component_type.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/images/image.h"
#include "fx/audio/ui_audio_signals.h"
#include "fx/flying/fx_droppable_item_manager.h"
#include "meta/bonuses/bonus_manager.h"
#include "meta/boosters/booster_manager.h"
#include "meta/chests/chest_manager.h"
#include "meta/chests/chest_signals.h"
#include "meta/currency/coin_manager.h"
#include "meta/lives/energy_manager.h"
#include "meta/rewards/enum_extensions.h"
#include "meta/rewards/reward_granter.h"
#include "save/save_manager.h"
#include "social/leaderboards/leaderboard_manager.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/window_manager.h"
#include "ui/game/rewards/reward_icon.h"
#include "ui/menu/chest/chest_window_van.h"
#include "ui/menu/chest/reward_text.h"

namespace Game {

namespace {

/// Seconds between two rewards thrown out of the chest.
constexpr float ThrowInterval = 0.1f;
/// Thrown items stand out in their slots; loaded ones shrink into the van.
constexpr float ThrownScale = 2;
constexpr float LoadedScale = 0.01f;
/// Packs that must be kept but whose chest names no source are kept as a chest's.
constexpr EnergyStorage::ESourceType FallbackLifeSource = EnergyStorage::ESourceType::LevelChest;

template <class Row>
bool IsWholeTable(const std::vector<Row>& rows) {
    // The emptiness test is needed because all_of is true for an empty range, so a table without
    // rows would pass.
    return !rows.empty() && std::ranges::all_of(rows, &Row::IsValid);
}

}  // namespace

const ComponentType<ChestWindow> chestWindowType;

const ContentCheck<ChestWindow> chestWindowCheck([](const ChestWindow& window) { window.CheckDesign(); });

void ChestWindow::ItemSlotSettings::Describe(Fields& fields) {
    fields("Slot", Slot);
    fields("CanvasGroup", CanvasGroup);
    fields("Icon", Icon);
    fields("Text", Text);
}

bool ChestWindow::ChestAnimationSettings::IsValid() const {
    // The material is not part of the test, so a row without one still counts as whole.
    return static_cast<bool>(SkeletonAsset) && !Skin.empty() && !IdleClosed.empty() && !Opening.empty();
}

void ChestWindow::ChestAnimationSettings::Describe(Fields& fields) {
    fields("WindowType", WindowType);
    fields("EventType", EventType);
    fields("SkeletonAsset", SkeletonAsset);
    fields("SkeletonMaterial", SkeletonMaterial);
    fields("Skin", Skin);
    fields("IdleClosed", IdleClosed);
    fields("Opening", Opening);
}

void ChestWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields("ContinueButton", _continueButton);
    fields("ChestSkeletonGraphic", _chestSkeletonGraphic);
    fields("ChestWindowVan", _chestWindowVan);
    fields("ItemSlotSettings", _itemSlotSettings);
    fields("ChestAnimationSettings", _chestAnimationSettings);
}

// The rest of the window uses the button, the figure, the van and every part of a slot without a
// null test, and relies on a template that passes here. The first failing check throws, so later
// ones are not reported with it.
void ChestWindow::CheckDesign() const {
    if (!IsWholeTable(_itemSlotSettings)) {
        throw FieldError("ItemSlotSettings", "every slot needs its object, canvas group, icon and text");
    }
    if (!IsWholeTable(_chestAnimationSettings)) {
        throw FieldError("ChestAnimationSettings", "every chest needs its figure, skin and both clips");
    }
    if (!_continueButton || !_chestSkeletonGraphic || !_chestWindowVan) {
        throw FieldError("ContinueButton", "the window needs its button, chest figure and van");
    }
}

void ChestWindow::SubConstruct() {
    _windowManager->RegisterWindow(*this);
    _droppables.clear();
}

void ChestWindow::Initialize() {
    BaseWindow::Initialize();
    _continueButton->onClick.Add(this, &ChestWindow::OnContinueClick);
}

void ChestWindow::Dispose() {
    BaseWindow::Dispose();
    _continueButton->onClick.Remove(this);
    // The routine is stopped first, so that it throws nothing more while the window goes away. A
    // chest that was recorded but not yet booked is then finished here, since no van callback will
    // do it any more.
    _showChestItems.Stop();
    CompleteInterruptedClaim();
}

// Showing

void ChestWindow::OnShowBegin(const WindowArgs& args) {
    // The arguments are copied out before anything else changes. An argument of another type makes
    // any_cast throw here, while the state of the previous showing is still whole.
    WindowParams params = std::any_cast<const WindowParams&>(args.at(0));
    BaseWindow::OnShowBegin(args);
    // A chest left half-claimed by an earlier showing is settled before the next one starts.
    CompleteInterruptedClaim();
    ++_showing;
    // The old parameters and rewards may be replaced only now, because settling an interrupted
    // claim still reads both. GetRewards, SelectAnimation and IsGrantedBeforeShowing in turn read
    // the new parameters, so they must come after this line.
    _windowParams = std::move(params);
    _rewards = GetRewards();
    SelectAnimation();
    _chestSkeletonGraphic->StartFigure = _chestAnimation->SkeletonAsset;
    _chestSkeletonGraphic->StartSkin = _chestAnimation->Skin;
    _chestSkeletonGraphic->StartClip = _chestAnimation->IdleClosed;
    _chestSkeletonGraphic->StartLoop = true;
    _chestSkeletonGraphic->Material = _chestAnimation->SkeletonMaterial;
    _chestSkeletonGraphic->Reset();
    SetChestItems();
    _showChestItems.Stop();
    _chestWindowVan->ResetPosition();
    _isOpened = false;
    _isRecorded = false;
    // For an event that has granted its rewards already this starts as true. The claim then runs
    // through all its steps, but ClaimRewards returns at once and only the booking has an effect.
    _isGranted = IsGrantedBeforeShowing();
    _isBooked = false;
    _stage = Stage::Closed;
    _continueButton->SetInteractable(true);
}

bool ChestWindow::IsGrantedBeforeShowing() const {
    // The cast gives null both when there are no additional parameters and when they belong to
    // another kind of chest; either way the rewards count as not yet granted.
    const auto* event = dynamic_cast<const ChestWindowEventParams*>(_windowParams.AdditionalParams.get());
    return _windowParams.WindowType == ChestWindowType::Event && event != nullptr && event->IsGranted;
}

// Called once for each showing, and the result is kept in _rewards for the slots, the grant and
// the analytics. A kind whose additional parameters are absent or of another type falls through to
// an empty list, which leaves every slot hidden.
std::vector<ChestSetItem> ChestWindow::GetRewards() const {
    const auto* additional = _windowParams.AdditionalParams.get();
    switch (_windowParams.WindowType) {
        case ChestWindowType::Level:
            // The chest is looked up by the level after the current one: with the current level at
            // 9, it is the chest of level 10.
            return _chestManager->GetLevelChest(CurrentLevel() + 1).ChestSetItems;
        case ChestWindowType::Advertisement:
            // This number is moved on when the claim is booked, so asking again after that could
            // give the rewards of another chest.
            return _chestManager->GetAdChest(_saveManager->GetActiveStorage().GetCurrentAdChestNumber());
        case ChestWindowType::Challenge:
            return _chestManager->GetChallengeChest();
        case ChestWindowType::Event:
            if (const auto* event = dynamic_cast<const ChestWindowEventParams*>(additional)) {
                return event->Rewards;
            }
            break;
        case ChestWindowType::PromoGameReward:
            if (const auto* promo = dynamic_cast<const ChestWindowPromoGameRewardParams*>(additional)) {
                // The whole sum is one reward: 500 coins become a single item with a count of 500
                // and take one slot.
                return {ChestSetItem{.Count = promo->CoinsReward, .ItemType = ChestSetItemType::Coin}};
            }
            break;
        case ChestWindowType::Booster:
            if (const auto* booster = dynamic_cast<const ChestWindowAdBoosterParams*>(additional)) {
                return booster->Rewards;
            }
            break;
    }
    return {};
}

// Takes the first row that matches the kind of chest. Without a match it warns and falls back to
// the first Level row, and without that it throws, so _chestAnimation is never null after a normal
// return.
void ChestWindow::SelectAnimation() {
    const ChestWindowType type = _windowParams.WindowType;
    const auto* event = dynamic_cast<const ChestWindowEventParams*>(_windowParams.AdditionalParams.get());
    const auto matches = [&](const ChestAnimationSettings& settings) {
        if (type == ChestWindowType::Event) {
            // An event chest must match on the event type as well. If its parameters are missing
            // no row matches, and the chest gets the Level look.
            return event && settings.WindowType == ChestWindowType::Event && settings.EventType == event->EventType;
        }
        return settings.WindowType == type;
    };
    auto found = std::ranges::find_if(_chestAnimationSettings, matches);
    if (found == _chestAnimationSettings.end()) {
        Log::TraceWarningFormat(GameLogTag::UI, "ChestWindow: No chest animation settings for type {0}",
                                EnumName(type));
        found = std::ranges::find(_chestAnimationSettings, ChestWindowType::Level, &ChestAnimationSettings::WindowType);
    }
    if (found == _chestAnimationSettings.end()) {
        throw std::runtime_error("ChestWindow: Chest animation settings broken!");
    }
    // This points into _chestAnimationSettings, so the table must not grow or be reassigned while
    // a chest is shown.
    _chestAnimation = &*found;
}

void ChestWindow::LogNoFreeSlots() const {
    Log::TraceErrorFormat(GameLogTag::UI, "ChestWindow: No free item slots. Max items = {0}, current rewards = {1} ",
                          _itemSlotSettings.size(), _rewards.size());
}

// Fills the slots in the order of the rewards. With six rewards and five slots the sixth is logged
// and not shown, but it is still granted, because ClaimRewards passes on the whole list.
void ChestWindow::SetChestItems() {
    for (size_t index = 0; index < _rewards.size(); ++index) {
        if (index >= _itemSlotSettings.size()) {
            LogNoFreeSlots();
            break;
        }
        const ItemSlotSettings& slot = _itemSlotSettings[index];
        slot.Icon->SetSprite(GetRewardIcon(_rewards[index].ItemType));
        slot.Text->SetText(FormatSlotText(_rewards[index]));
    }
    // Every slot is set, not just the used ones, so that nothing stays from an earlier showing.
    // With two rewards and five slots, the first two are active with alpha 0 and the other three
    // are inactive with alpha 1.
    for (size_t index = 0; index < _itemSlotSettings.size(); ++index) {
        const bool isUsed = index < _rewards.size();
        _itemSlotSettings[index].Slot->SetActive(isUsed);
        // A used slot is a transparent place: the reward thrown into it carries the icon and the count.
        _itemSlotSettings[index].CanvasGroup->SetAlpha(isUsed ? 0 : 1);
    }
}

std::string ChestWindow::FormatSlotText(const ChestSetItem& item) const {
    return RewardText::FormatSlotText(*_localizationSystem, item);
}

Asset<Sprite> ChestWindow::GetRewardIcon(ChestSetItemType type) const {
    const RewardIcon icons{.Coins = _coinManager.Get(),
                           .Energy = _energyManager.Get(),
                           .Bonuses = _bonusManager.Get(),
                           .Boosters = _boosterManager.Get(),
                           .Medals = _leaderboardManager.Get(),
                           .ShowsKindInPlay = true};
    if (Asset<Sprite> icon = icons.Find(type)) {
        return icon;
    }
    // A missing icon costs only the picture: the caller gets an empty asset, and the reward is
    // still thrown and granted.
    Log::TraceErrorFormat(GameLogTag::UI, "ChestWindow: Reward icon for type {0} not found", EnumName(type));
    return {};
}

// The two presses

void ChestWindow::OnContinueClick() {
    // The button goes dead at once and comes back only when the step this press started is over,
    // so an impatient second tap cannot reach the claim early.
    _continueButton->SetInteractable(false);
    const int showing = _showing;
    const auto enableButton = [this, showing] {
        // By the time the van arrives the window may be in another showing, whose button this
        // callback must leave alone.
        if (showing == _showing) {
            _continueButton->SetInteractable(true);
        }
    };
    // The stage moves on before its step starts, so the same step cannot be started twice. A press
    // in the stages Opening, Claiming or Done starts nothing.
    if (_stage == Stage::Closed) {
        _stage = Stage::Opening;
        OpenChest([this, enableButton] {
            _showChestItems.Stop();
            _showChestItems = _asyncManager->StartRoutine(ShowChestItems(enableButton).EndsWith(this));
        });
    } else if (_stage == Stage::Thrown) {
        _stage = Stage::Claiming;
        ClaimChest([this, showing] {
            // The chest is booked by now, so the hiding that follows finds no interrupted claim to
            // complete.
            if (showing == _showing && IsShowing()) {
                _windowManager->Hide(*this);
            }
            _continueButton->SetInteractable(true);
        });
    }
}

void ChestWindow::OpenChest(std::function<void()> onComplete) {
    _signalBus->Fire(UIAudioPlaySignal{.Clip = EUIAudioClip::ChestOpen});
    const int showing = _showing;
    auto opened = [this, showing, onComplete = std::move(onComplete)] {
        // The end of the clip counts once, and only for the showing that played it; _isOpened
        // turns away a second completion, which would throw the rewards again.
        if (showing != _showing || _isOpened) {
            return;
        }
        _isOpened = true;
        onComplete();
    };
    // A chest whose figure lacks the clip never completes one; it opens at once, so that the claim is not stuck.
    if (!_chestSkeletonGraphic->HasClip(_chestAnimation->Opening)) {
        Log::TraceErrorFormat(GameLogTag::UI, "ChestWindow: The chest has no clip {0}", _chestAnimation->Opening);
        // The same callback is used as for a clip that ends, so the stage and the routine go on
        // exactly as with a whole figure.
        Tweens::DelayedCall(this, 0, std::move(opened));
        return;
    }
    const TrackHandle opening = _chestSkeletonGraphic->Play(_chestAnimation->Opening, false);
    opening->OnComplete.Add(this, std::move(opened));
}

// Throws the rewards one by one and then calls the van. The pause follows the last throw too, so
// three rewards bring the van about 0.3 seconds after the first. The callback is taken by value
// because the routine outlives the call that started it, and a reference could dangle after the
// first wait.
Routine ChestWindow::ShowChestItems(std::function<void()> onComplete) {
    _signalBus->Fire(UIAudioPlaySignal{.Clip = EUIAudioClip::ChestAwardFlying});
    _droppables.clear();
    for (size_t index = 0; index < _rewards.size(); ++index) {
        if (index >= _itemSlotSettings.size()) {
            LogNoFreeSlots();
            break;
        }
        ThrowItem(index);
        co_await Seconds(ThrowInterval);
    }
    // The claim waits until the van is there, so that it cannot outrun it.
    const int showing = _showing;
    _chestWindowVan->MoveToCenter([this, showing, onComplete = std::move(onComplete)] {
        if (showing != _showing) {
            return;
        }
        // Only from here does a press claim the chest; until the van has arrived the stage is
        // still Opening.
        _stage = Stage::Thrown;
        onComplete();
    });
}

void ChestWindow::ThrowItem(size_t index) {
    const ChestSetItem& reward = _rewards[index];
    const FXDroppableItem::Settings settings = RewardText::FlyingSettings(reward, GetRewardIcon(reward.ItemType));
    std::vector<FXDroppableItem*> items =
        _fxDroppableItemManager->SpawnItem(_chestSkeletonGraphic->Object().GetPosition(), 1, settings, false);
    // The items are remembered before the next statement moves the list away. LoadIntoVan or
    // ClearDroppables needs these pointers later to send them off.
    _droppables.insert(_droppables.end(), items.begin(), items.end());
    _fxDroppableItemManager->MoveItem(std::move(items), _itemSlotSettings[index].Slot->GetPosition(), {}, {}, {},
                                      ThrownScale, false);
}

void ChestWindow::ClaimChest(std::function<void()> onComplete) {
    // The chest is taken and what it holds granted in one step, so that no save can hold the one without the other:
    // the van only carries off what is the player's already.
    RecordChest();
    ClaimRewards();
    _signalBus->Fire(UIAudioPlaySignal{.Clip = EUIAudioClip::MenuGemFlying});
    const int showing = _showing;
    // From here on only the animation is left to wait for. If the window is hidden meanwhile,
    // OnHideComplete books the chest and raises _showing, and both nested callbacks then drop out
    // instead of booking or hiding again.
    LoadIntoVan([this, showing, onComplete = std::move(onComplete)] {
        if (showing != _showing) {
            return;
        }
        _chestWindowVan->MoveToEnd([this, showing, onComplete] {
            if (showing != _showing) {
                return;
            }
            FinishClaim();
            onComplete();
        });
    });
}

void ChestWindow::LoadIntoVan(std::function<void()> onAllComplete) {
    std::vector<FXDroppableItem*> items;
    std::ranges::copy_if(_droppables, std::back_inserter(items),
                         [this](const FXDroppableItem* item) { return _fxDroppableItemManager->IsAlive(*item); });
    // The list is emptied as the items leave, so that ClearDroppables does not send the same ones
    // off again when the window hides.
    _droppables.clear();
    // With nothing to fly no landing would ever be reported, so the claim goes on directly. This
    // is the case for an empty chest, or when all the thrown items are gone already.
    if (items.empty()) {
        onAllComplete();
        return;
    }
    // Counted per item, which runs also for a flight cut short, so that the claim always goes on.
    const auto left = std::make_shared<size_t>(items.size());
    // The flight belongs to the item manager and may end after the window is destroyed; the weak
    // reference then turns the landing into nothing.
    const Weak<ChestWindow> self = this;
    // The counter is shared, so that every copy of this callback counts down the same number. With
    // three items it goes 3, 2, 1, 0: the van is punched at each landing, and the claim continues
    // only at the last.
    const auto onLanded = [self, left, onAllComplete = std::move(onAllComplete)](FXDroppableItem& /*item*/) {
        ChestWindow* window = self.Get();
        if (!window) {
            return;
        }
        window->_chestWindowVan->Punch();
        if (--*left == 0) {
            onAllComplete();
        }
    };
    _fxDroppableItemManager->CompleteItem(std::move(items), _chestWindowVan->RewardsTargetPosition(), {}, onLanded, {},
                                          LoadedScale, false);
}

// Has an effect when the window hides with rewards thrown but not claimed, since LoadIntoVan
// leaves the list empty. No callback is passed, because no claim waits for these flights.
void ChestWindow::ClearDroppables() {
    std::vector<FXDroppableItem*> items;
    std::ranges::copy_if(_droppables, std::back_inserter(items),
                         [this](const FXDroppableItem* item) { return _fxDroppableItemManager->IsAlive(*item); });
    _droppables.clear();
    if (!items.empty()) {
        _fxDroppableItemManager->CompleteItem(std::move(items), _chestWindowVan->RewardsTargetPosition(), {}, {}, {},
                                              LoadedScale, false);
    }
}

// Granting and booking

void ChestWindow::RecordChest() {
    // Each kind marks its chest as taken in its own way: a level chest stores the next level that
    // has one, an ad chest its time and level, a challenge chest resets its points, and a
    // promotion runs its callback. Event and booster chests store nothing here.
    ISaveStorage& storage = _saveManager->GetActiveStorage();
    switch (_windowParams.WindowType) {
        case ChestWindowType::Level:
            storage.SetLevelOpenChest(_chestManager->GetLevelChestNextAvailableLevel(CurrentLevel()));
            break;
        case ChestWindowType::Advertisement:
            storage.SetLastTimeAdChestOpened(_networkTimeManager->GetTotalSeconds());
            storage.SetLastLevelAdChestOpened(CurrentLevel());
            break;
        case ChestWindowType::Challenge:
            storage.SetCurrentChallengePoint(0);
            break;
        case ChestWindowType::PromoGameReward:
            if (const auto* promo =
                    dynamic_cast<const ChestWindowPromoGameRewardParams*>(_windowParams.AdditionalParams.get());
                promo && promo->ClaimChestCallback) {
                promo->ClaimChestCallback();
            }
            break;
        case ChestWindowType::Event:
        case ChestWindowType::Booster:
            break;
    }
    // Set for every kind, even those that stored nothing, because CompleteInterruptedClaim goes by
    // this flag alone to tell a claimed chest from one that was merely shown.
    _isRecorded = true;
}

std::optional<EnergyStorage::ESourceType> ChestWindow::GetLifeStorageSource() const {
    switch (_windowParams.WindowType) {
        case ChestWindowType::Level:
            return EnergyStorage::ESourceType::LevelChest;
        case ChestWindowType::Advertisement:
            return EnergyStorage::ESourceType::AdChest;
        case ChestWindowType::Challenge:
            return EnergyStorage::ESourceType::ChallengeChest;
        case ChestWindowType::Event:
            return EnergyStorage::ESourceType::EventChest;
        case ChestWindowType::PromoGameReward:
        case ChestWindowType::Booster:
            break;
    }
    // Promotions and booster chests end up here; ClaimRewards then falls back to
    // FallbackLifeSource.
    return std::nullopt;
}

void ChestWindow::ClaimRewards() {
    if (_isGranted) {
        return;
    }
    // The flag is set before the granter runs, so that a call coming back in during the grant
    // cannot give the rewards twice.
    _isGranted = true;
    std::optional<EnergyStorage::ESourceType> source = GetLifeStorageSource();
    const bool needsSource = std::ranges::any_of(
        _rewards, [](const ChestSetItem& item) { return item.ItemType == ChestSetItemType::LifeRestore; });
    // The source matters only to life packs. A booster chest with coins alone passes silently,
    // while one with a LifeRestore item logs an error and its packs are kept as a level chest's.
    if (!source && needsSource) {
        Log::TraceErrorFormat(GameLogTag::UI, "ChestWindow: Unknown life storage source for window type {0}",
                              EnumName(_windowParams.WindowType));
    }
    _rewardGranter->ClaimRewards(RewardGranter::ToRewardItems(_rewards), source.value_or(FallbackLifeSource));
}

void ChestWindow::FinishClaim() {
    if (_isBooked) {
        return;
    }
    // Marked first, so that a listener of the open signal that hides the window does not book the
    // chest again. The chest number is raised before the signal is fired, so listeners already
    // find the new one in the save.
    _isBooked = true;
    _stage = Stage::Done;
    IncreaseCurrentChestNumber();
    PushOpenAnalytics();
    PushOpenSignal();
}

void ChestWindow::CompleteInterruptedClaim() {
    // A chest that was opened but never claimed is not recorded, so it is left untaken and nothing
    // is granted for it.
    if (!_isRecorded || _isBooked) {
        return;
    }
    // ClaimChest grants right after recording, so this usually returns at once and only the
    // booking is left, as when the window hides while the van is still driving off.
    ClaimRewards();
    FinishClaim();
}

void ChestWindow::OnHideComplete() {
    BaseWindow::OnHideComplete();
    _showChestItems.Stop();
    // Must run before _rewards and _windowParams are replaced by another showing, as the grant,
    // the analytics and the signal are all made from them.
    CompleteInterruptedClaim();
    // A late callback of this showing must not touch the next one.
    ++_showing;
    ClearDroppables();
}

void ChestWindow::IncreaseCurrentChestNumber() {
    ISaveStorage& storage = _saveManager->GetActiveStorage();
    // Only level and ad chests keep a running number; the other kinds leave the save as it is.
    if (_windowParams.WindowType == ChestWindowType::Level) {
        storage.IncreaseCurrentLevelChestNumber();
    } else if (_windowParams.WindowType == ChestWindowType::Advertisement) {
        storage.IncreaseCurrentAdChestNumber();
    }
}

void ChestWindow::PushOpenAnalytics() {
    AnalyticsItems items;
    for (const auto& [type, count] : ChestManager::ConvertIntoAnalyticItems(_rewards)) {
        items.Set(type, count);
    }
    switch (_windowParams.WindowType) {
        case ChestWindowType::Level:
            _gameAnalyticsGroup->LevelChestRewardReceived(items);
            break;
        case ChestWindowType::Challenge:
            _gameAnalyticsGroup->ChallengeChestRewardReceived(items);
            break;
        case ChestWindowType::Booster:
            _gameAnalyticsGroup->AdBoosterChestRewardReceived(items);
            break;
        case ChestWindowType::Event:
            // Without its parameters an event chest has no id to report, so nothing is sent. Ad
            // and promotion chests report nothing here either.
            if (const auto* event = dynamic_cast<const ChestWindowEventParams*>(_windowParams.AdditionalParams.get())) {
                _gameAnalyticsGroup->EventChestRewardReceived(items, 0, event->EventId,
                                                              std::string(EnumName(event->EventType)));
            }
            break;
        case ChestWindowType::Advertisement:
        case ChestWindowType::PromoGameReward:
            break;
    }
}

// Differs from GetLifeStorageSource in that booster chests have a type of their own here; only a
// promotion has none, and so fires no open signal.
std::optional<EChestType> ChestWindow::OpenSignalChestType() const {
    switch (_windowParams.WindowType) {
        case ChestWindowType::Level:
            return EChestType::LevelChest;
        case ChestWindowType::Advertisement:
            return EChestType::AdChest;
        case ChestWindowType::Challenge:
            return EChestType::ChallengeChest;
        case ChestWindowType::Event:
            return EChestType::EventChest;
        case ChestWindowType::Booster:
            return EChestType::BoosterChest;
        case ChestWindowType::PromoGameReward:
            break;
    }
    return std::nullopt;
}

void ChestWindow::PushOpenSignal() {
    if (const std::optional<EChestType> chestType = OpenSignalChestType()) {
        _signalBus->Fire(ChestOpenSignal{.ChestType = *chestType});
    }
}

int ChestWindow::CurrentLevel() const {
    // Read from the active storage at each call and not kept from the start of the showing, so the
    // claim records the level as it is at that moment.
    return _saveManager->GetActiveStorage().GetCurrentLevel();
}

}  // namespace Game
