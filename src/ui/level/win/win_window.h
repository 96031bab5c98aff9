#pragma once

#include "engine/async/routine.h"
#include "engine/tween/tween.h"
#include "fx/flying/fx_droppable_item.h"
#include "meta/rewards/chest_set.h"
#include "ui/framework/windows/base_window.h"

namespace Engine {
class CanvasGroup;
class FigureGraphic;
class Image;
class Text;
}  // namespace Engine

namespace Game {

class AdSystem;
class AsyncManager;
class BonusManager;
class BonusPanel;
class BoosterManager;
class ChestManager;
class ChestWindowVan;
class CoinManager;
class EnergyManager;
class EventLevelHandler;
class EventManager;
class EventWheel;
class FXDroppableItemManager;
class FXWin;
class GameManager;
class GameWindowManager;
class GoalManager;
class IResourceManager;
class IUIIconLocator;
class NetworkManager;
class RemoteSettingsManager;
class RewardGranter;
class ServicePanel;
class TimeManager;
class UIButton2022;
class UIGameCanvas;
class LocalizationSystem;
class UIProgressBar;
enum class ChestSetItemType;
enum class ELevelType;
struct AdShowResult;

/// The window that closes a won level. It pays the level's coins (or moves a challenge or strike-five run on), offers
/// to double them for an ad, turns the time and the resources left into stars, flies full stars into the win-star
/// chest, opens a full chest and hands its rewards to the van, and then sends the game back to the menu.
///
///     _gameWindowManager->Show<WinWindow>({WinWindow::WindowParams{.CurrentLevel = 4, .Hard = 1, .Reward = 40}});
///
/// The continue button moves the window on by its step: it skips the star filling, claims an open chest, or closes.
class WinWindow final : public BaseWindow {
public:
    struct WindowParams {
        /// The level just won, counted from 0.
        int CurrentLevel = 0;
        /// The level's difficulty mark, never negative.
        int Hard = 0;
        /// The level's coins; 0 for challenge and strike-five levels and for a level already won on its hard mark.
        int Reward = 0;
    };

    enum class WindowState { Default, Challenge, Strike5 };

    /// Where the window is in its sequence; the continue button acts on it.
    enum class WindowAnimationStep {
        Show,
        CollectLevelRewards,
        CollectStars,
        CollectWinChest,
        CollectChestRewards,
        Hide
    };

    /// One place in which the opened chest lays out a reward.
    struct ItemSlotSettings {
        SceneObject* Slot = nullptr;
        Engine::CanvasGroup* CanvasGroup = nullptr;
        Engine::Image* Icon = nullptr;
        Engine::Text* Text = nullptr;

        bool IsValid() const { return Slot && CanvasGroup && Icon && Text; }
        void Describe(Fields& fields);
    };

    /// A star that fills with time and resources; defined in its own file.
    class StarDescription;

    ~WinWindow() override;

    /// The text of a reward slot: "x3" for uses, a short countdown for unlimited time, "+5" for anything else.
    static std::string GetSlotText(const LocalizationSystem& localization, const ChestSetItem& item);

    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;

    WindowAnimationStep GetAnimationStep() const { return _currentAnimationStep; }
    WindowState GetWindowState() const { return _currentState; }
    const std::vector<StarDescription>& Stars() const { return _stars; }
    /// Throws when a star or a reward slot misses a part.
    void CheckLayout() const;

    // The steps, public for the star and chest sequence and for the bot

    void OnContinueClick();
    void OnDoubleCoinsClick();
    void OnCollectRewardsComplete();
    void OnCollectWinChestComplete();
    void ToggleContinueButton(bool isVisible);
    void AnimateCoins(int endValue, float duration, std::function<void()> onComplete = {});
    void ClaimWinChest(const std::vector<ChestSetItem>& rewards, std::function<void()> onComplete);
    void ClaimRewards(const std::vector<ChestSetItem>& rewards);
    Asset<Sprite> GetRewardIcon(ChestSetItemType type) const;
    /// Stops the star tweens and both routines, so that nothing of a closed window moves a step on.
    void CleanUp();

protected:
    void OnShowBegin(const WindowArgs& args) override;
    void OnShowComplete() override;
    void OnHideComplete() override;
    void Hide() override;

private:
    void SubConstruct();
    void SetWindowState(WindowState state);
    /// The chest of the saved serial number, its counter and its capacity.
    void LoadChest();
    void SetChestItems(const std::vector<ChestSetItem>& rewards);
    void ResetStars(ELevelType levelType);
    void SetStrike5Wheel();
    /// Counts the won level of the strike-five run.
    void CollectStrike5Level();
    void ResetChest();
    void ShowChestProgress();

    // The level's own reward
    void CollectChallengePoint();
    /// As the window begins to show; the coins fly only afterwards.
    void PayCoinRewards(int coins);
    void CollectCoinRewards(int coins);
    void FlyCoins(int coins, std::function<void()> onAllArrived);
    /// A short bounce of the scale, unless the object is moving already.
    static void Punch(const Owner* owner, SceneObject& object);
    void OfferDoubleCoins();
    bool IsDoubleCoinsAdReady() const;
    void OnDoubleCoinsAdShown(const AdShowResult& result);
    void OnDoubleCoinsAdFailed(const std::exception& error);
    void OnDoubleCoinsAdSucceeded();
    void OnDoubleCoinsAdMissed();
    void ShowErrorDialog(const std::string& description);
    /// Hides the window through its manager, once a showing.
    void Close();

