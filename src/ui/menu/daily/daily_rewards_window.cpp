/*
 * Runs one showing of the daily rewards calendar, from the opening of a due day to the flight of
 * its claimed rewards. OnShowBegin settles which day is current and whether it is due,
 * OnShowComplete starts the opening routine, and the routine ends by popping in the claim button.
 * A claim copies the day's rewards, moves the calendar on, hides the window and books the payout,
 * whose coin and life parts are paid from the callbacks of Fly. Calendar updates that arrive
 * during a showing are held in a flag until the next one, so the rewards on screen stay the ones
 * that are granted.
 */
#include "ui/menu/daily/daily_rewards_window.h"

#include <algorithm>

#include "analytics/game_analytics.h"
#include "core/logging/log.h"
#include "core/routines/async_manager.h"
#include "devtools/cheats/cheat_system.h"
#include "engine/animation/figure_graphic.h"
#include "engine/assets/content_check.h"
#include "engine/async/waits.h"
#include "engine/container/signal_bus.h"
#include "engine/data/enum.h"
#include "engine/data/field_context.h"
#include "engine/data/fields.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "fx/audio/ui_audio_signals.h"
#include "fx/flying/fx_droppable_item_manager.h"
#include "meta/bonuses/bonus_manager.h"
#include "meta/boosters/booster_manager.h"
#include "meta/chests/chest_manager.h"
#include "meta/chests/chest_signals.h"
#include "meta/currency/coin_manager.h"
#include "meta/daily/daily_reward_payout.h"
#include "meta/daily/daily_rewards_manager.h"
#include "meta/lives/energy_manager.h"
#include "meta/rewards/enum_extensions.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "social/achievements/achievement_signals.h"
#include "ui/framework/widgets/buttons/ui_button_2022.h"
#include "ui/framework/windows/menu_window_manager.h"
#include "ui/menu/chest/reward_text.h"
#include "ui/menu/daily/daily_reward_item.h"

