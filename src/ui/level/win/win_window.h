#pragma once

#include "engine/async/routine.h"
#include "engine/tween/tween.h"
#include "meta/rewards/chest_set.h"
#include "ui/framework/windows/base_window.h"

namespace Engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace Engine

namespace Game {

class AsyncManager;
class BonusManager;
class BonusPanel;
class BoosterManager;
class ChestManager;
class CoinManager;
class EnergyManager;
class EventWheel;
class GameManager;
class GameWindowManager;
class GoalManager;
class IResourceManager;
class NetworkManager;
class RemoteSettingsManager;
class ServicePanel;
class TimeManager;
class UIButton2022;
class UIGameCanvas;
class UIProgressBar;
enum class ChestSetItemType;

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

    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;

    WindowAnimationStep GetAnimationStep() const { return _currentAnimationStep; }
    WindowState GetWindowState() const { return _currentState; }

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
    void SetChestItems(const std::vector<ChestSetItem>& rewards);
    void CollectCoinRewards(int coins);
    void OfferDoubleCoins();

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
    Engine::Text* _coinMultiplierText = nullptr;
    SceneObject* _itemSlotsContainer = nullptr;
    SceneObject* _winChest = nullptr;
    SceneObject* _chestHolder = nullptr;
    SceneObject* _chestStarTarget = nullptr;
    Engine::Text* _chestCounterText = nullptr;
    UIProgressBar* _chestProgressBar = nullptr;
    Engine::CanvasGroup* _chestBarGroup = nullptr;
    std::string _chestIdleAnimation = "idle";
    std::string _chestOpenAnimation = "open";
    EventWheel* _challengeWheel = nullptr;
    EventWheel* _strike5Wheel = nullptr;
    SceneObject* _eventItemPanel = nullptr;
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
    bool _isSkipAnimations = false;
    bool _isRewardClaimed = false;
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
    Inject<EnergyManager> _energyManager;
    Inject<BonusManager> _bonusManager;
    Inject<BoosterManager> _boosterManager;
    Inject<NetworkManager> _networkManager;
    Inject<RemoteSettingsManager> _remoteSettingsManager;
    Inject<IResourceManager> _resourceManager;
    Inject<GameWindowManager> _levelWindowManager;
    InjectOptional<BonusPanel> _bonusPanel;
    InjectOptional<ServicePanel> _servicePanel;
    InjectStep _subConstruct{this, &WinWindow::SubConstruct};
};

}  // namespace Game
