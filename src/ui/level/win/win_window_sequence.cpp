// The middle of the win window: the time and resources left fill the stars, full stars fly into the win-star chest,
// and a chest that fills opens and lays out its rewards for the van.

#include <algorithm>

#include "core/logging/log.h"
#include "core/routines/async_manager.h"
#include "engine/animation/figure_graphic.h"
#include "engine/container/signal_bus.h"
#include "engine/data/format.h"
#include "engine/runtime/random.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "fx/audio/ui_audio_signals.h"
#include "fx/flying/fx_droppable_item_manager.h"
#include "fx/win/fx_win.h"
#include "level/goals/goal.h"
#include "level/goals/goal_manager.h"
#include "level/timer/time_manager.h"
#include "map/resources/i_resource_manager.h"
#include "meta/currency/coin_manager.h"
#include "meta/rewards/enum_extensions.h"
#include "save/save_manager.h"
#include "save/storage/save_storage.h"
#include "ui/framework/widgets/texts/ui_progress_bar.h"
#include "ui/level/canvas/ui_game_canvas.h"
#include "ui/level/hud/game_play_panel.h"
#include "ui/level/hud/game_play_pause_panel.h"
#include "ui/level/win/win_star_distribution.h"
#include "ui/level/win/win_window.h"
#include "ui/level/win/win_window_star.h"
#include "ui/menu/chest/chest_window_van.h"