namespace Game {

namespace {

/// The order in which the days flash when the seventh is taken: along the top row, back along the second, then the
/// seventh.
constexpr std::array FlashOrder{0, 1, 2, 5, 4, 3, 6};
// Seconds between two flashes; seven steps of 0.05 make 0.35 seconds before the salute.
constexpr float FlashInterval = 0.05f;
/// Seconds between the last reward shown and the mark.
constexpr float MarkDelay = 1;
/// The claim button pops in from this part of its size.
constexpr float ClaimStartScale = 0.3f;

FXDroppableItem::Settings PlainIcon(Asset<Sprite> icon) {
    return {.Icon = std::move(icon), .ShowCount = false};
}

// `count` is what the label shows, not how many icons fly: for the Time format the callers pass
// seconds.
FXDroppableItem::Settings LabelledIcon(Asset<Sprite> icon, FXDroppableItem::FXDroppableItemCountFormat format,
                                       float count) {
    return {.Icon = std::move(icon), .ShowCount = true, .Count = count, .CountFormat = format};
}

}  // namespace

const ComponentType<DailyRewardsWindow> dailyRewardsWindowType;

const ContentCheck<DailyRewardsWindow> dailyRewardsWindowCheck([](const DailyRewardsWindow& window) {
    window.CheckDesign();
});

void DailyRewardsWindow::Describe(Fields& fields) {
    BaseWindow::Describe(fields);
    fields("ClaimButton", _claimButton);
    fields("DescriptionText", _descriptionText);
    fields("Salute", _salute);
    fields("SaluteAnimationName", _saluteAnimationName);
    fields("Days", _days);
}

// The rest of the window uses the button, text and salute without null tests, and FindDay throws
// for a day that has no item, so both rest on this check. A lack of any of the three parts is
// reported under the one field name ClaimButton.
void DailyRewardsWindow::CheckDesign() const {
    if (!_claimButton || !_descriptionText || !_salute) {
        throw FieldError("ClaimButton", "the window needs its claim button, description and salute");
    }
    for (const EDay day : EnumValues<EDay>()) {
        if (std::ranges::none_of(_days, [day](const DailyRewardItem* item) { return item && item->Day() == day; })) {
            throw FieldError("Days", Format("no item for {0}", EnumName(day)));
        }
    }
}

// Runs as an injection step. Without a window manager the window stays unregistered, and HideThis
// makes the same null test.
void DailyRewardsWindow::SubConstruct() {
    if (MenuWindowManager* manager = _menuWindowManager.Get()) {
        manager->RegisterWindow(*this);
    }
}

void DailyRewardsWindow::Initialize() {
    BaseWindow::Initialize();
    _claimButton->onClick.Add(this, &DailyRewardsWindow::OnClaimClick);
    _signalBus->Subscribe(this, &DailyRewardsWindow::OnDailyRewardsUpdated);
    _signalBus->Subscribe(this, &DailyRewardsWindow::OnDebugGetChest);
    _signalBus->Subscribe(this, &DailyRewardsWindow::OnDebugResetChests);
    // The first draw of the days; later ones come from the update signal or from the next showing.
    InvalidateDays();
    RegistrateCheats();
}

void DailyRewardsWindow::Dispose() {
    BaseWindow::Dispose();
    _claimButton->onClick.Remove(this);
    _signalBus->Unsubscribe<DailyRewardsUpdatedSignal>(this);
    _signalBus->Unsubscribe<DebugDailyRewardsGetChestSignal>(this);
    _signalBus->Unsubscribe<DebugDailyRewardsResetChestsSignal>(this);
    // The routine works on this window's items and button, so it must not outlive the window's
    // use.
    _openCurrentDay.Stop();
    UnRegistrateCheats();
}

void DailyRewardsWindow::Localize() {
    BaseWindow::Localize();
    for (DailyRewardItem* day : _days) {
        day->Localize();
    }
}

// Searches by the item's own day, not by its place in the list, so the order of `_days` doesn't
// matter here. It does matter to FlashOrder, which holds list positions.
DailyRewardItem& DailyRewardsWindow::FindDay(EDay day) const {
    const auto found = std::ranges::find(_days, day, &DailyRewardItem::Day);
    if (found == _days.end()) {
        throw std::runtime_error(Format("DailyRewardsWindow: No item for {0}", EnumName(day)));
    }
    return **found;
}

void DailyRewardsWindow::InvalidateDays() {
    for (DailyRewardItem* day : _days) {
        day->Invalidate();
    }
}

void DailyRewardsWindow::OnDailyRewardsUpdated(const DailyRewardsUpdatedSignal& /*signal*/) {
    // A showing day keeps what it shows, and the claim what it drew; the next showing reads the calendar again.
    if (IsShowing()) {
        // One flag serves any number of updates: three signals during a showing still lead to a
        // single redraw at the next.
        _mustInvalidateDays = true;
    } else {
        InvalidateDays();
    }
}

// Showing

void DailyRewardsWindow::OnShowBegin(const WindowArgs& args) {
    BaseWindow::OnShowBegin(args);
    // A routine left from an earlier showing would go on to stamp a day and pop in the button over
    // this one.
    _openCurrentDay.Stop();
    // The redraw comes before PrepareForOpening, since Invalidate decides which parts of a day
    // show and would undo the hiding of the rewards.
    if (_mustInvalidateDays) {
        InvalidateDays();
        _mustInvalidateDays = false;
    }
    // Kept for the whole showing, so the opening and the claim act on the same day even if the
    // calendar changes meanwhile.
    _currentDay = &FindDay(_dailyRewardsManager->GetDay());
    // Nothing is due on a clock that is not trusted.
    _mustOpenDay = _dailyRewardsManager->GetLastTime() <= 0 && _dailyRewardsManager->IsUnlocked();
    // A due day starts with its rewards hidden and no description. With 90 still left on the
    // manager's count nothing is prepared, the description shows, and OnShowComplete starts no
    // routine.
    if (_mustOpenDay) {
        _currentDay->PrepareForOpening();
    }
    _isClaimed = false;
    // The button stays hidden and dead until ShowClaimButton, so a tap can't claim a day whose
    // rewards are still being revealed.
    _claimButton->SetInteractable(false);
    _claimButton->Object().SetActive(false);
    _salute->Object().SetActive(false);
    _descriptionText->Object().SetActive(!_mustOpenDay);
}

void DailyRewardsWindow::OnHideComplete() {
    BaseWindow::OnHideComplete();
    _openCurrentDay.Stop();
    _isClaimed = false;
}

void DailyRewardsWindow::OnShowComplete() {
    BaseWindow::OnShowComplete();
    if (_mustOpenDay) {
        // The opening waits for the window's own show to end; the handle is kept so that hiding,
        // disposal or a new showing can stop it.
        _openCurrentDay = _asyncManager->StartRoutine(OpenCurrentDay().EndsWith(this));
    }
}

Routine DailyRewardsWindow::OpenCurrentDay() {
    // A local copy, so every step after a wait works on the day the routine began with.
    DailyRewardItem* day = _currentDay;
    day->Open();
    // Open returns before its animation is done; the item raises IsOpened once its last reward has
    // shown, and the mark follows a second later.
    co_await Until{[day] { return day->IsOpened(); }};
    co_await Seconds(MarkDelay);
    day->ShowMark();
    if (day->Day() == EDay::Day7) {
        // Awaited, so on the seventh day the claim button comes after the flashes and the start of
        // the salute.
        co_await CollectLastDay();
    }
    ShowClaimButton();
}

// Positions 0, 1, 2, 5, 4, 3 and 6 flash in turn. A position past the end of the list is skipped
// but still takes its 0.05 seconds, so the salute starts at the same moment.
Routine DailyRewardsWindow::CollectLastDay() {
    for (const int position : FlashOrder) {
        if (position < static_cast<int>(_days.size())) {
            _days[position]->DoFlashSequence();
        }
        co_await Seconds(FlashInterval);
    }
    _salute->Object().SetActive(true);
    // The salute object shows even if the clip is missing; then just the animation is left out.
    if (_salute->HasClip(_saluteAnimationName)) {
        _salute->Play(_saluteAnimationName, false);
    }
    _signalBus->Fire(UIAudioPlaySignal{.Clip = EUIAudioClip::DailyRewardSalute});
}

void DailyRewardsWindow::ShowClaimButton() {
    SceneObject& button = _claimButton->Object();
    _claimButton->SetInteractable(false);
    // The scale is multiplied, not set: a button at 1 starts from 0.3. The pop ends at 1, which
    // gives the next showing the same start.
    button.SetLocalScale(button.GetLocalScale() * ClaimStartScale);
    button.SetActive(true);
    Tweens::Complete(&button);
    DailyRewardItem::Pop(this, &button, 0.15f).OnComplete([this] {
        // A claim can come from the developer's tools while the button still pops; without this
        // test the end of the pop would bring a spent button back to life.
        if (!_isClaimed) {
            _claimButton->SetInteractable(true);
        }
    });
}

// Claiming

void DailyRewardsWindow::OnClaimClick() {
    // The first tap ends the showing's claim: a second one, while the window hides, must not take another day.
    if (_isClaimed) {
        return;
    }
    // Goes dead before the checks, so a refused claim also leaves it dead until a later showing
    // pops it in again. `_isClaimed` isn't set by a refusal.
    _claimButton->SetInteractable(false);
    // A hidden window takes the calendar's own day, as the developer's switch does.
    DailyRewardItem& day = IsShowing() && _currentDay ? *_currentDay : FindDay(_dailyRewardsManager->GetDay());
    if (!_dailyRewardsManager->IsUnlocked() || !_dailyRewardsManager->TryDayOpened(day.Day())) {
        Log::TraceWarningFormat(GameLogTag::DailyReward, "DailyRewardsWindow: {0} is not open to be taken",
                                EnumName(day.Day()));
        return;
    }
    _isClaimed = true;
    // Read before the calendar moves on, whose signal may draw the days again.
    const std::vector<ChestSetItem> rewards = day.Rewards();
    // Taken before HideThis, so the icons start where the day stood on screen.
    const Vector3 from = day.Object().GetPosition();
    const EDay claimed = day.Day();
    _signalBus->Fire(ChestOpenSignal{.ChestType = EChestType::DailyReward});
    _signalBus->Fire(AchievementEventSignal{.EventType = EAchievementEventType::DailyRewardReceived,
                                            .Count = 1,
                                            .Param = {std::string(EnumName(claimed))}});
    // Moves the calendar on, so what follows must use the copies `claimed`, `from` and `rewards`
    // and not the item.
    _dailyRewardsManager->Open();
    if (claimed == EDay::Day7) {
        _signalBus->Fire(UIAudioStopSignalMusicCrowdingIn{.Clip = EUIAudioClip::DailyRewardSalute});
    }
    HideThis();
    DropAwards(claimed, from, rewards);
}

void DailyRewardsWindow::HideThis() {
    if (!IsShowing()) {
        return;
    }
    if (MenuWindowManager* manager = _menuWindowManager.Get()) {
        manager->Hide(*this);
    }
}

void DailyRewardsWindow::DropAwards(EDay day, Vector3 from, const std::vector<ChestSetItem>& rewards) {
    // Booked in the same write as the calendar, and struck off as each part lands.
    const DailyRewardPayoutRecord& owed = _dailyRewardPayout->Book(rewards);
    // The flights capture the payout and not the window, as they land after the window was told to
    // hide.
    DailyRewardPayout* payout = _dailyRewardPayout.Get();
    if (owed.Coins > 0) {
        _signalBus->Fire(
            AchievementEventSignal{.EventType = EAchievementEventType::CoinRewardReceived, .Count = owed.Coins});
        _signalBus->Fire(UIAudioPlaySignal{.Clip = EUIAudioClip::MenuGemFlying});
        // The icons are just for show: 250 owed coins fly as 30 icons and 12 as 12, and PayCoins
        // runs once after the last, whatever their number.
        Fly(from, std::min(owed.Coins, MaxFlyingCoins), PlainIcon(_coinManager->CoinIcon()),
            UIDisplayElementType::CoinCounter, {}, [payout] { payout->PayCoins(); });
    }
    DropLives(from);
    DropUses(from, rewards);
    // Takes the whole reward list, including the bonuses and boosters, whose flights in DropUses
    // carry no payment of their own.
    _chestManager->ApplyChest(rewards, EChestType::DailyReward);
    AnalyticsItems items;
    for (const auto& [type, count] : ChestManager::ConvertIntoAnalyticItems(rewards)) {
        items.Set(type, count);
    }
    _gameAnalyticsGroup->DailyRewardReceived(static_cast<int>(day), items);
    // Set before Save, so the save holds what was received on the day.
    _saveManager->GetActiveStorage().SetReceivedDailyRewards(day, rewards);
    _saveManager->Save(false);
}

// The parts are independent and one claim may fly several of them. Each has its own pay call, so
// one that lands late doesn't hold back the others.
void DailyRewardsWindow::DropLives(Vector3 from) {
    const DailyRewardPayoutRecord& owed = _dailyRewardPayout->Owed();
    DailyRewardPayout* payout = _dailyRewardPayout.Get();
    const Asset<Sprite>& life = _energyManager->EnergyIcon();
    const auto sound = [this] { _signalBus->Fire(UIAudioPlaySignal{.Clip = EUIAudioClip::MenuGemFlying}); };
    if (owed.RaisesMaximum) {
        sound();
        // Read before the flight, because PayMaximum may change the energy that the label counts.
        const auto label = static_cast<float>(_energyManager->NotEnoughEnergy());
        Fly(from, 1, LabelledIcon(life, FXDroppableItem::FXDroppableItemCountFormat::PlusCount, label),
            UIDisplayElementType::LifeCounter, {}, [payout] { payout->PayMaximum(); });
    }
    if (owed.InfinityMinutes > 0) {
        sound();
        // The record holds minutes and the label takes seconds: 30 minutes show as 1800 seconds.
        const auto seconds = static_cast<float>(owed.InfinityMinutes) * 60;
        Fly(from, 1, LabelledIcon(life, FXDroppableItem::FXDroppableItemCountFormat::Time, seconds),
            UIDisplayElementType::LifeCounter, {}, [payout] { payout->PayInfinity(); });
    }
    // One sound for both kinds of packs, which would otherwise play twice at the same moment.
    if (owed.RestoredPacks > 0 || owed.StoredPacks > 0) {
        sound();
    }
    if (owed.RestoredPacks > 0) {
        Fly(from, owed.RestoredPacks, PlainIcon(life), UIDisplayElementType::LifeCounter, {},
            [payout] { payout->PayRestoredPacks(); });
    }
    if (owed.StoredPacks > 0) {
        // Stored packs are paid one per landing, so three icons make three PayStoredPack calls,
        // while the restored ones above are paid together after their last icon.
        Fly(from, owed.StoredPacks, PlainIcon(life), UIDisplayElementType::LifeCounter,
            [payout] { payout->PayStoredPack(); }, {});
    }
}

// Flies the rewards that are used in play. A type is tried as a bonus, then as a booster, then as
// a timed booster, and must also be known to its manager; one that fits none, such as coins, flies
// nothing here.
void DailyRewardsWindow::DropUses(Vector3 from, const std::vector<ChestSetItem>& rewards) {
    const auto sound = [this] { _signalBus->Fire(UIAudioPlaySignal{.Clip = EUIAudioClip::MenuGemFlying}); };
    for (const ChestSetItem& reward : rewards) {
        BonusType bonus = BonusType::FireworksStrikeBonus;
        BoosterType booster = BoosterType::None;
        if (reward.Count <= 0) {
            continue;
        }
        if (EnumExtensions::GetBonusType(reward.ItemType, bonus) && _bonusManager->GetBonus(bonus)) {
            sound();
            Fly(from, reward.Count, PlainIcon(_bonusManager->GetMarketIcon(bonus)), UIDisplayElementType::MainMenu, {},
                {});
        } else if (EnumExtensions::GetBoosterType(reward.ItemType, booster) && _boosterManager->GetBooster(booster)) {
            sound();
            Fly(from, reward.Count, PlainIcon(_boosterManager->GetMarketIcon(booster)), UIDisplayElementType::MainMenu,
                {}, {});
        } else if (EnumExtensions::GetBoosterInfinityType(reward.ItemType, booster) &&
                   _boosterManager->GetBooster(booster)) {
            sound();
            const auto seconds = static_cast<float>(reward.Count) * 60;
            // A timed booster flies as a single icon, as its count is minutes and not pieces: 15
            // gives one icon labelled with 900 seconds.
            Fly(from, 1,
                LabelledIcon(_boosterManager->GetBriefingIcon(booster),
                             FXDroppableItem::FXDroppableItemCountFormat::Time, seconds),
                UIDisplayElementType::MainMenu, {}, {});
        }
    }
}

void DailyRewardsWindow::Fly(Vector3 from, int count, const FXDroppableItem::Settings& settings,
                             UIDisplayElementType target, std::function<void()> onEach, std::function<void()> onAll) {
    std::vector<FXDroppableItem*> items = _fxDroppableItemManager->SpawnItem(from, count, settings, false);
    if (items.empty()) {
        // With no icons there will be no landing to wait for, so what is paid at the end is paid
        // at once.
        if (onAll) {
            onAll();
        }
        return;
    }
    // Counted per item, which also runs for a flight cut short by a change of state or the end of the run.
    const auto left = std::make_shared<size_t>(items.size());
    // The counter is shared, so copies of this callback count down together. It starts from the
    // icons really spawned, not from `count`: with three, the landings leave 2, 1 and 0, and the
    // last one runs `onAll` after its own `onEach`.
    const auto landed = [left, onEach = std::move(onEach), onAll = std::move(onAll)](FXDroppableItem& /*item*/) {
        if (onEach) {
            onEach();
        }
        if (--*left == 0 && onAll) {
            onAll();
        }
    };
    _fxDroppableItemManager->CompleteItem(std::move(items), target, {}, landed, {}, 1);
}

// Developer tools

void DailyRewardsWindow::ResetChests() {
    _dailyRewardsManager->Reset();
}

// Goes through the button's own path, so the one-claim rule and the calendar's checks hold here
// too.
void DailyRewardsWindow::OnDebugGetChest(const DebugDailyRewardsGetChestSignal& /*signal*/) {
    OnClaimClick();
}

void DailyRewardsWindow::OnDebugResetChests(const DebugDailyRewardsResetChestsSignal& /*signal*/) {
    ResetChests();
}

void DailyRewardsWindow::RegistrateCheats() {
    _cheatSystem->RegisterCheat({
        .Switchable = true,
        .Arguments = {"Get Chest", "Reset Chests"},
        .Actions = {{[this](const CheatValue& value) {
            // Any text other than "Reset Chests" claims, so a new argument needs its own branch
            // here.
            if (value.Text() == "Reset Chests") {
                ResetChests();
            } else {
                OnClaimClick();
            }
        }}},
        .Id = std::string(CheatId),
        .LocalKitId = "ui.windows.dev_menu.cheat.daily_rewards",
    });
}

// Must use the same id as the registration, whose action holds a pointer to this window.
void DailyRewardsWindow::UnRegistrateCheats() {
    _cheatSystem->UnregisterCheat(std::string(CheatId));
}

}  // namespace Game
