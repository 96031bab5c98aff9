#pragma once

#include "core/prelude.h"
#include "engine/async/routine.h"
#include "engine/tween/tween.h"
#include "meta/rewards/chest_set.h"
#include "meta/rewards/day.h"

namespace Engine {
class FigureGraphic;
class Image;
class Text;
}  // namespace Engine

namespace Game {

class AsyncManager;
class BonusManager;
class BoosterManager;
class ChestManager;
class CoinManager;
class DailyRewardsManager;
class EnergyManager;
class ISaveManager;
class LocalizationSystem;

/// One day of the daily rewards window: its number, its rewards in a few slots, and the light, flash and mark that
/// the window plays on it. A day before the current one shows what was taken on it; the others show a fresh draw, so
/// the current day's is what its claim grants.
///
///     DailyRewardItem:
///       Day: Day3
///       RewardSlots: [{Slot: Rewards/First, Icon: Rewards/First/Icon, CountValue: Rewards/First/Count}]
class DailyRewardItem final : public Component {
public:
    /// One place for a reward.
    struct RewardSlot {
        SceneObject* Slot = nullptr;
        Engine::Image* Icon = nullptr;
        Engine::Text* CountValue = nullptr;

        void Describe(Fields& fields);
    };

    static constexpr float PopUp = 1.05f;
    static constexpr float PopDown = 0.95f;

    EDay Day() const { return _day; }
    const std::vector<ChestSetItem>& Rewards() const { return _rewards; }
    bool IsOpened() const { return _isOpened; }

    void Describe(Fields& fields) override;
    void Localize();
    /// Reads the day again: whether it was taken, its rewards, and which of its parts show.
    void Invalidate();
    Asset<Engine::Sprite> GetRewardIcon(ChestSetItemType type) const;

    /// The rewards hide, to be revealed one by one.
    void PrepareForOpening();
    /// Unwraps the day, lights it and reveals its rewards; `IsOpened` once the last has shown.
    void Open();
    void ShowMark();
    /// The flash that runs over every day when the seventh is taken.
    void DoFlashSequence();

    /// The pop of 1.05, 0.95 and 1 that the rewards, the mark and the claim button play.
    static TweenSequence Pop(const Owner* owner, SceneObject* object, float downSeconds = 0.1f);

    // For the tests and the tools

    const std::vector<RewardSlot>& Slots() const { return _rewardSlots; }
    SceneObject* MarkObject() const;
    SceneObject* ForegroundObject() const;

private:
    void Construct() override;
    Routine ShowRewards();
    void OnOpenAnimationComplete();
    void OnLightFlashComplete();
    std::vector<ChestSetItem> ReadRewards() const;
    std::string FormatCount(const ChestSetItem& item) const;
    static void PlayOnce(Engine::FigureGraphic* graphic, std::string_view clip, std::function<void()> onComplete);

    // Designer settings

    EDay _day = EDay::Day1;
    Engine::Text* _dayText = nullptr;
    SceneObject* _openAnimationObject = nullptr;
    Engine::FigureGraphic* _openAnimation = nullptr;
    std::string _openAnimationName = "open";
    Engine::FigureGraphic* _flashAnimation = nullptr;
    std::string _flashAnimationName = "flash";
    Engine::FigureGraphic* _lightAnimation = nullptr;
    std::string _lightAnimationFlashName = "light_flash";
    std::string _lightAnimationIdleName = "light_idle";
    Engine::Image* _markIcon = nullptr;
    std::vector<RewardSlot> _rewardSlots;
    Engine::Image* _foregroundImage = nullptr;

    std::vector<ChestSetItem> _rewards;
    bool _isOpened = false;
    RoutineHandle _showRewards;

    Inject<SignalBus> _signalBus;
    Inject<DailyRewardsManager> _dailyRewardsManager;
    Inject<ChestManager> _chestManager;
    Inject<BoosterManager> _boosterManager;
    Inject<BonusManager> _bonusManager;
    Inject<CoinManager> _coinManager;
    Inject<EnergyManager> _energyManager;
    Inject<LocalizationSystem> _localizationSystem;
    Inject<AsyncManager> _asyncManager;
    Inject<ISaveManager> _saveManager;
};

}  // namespace Game