namespace Game {

namespace {

// CollectStars draws each filling time between these two bounds and fills the stars one after
// another, so three stars with a share take between 4.5 and 9 seconds in total unless skipped.
constexpr float MinStarSeconds = 1.5f;
constexpr float MaxStarSeconds = 3;
constexpr float GiveAllSeconds = 2.75f;
constexpr float ClockRunDownSeconds = 0.25f;
constexpr float StarFlightSeconds = 0.5f;
constexpr float StarFlightScale = 0.12f;
constexpr float FadeOutSeconds = 0.5f;
constexpr float ChestMoveSeconds = 0.5f;
constexpr float ChestScale = 1.5f;
constexpr float ChestBarFadeSeconds = 0.25f;
constexpr float ChestRestSeconds = 1;
constexpr float RewardSpawnGapSeconds = 0.1f;
/// A resting reward is drawn twice the size of a flying one, so that it fills its slot.
constexpr float SlotItemScale = 2;
// Limits the number of flying items, not the coins won: a reward of 40 flies 30 items, one of 12
// flies 12.
constexpr int MaxFlyingCoins = 30;
constexpr float PunchStrength = 0.025f;
constexpr float PunchSeconds = 0.25f;
constexpr int PunchVibrato = 10;
constexpr float PunchElasticity = 1;

// Adds up the units in the stacks, not the stacks themselves: two non-meta stacks of 3 and 4 give
// 7. Meta resources take no part in filling the stars.
int CountNonMetaResources(const ResourceStacks& stacks) {
    int count = 0;
    for (const ResourceStack& stack : stacks) {
        if (!ResourceDescription::IsMetaResource(stack.ResourceType)) {
            count += stack.ResourceCount;
        }
    }
    return count;
}

/// A curve from the star through a point above the middle of the way to the chest.
std::vector<Vector3> StarFlightPath(Vector3 from, Vector3 to) {
    // The lift is a quarter of the sideways distance above the higher end: from (0, 0) to (8, 4)
    // the middle is (4, 6). A star straight below its target gets no lift.
    const Vector3 middle{(from.X + to.X) / 2, std::max(from.Y, to.Y) + std::abs(to.X - from.X) / 4, to.Z};
    return {from, middle, to};
}

}  // namespace

// Coins from the HUD into the window

void WinWindow::FlyCoins(int coins, std::function<void()> onAllArrived) {
    const int count = std::min(coins, MaxFlyingCoins);
    // Nothing would fly, so nothing could report an arrival. The callback runs at once, before
    // FlyCoins returns, and a sequence waiting for it still goes on.
    if (count <= 0) {
        onAllArrived();
        return;
    }
    const std::vector<IGoal*>& goals = _goalManager->GetCurrentGoals();
    GamePlayPanel& panel = _gameCanvas->GetGamePlayPanel();
    // The coins leave from the first goal's place in the HUD. A level without goals uses the panel
    // itself, because front() must not be called on an empty list.
    const Vector3 start = goals.empty() ? panel.Object().GetPosition() : panel.GetItemPosition(goals.front()->GetId());
    const FXDroppableItem::Settings settings{.Icon = _coinManager->CoinIcon(), .ShowCount = false};
    std::vector<FXDroppableItem*> items;
    for (int index = 0; index < count; ++index) {
        std::vector<FXDroppableItem*> spawned = _fxDroppableItemManager->SpawnItem(start, 1, settings, false);
        items.insert(items.end(), spawned.begin(), spawned.end());
    }
    // The flights run on the project's host and may land after the level has gone.
    const Weak<WinWindow> self = this;
    _fxDroppableItemManager->CompleteItem(
        std::move(items), _coinIcon->GetPosition(), {},
        [self](FXDroppableItem&) {
            if (WinWindow* window = self.Get()) {
                Punch(window, *window->_coinGroup);
            }
        },
        [self, onAllArrived = std::move(onAllArrived)] {
            // The continuation belongs to the window, so it is dropped when the window has gone
            // before the last coin lands.
            if (self.Get()) {
                onAllArrived();
            }
        },
        1, false);
}

void WinWindow::Punch(const Owner* owner, SceneObject& object) {
    // Coins can land faster than a bounce ends. A landing during any running tween of the object
    // is ignored, so bounces do not pile up on the scale.
    if (Tweens::IsTweening(&object)) {
        return;
    }
    Tweens::PunchScale(owner, &object, PunchStrength, PunchSeconds, PunchVibrato, PunchElasticity);
}

// Filling the stars

void WinWindow::StartStarSequence() {
    const int restTime = _timeManager->GetRestTime();
    const int resources = CountNonMetaResources(_resourceManager->GetStack());
    // Kept in the order of _stars, because the shares come back by the same index and each
    // capacity is used again for SetVolume below.
    std::vector<int> capacities;
    capacities.reserve(_stars.size());
    for (const StarDescription& star : _stars) {
        capacities.push_back(star.GetMaxVolume());
    }
    const WinStarDistribution::Result result =
        WinStarDistribution::Distribute(capacities, restTime, resources, _windowParams.CurrentLevel);
    for (size_t index = 0; index < _stars.size(); ++index) {
        const WinStarDistribution::Share& share = result.Stars[index];
        _stars[index].SetVolume(share.Volume, capacities[index]);
        _stars[index].Resources = share.Resources;
        _stars[index].Times = share.Times;
    }
    // The bars start empty; the routines fill them.
    for (StarDescription& star : _stars) {
        star.SetProgress(0);
    }
    // Exactly one of the two routines runs, and both finish in OnCollectStarsComplete, so the
    // chest part follows whichever way the stars are filled.
    _starRoutine = _asyncManager->StartRoutine((result.IsGiveAll ? GiveAllStars() : CollectStars()).EndsWith(this));
}

// Fills the stars in order, waiting for each one before the next. The flights toward a star run
// beside its filling for the same number of seconds and are not awaited themselves.
Routine WinWindow::CollectStars() {
    _currentAnimationStep = WindowAnimationStep::CollectStars;
    for (StarDescription& star : _stars) {
        if (star.IsEmpty()) {
            continue;
        }
        const float seconds = Random::Range(MinStarSeconds, MaxStarSeconds);
        StartStarFlights(star, seconds);
        // SkipStars may set this flag while the loop is suspended in an earlier star's filling.
        // The stars still to come then jump to their final progress without waiting.
        if (_isSkipAnimations) {
            star.SetProgress(star.VolumeProgress());
        } else {
            co_await star.LinearFillStar(this, star.VolumeProgress(), seconds, false);
        }
    }
    if (_timeManager->GetRestTime() > 0) {
        co_await RunDownClock();
    }
    // Emptied only now, since StartStarSequence counted this same stack to work out the shares.
    _resourceManager->PopAllNoMetaResources();
    co_await Until{[this] {
        return std::ranges::none_of(_stars, [](const StarDescription& star) { return star.IsAnimationProcess; });
    }};
    OnCollectStarsComplete();
}

// Starts two independent routines, one for time and one for resources. Their callbacks hold a
// reference into _stars, so that vector must not be resized while flights are running.
void WinWindow::StartStarFlights(StarDescription& star, float seconds) {
    const Weak<WinWindow> self = this;
    const auto punch = [self, &star] {
        // The star lives inside the window, so the window is checked first; the reference to the
        // star is only touched while the window still exists.
        if (WinWindow* window = self.Get()) {
            star.Punch(window);
        }
    };
    const Vector3 end = star.Object().GetPosition();
    _asyncManager->StartRoutine(_fxWin->CollectTime(seconds, star.Times, punch, {}).EndsWith(this));
    _asyncManager->StartRoutine(
        _fxWin
            ->CollectResourcesFromUI(
                seconds, star.Resources, [end](int) { return end; }, [punch](int) { punch(); }, {})
            .EndsWith(this));
}

Tween WinWindow::RunDownClock() {
    GamePlayPausePanel& pausePanel = _gameCanvas->GetGamePlayPanel().PausePanel();
    // The clock is written back at each tween step, so the rest time itself has reached 0 when the
    // tween ends, not just the number on the panel.
    return Tweens::Value(this, _timeManager->GetRestTime(), 0, ClockRunDownSeconds, [this, &pausePanel](int seconds) {
        _timeManager->SetTime(static_cast<float>(seconds));
        pausePanel.UpdateTime();
    });
}

// Fills all stars side by side in the same time. Unlike CollectStars, it starts no flights and
// leaves the clock and the resources as they are.
Routine WinWindow::GiveAllStars() {
    _currentAnimationStep = WindowAnimationStep::CollectStars;
    for (StarDescription& star : _stars) {
        _asyncManager->StartRoutine(
            star.LinearFillStar(this, star.VolumeProgress(), GiveAllSeconds, true).EndsWith(this));
    }
    // The wait below ends as soon as the flag is false, so the fillings just started get a frame
    // to raise it.
    co_await NextFrame{};
    // All fillings last equally long, so the first star stands for the rest. This needs at least
    // one star in _stars.
    co_await While{[this] { return _stars.front().IsAnimationProcess; }};
    OnCollectStarsComplete();
}

// Does not stop the star routine; it only hurries it to its usual end. The flag is set before the
// stars are skipped, so a routine that resumes at once already sees it.
void WinWindow::SkipStars() {
    _fxWin->SkipAnimation();
    _isSkipAnimations = true;
    for (StarDescription& star : _stars) {
        star.Skip();
    }
}

void WinWindow::OnCollectStarsComplete() {
    _gameCanvas->GetGamePlayPanel().SetVisibility(false, true);
    // An earlier chest routine is stopped first, since two running together would fly and count
    // the same stars twice.
    _chestRoutine.Stop();
    _chestRoutine = _asyncManager->StartRoutine(CollectWinChest().EndsWith(this));
}

// Full stars into the chest

Routine WinWindow::CollectWinChest() {
    _currentAnimationStep = WindowAnimationStep::CollectWinChest;
    // Only full stars reach the chest. A partly filled star is switched off in the loop and adds
    // nothing to the counter.
    const auto fullStars = std::ranges::count_if(_stars, &StarDescription::IsFull);
    // Shared with the flights, which may land after a closing window has stopped this routine.
    const auto arrived = std::make_shared<std::ptrdiff_t>(0);
    for (StarDescription& star : _stars) {
        if (!star.IsFull()) {
            star.Object().SetActive(false);
            continue;
        }
        // The socket keeps a print of the star that leaves it, so that the window still shows what was won.
        star.SetEarned(true);
        FlyStarIntoChest(star, [this, arrived, &star] {
            star.Object().SetActive(false);
            ++*arrived;
            AddStarToChest();
        });
        co_await Seconds(StarFlightSeconds);
    }
    // The last pause is as long as the last flight, so the arrivals are counted instead of relying
    // on timing. With no full star, 0 >= 0 holds and the routine passes straight on.
    co_await Until{[arrived, fullStars] { return *arrived >= fullStars; }};
    // AddStarToChest has raised the count by now. At 18 of 20, one star gives 19 and the chest
    // stays shut; two stars give 20 and it opens.
    if (_winChestCurrentItemsCount < _winChestMaxItemsCount) {
        OnCollectWinChestComplete();
        co_return;
    }
    co_await OpenChest();
}

void WinWindow::FlyStarIntoChest(StarDescription& star, std::function<void()> onArrived) {
    // Ends a punch that may still be running on the star, so the flight starts from settled
    // values. It must come before the position is read for the path.
    Tweens::Complete(&star.Object());
    SceneObject& object = star.Object();
    const Vector3 target = _chestStarTarget->GetPosition();
    TweenSequence flight = Tweens::Sequence(this);
    flight.Append(Tweens::Path(this, &object, StarFlightPath(object.GetPosition(), target), StarFlightSeconds))
        .Join(Tweens::Scale(this, &object, StarFlightScale, StarFlightSeconds))
        .OnComplete(std::move(onArrived));
}

void WinWindow::AddStarToChest() {
    // A star beyond the capacity arrives but no longer counts.
    if (_winChestCurrentItemsCount >= _winChestMaxItemsCount) {
        // At 19 of 20 with three full stars, the first makes 20 and the other two return here.
        // CollectWinChest has already counted their arrival, so its wait still ends.
        return;
    }
    ++_winChestCurrentItemsCount;
    ShowChestProgress();
    ISaveStorage& storage = _saveManager->GetActiveStorage();
    // Stores the new total, not the increase, so writing it again does no harm.
    storage.SetWinStarChestItemsCount(_winChestCurrentItemsCount);
    // The win and its coins are already saved, so a star that has landed is saved at once too: a game ended while
    // the window shows keeps it, and the won level is not offered again to pay it twice.
    _saveManager->Save(true);
    Log::TraceFormat(GameLogTag::UI, "WinWindow: Star into win-star chest {0}, {1} of {2}",
                     storage.GetWinStarChestSerialNumber(), _winChestCurrentItemsCount, _winChestMaxItemsCount);
}

// Opening a full chest

Routine WinWindow::OpenChest() {
    // The slots are switched on well before LayOutChestRewards reads their positions as flight
    // targets.
    _itemSlotsContainer->SetActive(true);
    co_await NextFrame{};
    TweenSequence fade = Tweens::Sequence(this);
    for (CanvasGroup* group : _fadingGroups) {
        fade.Join(Tweens::Fade(this, group, 0.f, FadeOutSeconds));
    }
    co_await fade;
    // ChestScale multiplies the holder's present scale: at 1.2 the chest grows to 1.8. Only X is
    // read, so the holder is expected to be scaled evenly.
    const float unitScale = _chestHolder->GetLocalScale().X;
    TweenSequence move = Tweens::Sequence(this);
    // The window's own middle, where the opened chest has room above its rewards.
    const Vector3 openPosition = _chestOpenTarget->GetPosition();
    move.Append(Tweens::Path(this, _chestHolder, {_chestHolder->GetPosition(), openPosition}, ChestMoveSeconds,
                             PathShape::Linear))
        .Join(Tweens::Scale(this, _chestHolder, unitScale * ChestScale, ChestMoveSeconds))
        .Join(Tweens::Fade(this, _chestBarGroup, 0.f, ChestBarFadeSeconds));
    // The move and the growth take 0.5 seconds and the bar fades in the first half of that, so the
    // wait lasts as long as the move.
    co_await move;
    co_await Seconds(ChestRestSeconds);
    const auto isOpen = std::make_shared<bool>(false);
    // Added before Play, so the end of the animation cannot be missed. The flag is shared because
    // the handler may outlive this routine when the window closes early.
    _chestFigure->OnComplete.Add(this, [isOpen](TrackHandle) { *isOpen = true; });
    _chestFigure->Play(_chestOpenAnimation, false, 0);
    co_await Until{[isOpen] { return *isOpen; }};
    // Without this, each opened chest would leave another handler on the figure.
    _chestFigure->OnComplete.Remove(this);
    _signalBus->Fire(UIAudioPlaySignal{EUIAudioClip::ChestAwardFlying});
    co_await LayOutChestRewards();
    const auto isParked = std::make_shared<bool>(false);
    _lane->SetActive(true);
    _van->MoveToCenter([isParked] { *isParked = true; });
    // The step moves on only when the van has parked, so the rewards cannot be claimed through it
    // while it is still driving in.
    co_await Until{[isParked] { return *isParked; }};
    OnCollectWinChestComplete();
}

Routine WinWindow::LayOutChestRewards() {
    // Drops only the pointers of an earlier chest; the items themselves are not released here.
    _droppables.clear();
    for (size_t index = 0; index < _winChestRewards.size(); ++index) {
        // With five rewards and four slots, index 4 stops the loop. The fifth gets no item, but it
        // stays in _winChestRewards.
        if (index >= _itemSlots.size()) {
            Log::TraceErrorFormat(GameLogTag::UI,
                                  "WinWindow: No free item slots. Max items = {0}, current rewards = {1} ",
                                  _itemSlots.size(), _winChestRewards.size());
            break;
        }
        // One item is spawned per reward whatever its count; the number appears through the
        // settings. The chest has already moved, so the items leave from its open place.
        const std::vector<FXDroppableItem*> items = _fxDroppableItemManager->SpawnItem(
            _chestHolder->GetPosition(), 1, GetDroppableSettings(_winChestRewards[index]), false);
        _fxDroppableItemManager->MoveItem(items, _itemSlots[index].Slot->GetPosition(), {}, {}, {}, SlotItemScale,
                                          false);
        _droppables.insert(_droppables.end(), items.begin(), items.end());
        // Only this gap is awaited, not the move, so the rewards leave the chest one after another
        // and overlap in the air.
        co_await Seconds(RewardSpawnGapSeconds);
    }
}

FXDroppableItem::Settings WinWindow::GetDroppableSettings(const ChestSetItem& reward) const {
    using CountFormat = FXDroppableItem::FXDroppableItemCountFormat;
    FXDroppableItem::Settings settings{.Icon = GetRewardIcon(reward.ItemType), .ShowCount = true};
    // These exist only because the lookups need somewhere to write; the branches use just whether
    // a lookup succeeded.
    BoosterType booster{};
    BonusType bonus{};
    if (EnumExtensions::GetBoosterType(reward.ItemType, booster) ||
        EnumExtensions::GetBonusType(reward.ItemType, bonus)) {
        settings.CountFormat = CountFormat::XCount;
        settings.Count = static_cast<float>(reward.Count);
    } else if (EnumExtensions::GetBoosterInfinityType(reward.ItemType, booster) ||
               reward.ItemType == ChestSetItemType::LifeInfinity) {
        settings.CountFormat = CountFormat::Time;
        // Only the Time format scales the count: 15 becomes 900.
        settings.Count = static_cast<float>(reward.Count) * 60;
    } else {
        settings.CountFormat = CountFormat::PlusCount;
        settings.Count = static_cast<float>(reward.Count);
    }
    return settings;
}

}  // namespace Game
