#pragma once

#include "engine/async/routine.h"
#include "fx/flying/fx_droppable_item.h"
#include "meta/rewards/chest_set.h"
#include "ui/framework/windows/base_window.h"

namespace Engine {
class FigureGraphic;
class Text;
}  // namespace Engine

namespace Game {

class AsyncManager;
class BonusManager;
class BoosterManager;
class ChestManager;
class CheatSystem;
class CoinManager;
class DailyRewardItem;
class DailyRewardPayout;
class DailyRewardsManager;
class EnergyManager;
class FXDroppableItemManager;
enum class UIDisplayElementType;
struct DailyRewardsUpdatedSignal;
struct DebugDailyRewardsGetChestSignal;
struct DebugDailyRewardsResetChestsSignal;

/// The seven-day calendar of daily rewards. When the day's reward is due the window unwraps that day, reveals its
/// rewards one by one, stamps it and pops in the claim button; the seventh day also flashes every day in turn under a
/// salute. The claim moves the calendar on, closes the window and flies the rewards to the home screen's counters.
/// A day already taken shows the calendar with a line on when the next one comes.
///
///     _menuWindowManager->Show<DailyRewardsWindow>({});
///
/// One claim a showing: the button goes dead on the first tap. Coins and lives are paid as their icons land, and
/// whatever a cut flight or a killed game leaves owing is paid once (see `DailyRewardPayout`).
class DailyRewardsWindow final : public BaseWindow {
public:
    static constexpr std::string_view CheatId = "daily_rewards";
    /// Flying coins at most, however many are granted.
    static constexpr int MaxFlyingCoins = 30;

    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;
    void Localize() override;

    /// The claim button's press; also the developer's "Get Chest".
    void OnClaimClick();

    // For the tests and the tools

    const std::vector<DailyRewardItem*>& Days() const { return _days; }
    DailyRewardItem* CurrentDay() const { return _currentDay; }
    bool MustOpenDay() const { return _mustOpenDay; }
    bool IsOpening() const { return _openCurrentDay.IsRunning(); }
    UIButton2022& ClaimButton() const { return *_claimButton; }
    /// Throws when the template lacks a day, or a part that the window drives.
    void CheckDesign() const;

protected:
    void OnShowBegin(const WindowArgs& args) override;
    void OnShowComplete() override;
    void OnHideComplete() override;

private:
    void SubConstruct();
    DailyRewardItem& FindDay(EDay day) const;
    void InvalidateDays();
    Routine OpenCurrentDay();
    Routine CollectLastDay();
    void ShowClaimButton();
    void HideThis();
    void DropAwards(EDay day, Vector3 from, const std::vector<ChestSetItem>& rewards);
    void DropLives(Vector3 from);
    void DropUses(Vector3 from, const std::vector<ChestSetItem>& rewards);
    /// Flies `count` icons to the place; `onEach` runs as each lands or as its flight is cut short, and `onAll` once
    /// after the last, so that what they carry is paid either way.
    void Fly(Vector3 from, int count, const FXDroppableItem::Settings& settings, UIDisplayElementType target,
             std::function<void()> onEach, std::function<void()> onAll);
    void ResetChests();
    void RegistrateCheats();
    void UnRegistrateCheats();

    void OnDailyRewardsUpdated(const DailyRewardsUpdatedSignal& signal);
    void OnDebugGetChest(const DebugDailyRewardsGetChestSignal& signal);
    void OnDebugResetChests(const DebugDailyRewardsResetChestsSignal& signal);

    // Designer settings

    UIButton2022* _claimButton = nullptr;
    Engine::Text* _descriptionText = nullptr;
    Engine::FigureGraphic* _salute = nullptr;
    std::string _saluteAnimationName = "salute";
    std::vector<DailyRewardItem*> _days;

    // State of one showing

    DailyRewardItem* _currentDay = nullptr;
    RoutineHandle _openCurrentDay;
    bool _mustOpenDay = false;
    bool _mustInvalidateDays = false;
    /// The claim of this showing has been made; no second one until the window has hidden.
    bool _isClaimed = false;

    Inject<AsyncManager> _asyncManager;
    Inject<DailyRewardsManager> _dailyRewardsManager;
    Inject<DailyRewardPayout> _dailyRewardPayout;
    Inject<ChestManager> _chestManager;
    Inject<CoinManager> _coinManager;
    Inject<EnergyManager> _energyManager;
    Inject<BonusManager> _bonusManager;
    Inject<BoosterManager> _boosterManager;
    Inject<FXDroppableItemManager> _fxDroppableItemManager;
    Inject<CheatSystem> _cheatSystem;
    InjectStep _subConstruct{this, &DailyRewardsWindow::SubConstruct};
};

}  // namespace Game
