#pragma once

#include "level/vocabulary/level_enums.h"
#include "ui/framework/windows/base_window.h"

namespace Engine {
class Text;
}

namespace Game {

class ABTestManager;
class AdSystem;
class CoinManager;
class EventManager;
class EventResultBubble;
class GameManager;
class GameWindowManager;
class GoalListView;
class GoalManager;
class ILevelTimeMarket;
class IncreaseLevelTimeHandler;
class LevelSettingsManager;
class UIButton2022;
struct AdShowResult;
struct PremiumMarketIAPPurchaseSignal;

/// The window of a level whose time has run out. It lists how far each goal has come and sells more time, for coins
/// or for a rewarded ad; closing it loses the level.
///
///     _gameWindowManager->Show<FailWindow>({FailWindow::WindowParams{.TryCount = 1}});
///
/// It lives with the level scene and registers with the level's window manager.
class FailWindow final : public BaseWindow {
public:
    struct WindowParams {
        /// Time-outs so far in this level scene, 1 at the first.
        int TryCount = 1;
    };

    /// Every offer adds this much beyond the seconds it advertises.
    static constexpr float BonusSeconds = 3;

    void Describe(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;
    bool OnBackButton() override;

    // The player's choices; the autoplay bot presses them by name too.

    void OnBuyClick();
    void OnAdRewardClick();
    /// Free extra time, only for the autoplay bot.
    void OnBotPromoClick();
    void OnCloseClick() override;

    /// The seconds that the current offer adds.
    float GetExtraTime() const { return _extraTime; }
    const WindowParams& GetParams() const { return _currentParams; }

protected:
    void OnShowBegin(const WindowArgs& args) override;
    void OnHideBegin() override;

private:
    void SubConstruct();
    /// Whether a click may still choose: the window shows and is not on its way out.
    bool IsChoosing() const { return IsShowing() && !_isHiding; }
    int ReadOfferedSeconds();
    void ShowCoins();
    /// The first give-up on a level with event progress only warns; true when it did.
    bool TryShowEventResultBubble();
    void LoseLevel();
    void GrantExtraTime();
    void OnAdShown(const AdShowResult& result);
    void ShowAdError();
    void OnPurchase(const PremiumMarketIAPPurchaseSignal& signal);

    WindowParams _currentParams;
    float _extraTime = 0;
    ELevelType _levelType = ELevelType::Current;
    bool _isButtonPressed = false;
    bool _isHiding = false;

    // Designer settings

    Engine::Text* _coinsText = nullptr;
    Engine::Text* _priceText = nullptr;
    /// Its key's text holds "{0}" for the offered seconds.
    TextLocalization* _descriptionText = nullptr;
    std::string _descriptionKey;
    UIButton2022* _adButton = nullptr;
    UIButton2022* _buyButton = nullptr;
    GoalListView* _goalList = nullptr;
    EventResultBubble* _eventResultBubble = nullptr;

    Inject<GameManager> _gameManager;
    Inject<EventManager> _eventManager;
    Inject<GameWindowManager> _levelWindowManager;
    Inject<GoalManager> _goalManager;
    Inject<LevelSettingsManager> _levelSettingsManager;
    Inject<IncreaseLevelTimeHandler> _increaseLevelTimeHandler;
    Inject<CoinManager> _coinManager;
    Inject<ABTestManager> _abTestManager;
    Inject<ILevelTimeMarket> _levelTimeMarket;
    Inject<AdSystem> _adSystem;
    InjectStep _subConstruct{this, &FailWindow::SubConstruct};
};

}  // namespace Game