    // The stars and the chest
    void StartStarSequence();
    Routine CollectStars();
    Routine GiveAllStars();
    void StartStarFlights(StarDescription& star, float seconds);
    Tween RunDownClock();
    void SkipStars();
    void OnCollectStarsComplete();
    Routine CollectWinChest();
    void FlyStarIntoChest(StarDescription& star, std::function<void()> onArrived);
    void AddStarToChest();
    Routine OpenChest();
    Routine LayOutChestRewards();
    FXDroppableItem::Settings GetDroppableSettings(const ChestSetItem& reward) const;
    void OnWinChestClaimed(const std::vector<ChestSetItem>& rewards, const std::function<void()>& onComplete);

    // Designer settings

    std::vector<StarDescription> _stars;
    std::vector<ItemSlotSettings> _itemSlots;
    SceneObject* _topLayout = nullptr;
    SceneObject* _midLayout = nullptr;
    SceneObject* _bottomLayout = nullptr;
    SceneObject* _header = nullptr;
    SceneObject* _coinGroup = nullptr;
    SceneObject* _coinIcon = nullptr;
    Engine::Text* _coinText = nullptr;
    SceneObject* _coinMultiplier = nullptr;
    Engine::Text* _coinMultiplierText = nullptr;
    SceneObject* _itemSlotsContainer = nullptr;
    SceneObject* _winChest = nullptr;
    SceneObject* _chestHolder = nullptr;
    Engine::FigureGraphic* _chestFigure = nullptr;
    /// Where the chest opens.
    SceneObject* _chestOpenTarget = nullptr;
    ChestWindowVan* _van = nullptr;
    /// The van's road, shown only while an opened chest's rewards wait for it.
    SceneObject* _lane = nullptr;
    SceneObject* _chestStarTarget = nullptr;
    Engine::Text* _chestCounterText = nullptr;
    UIProgressBar* _chestProgressBar = nullptr;
    Engine::CanvasGroup* _chestBarGroup = nullptr;
    std::string _chestIdleAnimation = "idle";
    std::string _chestOpenAnimation = "open";
    EventWheel* _challengeWheel = nullptr;
    EventWheel* _strike5Wheel = nullptr;
    SceneObject* _eventItemPanel = nullptr;
    /// What fades out when a full chest opens: the header, the coins, the wheels and the bottom row.
    std::vector<Engine::CanvasGroup*> _fadingGroups;
    UIButton2022* _continueButton = nullptr;
    Engine::CanvasGroup* _continueGroup = nullptr;
    UIButton2022* _doubleCoinsButton = nullptr;

    // State of one showing

    WindowParams _windowParams;
    WindowAnimationStep _currentAnimationStep = WindowAnimationStep::Show;
    WindowState _currentState = WindowState::Default;
    int _currentCoinsValue = 0;
    std::vector<ChestSetItem> _winChestRewards;
    int _winChestCurrentItemsCount = 0;
    int _winChestMaxItemsCount = 0;
    Vector3 _midLayoutDefaultLocalPosition;
    Vector3 _chestHolderDefaultLocalPosition;
    bool _isSkipAnimations = false;
    bool _isRewardClaimed = false;
    bool _isClosing = false;
    /// The flying items that rest in the reward slots of an opened chest.
    std::vector<FXDroppableItem*> _droppables;
    Tween _coinTween;
    Tween _continueFade;
    RoutineHandle _starRoutine;
    RoutineHandle _chestRoutine;

    Inject<AsyncManager> _asyncManager;
    Inject<GameManager> _gameManager;
    Inject<GoalManager> _goalManager;
    Inject<TimeManager> _timeManager;
    Inject<UIGameCanvas> _gameCanvas;
    Inject<CoinManager> _coinManager;
    Inject<ChestManager> _chestManager;
    Inject<EventManager> _eventManager;
    Inject<EnergyManager> _energyManager;
    Inject<BonusManager> _bonusManager;
    Inject<BoosterManager> _boosterManager;
    Inject<NetworkManager> _networkManager;
    Inject<RemoteSettingsManager> _remoteSettingsManager;
    Inject<IResourceManager> _resourceManager;
    Inject<GameWindowManager> _levelWindowManager;
    Inject<AdSystem> _adSystem;
    Inject<RewardGranter> _rewardGranter;
    Inject<FXDroppableItemManager> _fxDroppableItemManager;
    Inject<FXWin> _fxWin;
    Inject<EventLevelHandler> _eventLevelHandler;
    Inject<IUIIconLocator> _uiIconLocator;
    InjectOptional<BonusPanel> _bonusPanel;
    InjectOptional<ServicePanel> _servicePanel;
    InjectStep _subConstruct{this, &WinWindow::SubConstruct};
};

}  // namespace Game
